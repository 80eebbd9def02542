# Fails when a source file differs from what clang-format makes of it (the house style is .clang-format).
# Run as: cmake -DFORMATTER=<clang-format> -DSOURCE_DIR=<tree> -P CheckFormat.cmake
file(GLOB_RECURSE sources LIST_DIRECTORIES false
  "${SOURCE_DIR}/src/*.cpp" "${SOURCE_DIR}/src/*.h"
  "${SOURCE_DIR}/tests/*.cpp" "${SOURCE_DIR}/tests/*.h"
  "${SOURCE_DIR}/bench/*.cpp" "${SOURCE_DIR}/bench/*.h")
list(LENGTH sources count)
if(count EQUAL 0)
  message(FATAL_ERROR "No sources found under ${SOURCE_DIR}")
endif()
execute_process(COMMAND "${FORMATTER}" --style=file --dry-run --Werror ${sources}
  WORKING_DIRECTORY "${SOURCE_DIR}" RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "These files are not formatted (run clang-format -i on them):\n${errors}")
endif()
message(STATUS "${count} files formatted as .clang-format says")
