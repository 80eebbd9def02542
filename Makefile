# Build, run and test KovrelPlus. `make run` and `make test` install what is missing first.
# The tests run on a Debug build with the sanitizers in build/; the program a society runs is a
# Release build without them, in a folder of its own.
BUILD_DIR ?= build
BUILD_TYPE ?= Debug
SANITIZE ?= ON
RUN_DIR ?= build-release
JOBS ?= $(shell nproc)

DEBS = cmake ninja-build g++ qt6-base-dev libqt6sql6-sqlite libsqlite3-dev qt6-serialport-dev \
       libssl-dev libkainjow-mustache-dev libxlsxwriter-dev libzip-dev libfreexl-dev python3 python3-fonttools \
       fonts-lohit-deva-marathi libgtest-dev libgmock-dev libbenchmark-dev socat python3-pyftpdlib poppler-utils clang-format

SUDO = $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: deps configure build release run run-ver2 test bench clean

deps:
	@missing=""; for p in $(DEBS); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends $$missing; \
	fi

configure: deps
	@if [ ! -f $(BUILD_DIR)/build.ninja ]; then \
	  cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DKOVREL_SANITIZE=$(SANITIZE); \
	fi

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

release: deps
	@if [ ! -f $(RUN_DIR)/build.ninja ]; then \
	  cmake -S . -B $(RUN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DKOVREL_SANITIZE=OFF -DKOVREL_TESTS=OFF; \
	fi
	cmake --build $(RUN_DIR) -j $(JOBS)

run: release
	$(RUN_DIR)/bin/KovrelPlus

# The previous edition, from the same Release build, on its own folder ($KOVREL_VER2_HOME).
run-ver2: release
	$(RUN_DIR)/bin/KovrelVer2

# The Release build is made too: its optimiser warns where the Debug build does not, and `make run` needs it.
test: build release
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) --timeout 300

# The benches and the program they start, without the tests. A bench whose two sides disagree, or that
# prints no ratio, fails the run. The society most benches share is built once a run, in a folder of its own.
bench: deps
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKOVREL_SANITIZE=OFF -DKOVREL_BENCH=ON -DKOVREL_TESTS=OFF
	cmake --build build-bench -j $(JOBS)
	@cache=$$(mktemp -d /dev/shm/kovrel-bench-cache-XXXXXX 2>/dev/null || mktemp -d); \
	failed=""; for b in build-bench/bin/bench_*; do \
	  [ -x "$$b" ] || continue; \
	  out=$$(KOVREL_BENCH_CACHE="$$cache" "$$b") || failed="$$failed $$(basename $$b)"; \
	  printf '%s\n' "$$out"; \
	  printf '%s\n' "$$out" | grep -q '^ratio ' || failed="$$failed $$(basename $$b)(no-ratio)"; \
	done; \
	rm -rf "$$cache"; \
	if [ -n "$$failed" ]; then echo "Benches failed:$$failed"; exit 1; fi

clean:
	rm -rf $(BUILD_DIR) $(RUN_DIR) build-bench
