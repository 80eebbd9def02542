// Brivex loaded with dlopen, as its users load it, reading from a pseudo-terminal that stands in
// for the analyser's serial port.

#include "fatreader/Brivex.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <dlfcn.h>
#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace {

using ReadFat = decltype(&ReadFatCom1);
using Bytes = std::vector<unsigned char>;
using Clock = std::chrono::steady_clock;

// Kept as text because setenv takes strings. SetUp gives it to each test, and the two tests that
// need a longer wait overwrite it in their own bodies.
constexpr const char* kShortWait = "300";

// A pseudo-terminal pair: the library opens the slave by name, the test plays the analyser on
// the master. The test keeps the slave open too, so bytes fed before a call stay queued.
class FakeAnalyser {
public:
    // Each failed step returns early and leaves mPath empty, so ready() is false and SetUp stops
    // the test. Descriptors opened before the failure are still members, and the destructor closes
    // them.
    FakeAnalyser()
    {
        mMaster = posix_openpt(O_RDWR | O_NOCTTY);
        // The slave side can't be opened until grantpt and unlockpt have both succeeded on the
        // master.
        if (mMaster < 0 || grantpt(mMaster) != 0 || unlockpt(mMaster) != 0)
            return;
        char name[128] = {};
        if (ptsname_r(mMaster, name, sizeof name) != 0)
            return;
        mSlave = open(name, O_RDWR | O_NOCTTY);
        if (mSlave < 0)
            return;
        // Raw mode lets bytes through unchanged. With the usual terminal settings the line would
        // hold input until a newline, turn '\r' into '\n' and take 0x03 as an interrupt, so the
        // noise case would not arrive as written.
        termios line{};
        tcgetattr(mSlave, &line);
        cfmakeraw(&line);
        tcsetattr(mSlave, TCSANOW, &line);
        // Set last, because a non-empty path is what ready() takes as proof that the whole setup
        // worked.
        mPath = name;
    }
    ~FakeAnalyser()
    {
        if (mSlave >= 0)
            close(mSlave);
        if (mMaster >= 0)
            close(mMaster);
    }
    // A copy would close the same two descriptors a second time.
    FakeAnalyser(const FakeAnalyser&) = delete;
    FakeAnalyser& operator=(const FakeAnalyser&) = delete;

    bool ready() const { return !mPath.empty(); }
    const std::string& path() const { return mPath; }
    int slave() const { return mSlave; }

    // True only when the whole buffer was written. An empty stream counts as sent without a write,
    // which is what the Silence case uses.
    bool send(const Bytes& bytes) const
    {
        return bytes.empty() || write(mMaster, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    }

private:
    int mMaster = -1;
    int mSlave = -1;
    std::string mPath;
};

// The library handle and both function pointers are static and shared by a suite, while gtest
// builds a new fixture object, and so two new pseudo-terminals, for each test.
class BrivexTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // RTLD_NOW makes an unresolved symbol fail here rather than in the middle of a test, and
        // RTLD_LOCAL keeps the library's symbols from serving other modules. A failure leaves the
        // pointers null for SetUp to report.
        sLibrary = dlopen(BRIVEX_PATH, RTLD_NOW | RTLD_LOCAL);
        if (sLibrary == nullptr)
            return;
        sCom1 = reinterpret_cast<ReadFat>(dlsym(sLibrary, "ReadFatCom1"));
        sCom2 = reinterpret_cast<ReadFat>(dlsym(sLibrary, "ReadFatCom2"));
    }
    static void TearDownTestSuite()
    {
        if (sLibrary != nullptr)
            dlclose(sLibrary);
        // Function pointers into an unloaded library must not survive it; SetUp tests these for
        // null.
        sLibrary = nullptr;
        sCom1 = sCom2 = nullptr;
    }

    // A failed ASSERT here makes gtest skip the test body, so the bodies call sCom1 and sCom2
    // without checking them.
    void SetUp() override
    {
        ASSERT_NE(sLibrary, nullptr) << dlerror();
        ASSERT_NE(sCom1, nullptr);
        ASSERT_NE(sCom2, nullptr);
        ASSERT_TRUE(mCom1.ready());
        ASSERT_TRUE(mCom2.ready());
        // The device names differ from test to test and are set after the library has been loaded,
        // so the tests count on the library looking at the environment at each call.
        setenv("BRIVEX_COM1", mCom1.path().c_str(), 1);
        setenv("BRIVEX_COM2", mCom2.path().c_str(), 1);
        setenv("BRIVEX_TIMEOUT_MS", kShortWait, 1);
    }
    // The paths name pseudo-terminals that are closed with the fixture, so they must not stay in
    // the environment.
    void TearDown() override
    {
        unsetenv("BRIVEX_COM1");
        unsetenv("BRIVEX_COM2");
        unsetenv("BRIVEX_TIMEOUT_MS");
    }

    static inline void* sLibrary = nullptr;
    static inline ReadFat sCom1 = nullptr;
    static inline ReadFat sCom2 = nullptr;
    FakeAnalyser mCom1;
    FakeAnalyser mCom2;
};

// The name becomes part of the gtest test name, so it may hold only letters, digits and
// underscores.
struct StreamCase {
    const char* name;
    Bytes stream;
    int32_t expected;
};

// gtest finds this by argument type and prints the case name in its messages instead of the raw
// members.
void PrintTo(const StreamCase& c, std::ostream* out)
{
    *out << c.name;
}

class FatStreamTest : public BrivexTest, public ::testing::WithParamInterface<StreamCase> {};

TEST_P(FatStreamTest, ReadsTheThreeCharactersAfterTheMarker)
{
    ASSERT_TRUE(mCom1.send(GetParam().stream));
    EXPECT_EQ(sCom1(), GetParam().expected);
}

// The three bytes after 0xEE are read like atoi text, with any byte above '9' taken as '0'. So
// 'A', '5', 'B' becomes "050" and gives 50, and '4', 0xEE, '5' becomes "405". The point lies below
// '9', so it is kept and ends the number: "4.5" gives 4. A real zero and a missing reading both
// come back as 0.
INSTANTIATE_TEST_SUITE_P(
    Streams, FatStreamTest,
    ::testing::Values(
        StreamCase{"PlainReading", {0xEE, '4', '5', '6'}, 456},
        StreamCase{"ByteBeforeMarkerDropped", {'1', 0xEE, '0', '4', '5'}, 45},
        StreamCase{"NoiseBeforeMarkerDropped", {0xFF, '9', '\r', '\n', 0x00, 0x03, 0xEE, '1', '2', '3'}, 123},
        StreamCase{"PointEndsNumber", {0xEE, '4', '.', '5'}, 4},
        StreamCase{"LettersReadAsZero", {0xEE, 'A', '5', 'B'}, 50},
        StreamCase{"AllAboveNineReadAsZero", {0xEE, 0xFF, ':', 0x7F}, 0},
        StreamCase{"SecondMarkerReadAsZero", {0xEE, '4', 0xEE, '5'}, 405},
        StreamCase{"LeadingSpaceSkipped", {0xEE, ' ', '4', '5'}, 45},
        StreamCase{"MinusHonoured", {0xEE, '-', '1', '2'}, -12}, StreamCase{"PlusAccepted", {0xEE, '+', '7', '8'}, 78},
        StreamCase{"ZeroByteEndsNumber", {0xEE, '7', 0x00, '8'}, 7}, StreamCase{"NoDigits", {0xEE, '.', '-', ' '}, 0},
        // No complete reading within the wait: nothing read.
        StreamCase{"NoMarker", {'1', '2', '3', '4', '5', '6'}, 0},
        StreamCase{"MarkerThenTooFewCharacters", {0xEE, '4', '5'}, 0}, StreamCase{"Silence", {}, 0}),
    [](const ::testing::TestParamInfo<StreamCase>& info) { return std::string(info.param.name); });

// Both readings are queued before the first call, so 456 comes out only if that call does not lose
// the four bytes behind its own reading.
TEST_F(BrivexTest, TakesOnlyOneReadingPerCall)
{
    ASSERT_TRUE(mCom1.send({0xEE, '1', '2', '3', 0xEE, '4', '5', '6'}));
    EXPECT_EQ(sCom1(), 123);
    EXPECT_EQ(sCom1(), 456);
}

// The ports are read in the opposite order to the sends and carry different numbers, so a swapped
// port would show.
TEST_F(BrivexTest, EachFunctionReadsItsOwnPort)
{
    ASSERT_TRUE(mCom1.send({0xEE, '1', '1', '1'}));
    ASSERT_TRUE(mCom2.send({0xEE, '2', '2', '2'}));
    EXPECT_EQ(sCom2(), 222);
    EXPECT_EQ(sCom1(), 111);
}

TEST_F(BrivexTest, SetsThePortTo4800EightBitsNoParityOneStop)
{
    termios odd{};
    ASSERT_EQ(tcgetattr(mCom1.slave(), &odd), 0);
    // Starts from settings the library must change. The fixture's raw line already has eight bits
    // and no flow control, so without this a call that left the line alone could pass most of the
    // checks.
    cfsetispeed(&odd, B9600);
    cfsetospeed(&odd, B9600);
    // CSIZE is a mask over several bits, so it is cleared before CS7 is put in.
    odd.c_cflag = (odd.c_cflag & ~CSIZE) | CS7 | PARENB | CSTOPB;
    odd.c_iflag |= IXON | IXOFF;
    ASSERT_EQ(tcsetattr(mCom1.slave(), TCSANOW, &odd), 0);
    ASSERT_TRUE(mCom1.send({0xEE, '3', '3', '3'}));

    EXPECT_EQ(sCom1(), 333);

    // The test's own slave descriptor refers to the same terminal, so it shows the settings the
    // call left behind.
    termios line{};
    ASSERT_EQ(tcgetattr(mCom1.slave(), &line), 0);
    EXPECT_EQ(cfgetispeed(&line), static_cast<speed_t>(B4800));
    EXPECT_EQ(cfgetospeed(&line), static_cast<speed_t>(B4800));
    EXPECT_EQ(line.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_EQ(line.c_cflag & (PARENB | CSTOPB | CRTSCTS), 0u);
    // ISTRIP would cut 0xEE to 0x6E and lose the marker; IXON would swallow the flow-control
    // characters.
    EXPECT_EQ(line.c_iflag & (IXON | IXOFF | ISTRIP | ICRNL), 0u);
    EXPECT_EQ(line.c_lflag & (ICANON | ECHO | ISIG), 0u);
}

TEST_F(BrivexTest, WaitsForBytesThatArriveLater)
{
    // The last bytes come after about 450 ms, beyond the 300 ms default, so this test needs the
    // longer wait.
    setenv("BRIVEX_TIMEOUT_MS", "2000", 1);
    std::thread analyser([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        mCom1.send({'9', 0xEE});
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        mCom1.send({'3'});
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        mCom1.send({'4', '5'});
    });
    const int32_t fat = sCom1();
    // The thread uses the fixture through this, and a std::thread still joinable at its
    // destruction ends the program, so the join comes before the check.
    analyser.join();
    EXPECT_EQ(fat, 345);
}

// A stream that never stops but never carries the marker must not hold the caller past the wait.
TEST_F(BrivexTest, EndlessStreamWithoutMarkerGivesUp)
{
    std::atomic<bool> stop{false};
    std::thread analyser([this, &stop] {
        // Stops on its own after a while, so a reader that never gives up fails rather than hangs.
        const auto end = Clock::now() + std::chrono::seconds(3);
        while (!stop && Clock::now() < end) {
            mCom1.send({'7'});
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    const auto start = Clock::now();
    const int32_t fat = sCom1();
    const auto took = Clock::now() - start;
    // Set before the join; otherwise the sender would run on until its three seconds were over.
    stop = true;
    analyser.join();
    EXPECT_EQ(fat, 0);
    // The bound lies between the 300 ms wait and the sender's 3 s. A wait that started afresh with
    // each byte would last as long as the sender and fail here.
    EXPECT_LT(took, std::chrono::milliseconds(1500));
}

struct MissingCase {
    const char* name;
    const char* device;
};

void PrintTo(const MissingCase& c, std::ostream* out)
{
    *out << c.name << " (" << c.device << ")";
}

class MissingPortTest : public BrivexTest, public ::testing::WithParamInterface<MissingCase> {};

// With a wait of 5000 ms, both calls together must end within 1000 ms, so neither can have waited
// for bytes. The first device fails to open; /dev/null opens but is no terminal, so it refuses
// terminal settings.
TEST_P(MissingPortTest, ReturnsNothingReadAtOnce)
{
    setenv("BRIVEX_COM1", GetParam().device, 1);
    setenv("BRIVEX_COM2", GetParam().device, 1);
    setenv("BRIVEX_TIMEOUT_MS", "5000", 1);
    const auto start = Clock::now();
    EXPECT_EQ(sCom1(), 0);
    EXPECT_EQ(sCom2(), 0);
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(1000));
}

INSTANTIATE_TEST_SUITE_P(Ports, MissingPortTest,
                         ::testing::Values(MissingCase{"NoSuchDevice", "/nonexistent/brivex-tty"},
                                           MissingCase{"NotASerialPort", "/dev/null"}),
                         [](const ::testing::TestParamInfo<MissingCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
