// The analyser sends 0xEE followed by three characters; we hunt for the marker and take the
// three characters after it as a decimal number. The port is opened, set to 4800 8N1 and closed
// again at every call, and DTR and RTS are raised only while a byte is awaited.

#include "fatreader/Brivex.h"

#include <errno.h>
#include <stdlib.h>

#if defined(_WIN32)
#include <windows.h>
#else
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>
#endif

namespace kovrel {
namespace {

// What a call returns when no complete reading arrives: the same 0 a reading without digits
// gives, so callers see "nothing read" either way.
constexpr int32_t kNoReading = 0;
constexpr unsigned char kMarker = 0xEE;
constexpr long kDefaultWaitMs = 3000;
constexpr long kLongestWaitMs = 10 * 60 * 1000;

struct PortNames {
    const char* setting;
    const char* defaultDevice;
};

#if defined(_WIN32)
constexpr PortNames kCom1{"BRIVEX_COM1", "\\\\.\\COM1"};
constexpr PortNames kCom2{"BRIVEX_COM2", "\\\\.\\COM2"};
#else
constexpr PortNames kCom1{"BRIVEX_COM1", "/dev/ttyS0"};
constexpr PortNames kCom2{"BRIVEX_COM2", "/dev/ttyS1"};
#endif

const char* deviceOf(const PortNames& port)
{
    const char* device = getenv(port.setting);
    return (device != nullptr && *device != '\0') ? device : port.defaultDevice;
}

// How long one call may wait for its whole reading, marker included.
long waitLimitMs()
{
    const char* text = getenv("BRIVEX_TIMEOUT_MS");
    if (text == nullptr || *text == '\0')
        return kDefaultWaitMs;
    char* end = nullptr;
    errno = 0;
    const long ms = strtol(text, &end, 10);
    if (errno != 0 || *end != '\0' || ms <= 0)
        return kDefaultWaitMs;
    return ms < kLongestWaitMs ? ms : kLongestWaitMs;
}

#if defined(_WIN32)

long long nowMs()
{
    return static_cast<long long>(GetTickCount64());
}

class SerialLine {
public:
    explicit SerialLine(const char* device)
        : mHandle(CreateFileA(device, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr))
    {}
    ~SerialLine()
    {
        if (mHandle != INVALID_HANDLE_VALUE) {
            setModemLines(false);
            CloseHandle(mHandle);
        }
    }
    SerialLine(const SerialLine&) = delete;
    SerialLine& operator=(const SerialLine&) = delete;

    bool setUp()
    {
        if (mHandle == INVALID_HANDLE_VALUE)
            return false;
        DCB dcb{};
        dcb.DCBlength = sizeof dcb;
        if (!GetCommState(mHandle, &dcb))
            return false;
        dcb.BaudRate = CBR_4800;
        dcb.ByteSize = 8;
        dcb.Parity = NOPARITY;
        dcb.StopBits = ONESTOPBIT;
        dcb.fBinary = TRUE;
        dcb.fParity = FALSE;
        dcb.fOutxCtsFlow = FALSE;
        dcb.fOutxDsrFlow = FALSE;
        dcb.fDsrSensitivity = FALSE;
        dcb.fOutX = FALSE;
        dcb.fInX = FALSE;
        dcb.fDtrControl = DTR_CONTROL_DISABLE;
        dcb.fRtsControl = RTS_CONTROL_DISABLE;
        if (!SetCommState(mHandle, &dcb))
            return false;
        setModemLines(false);
        return true;
    }

    bool readByte(unsigned char& byte, long long deadline)
    {
        setModemLines(true);
        bool got = false;
        for (;;) {
            const long long left = deadline - nowMs();
            if (left <= 0)
                break;
            // Return as soon as one byte is there, or after the time left.
            COMMTIMEOUTS timeouts{};
            timeouts.ReadIntervalTimeout = MAXDWORD;
            timeouts.ReadTotalTimeoutMultiplier = MAXDWORD;
            timeouts.ReadTotalTimeoutConstant = static_cast<DWORD>(left);
            if (!SetCommTimeouts(mHandle, &timeouts))
                break;
            DWORD count = 0;
            if (!ReadFile(mHandle, &byte, 1, &count, nullptr))
                break;
            if (count == 1) {
                got = true;
                break;
            }
        }
        setModemLines(false);
        return got;
    }

private:
    void setModemLines(bool on)
    {
        EscapeCommFunction(mHandle, on ? SETDTR : CLRDTR);
        EscapeCommFunction(mHandle, on ? SETRTS : CLRRTS);
    }

    HANDLE mHandle;
};

#else

long long nowMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

class SerialLine {
public:
    // Non-blocking so that a port without carrier cannot hold up the open.
    explicit SerialLine(const char* device) : mFd(open(device, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC)) {}
    ~SerialLine()
    {
        if (mFd >= 0) {
            setModemLines(false);
            close(mFd);
        }
    }
    SerialLine(const SerialLine&) = delete;
    SerialLine& operator=(const SerialLine&) = delete;

    bool setUp()
    {
        if (mFd < 0)
            return false;
        termios line{};
        if (tcgetattr(mFd, &line) != 0)
            return false;
        cfmakeraw(&line);
        line.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY | INPCK);
        line.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CSTOPB | CRTSCTS);
        line.c_cflag |= CS8 | CREAD | CLOCAL;
        line.c_cc[VMIN] = 1;
        line.c_cc[VTIME] = 0;
        if (cfsetispeed(&line, B4800) != 0 || cfsetospeed(&line, B4800) != 0)
            return false;
        // Now, not after a flush: bytes already waiting in the port are part of the stream.
        if (tcsetattr(mFd, TCSANOW, &line) != 0)
            return false;
        setModemLines(false);
        return true;
    }

    bool readByte(unsigned char& byte, long long deadline)
    {
        setModemLines(true);
        bool got = false;
        for (;;) {
            const long long left = deadline - nowMs();
            if (left <= 0)
                break;
            pollfd waiting{mFd, POLLIN, 0};
            const int ready = poll(&waiting, 1, static_cast<int>(left));
            if (ready < 0 && errno == EINTR)
                continue;
            if (ready <= 0)
                break;
            const ssize_t count = read(mFd, &byte, 1);
            if (count == 1) {
                got = true;
                break;
            }
            // Anything but "nothing there yet" means the port is gone (hang-up, error, end).
            if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
                continue;
            break;
        }
        setModemLines(false);
        return got;
    }

private:
    // Serial drivers without modem lines (pseudo-terminals, some adapters) refuse this; the
    // reading does not depend on it.
    void setModemLines(bool on)
    {
        int lines = TIOCM_DTR | TIOCM_RTS;
        (void)ioctl(mFd, on ? TIOCMBIS : TIOCMBIC, &lines);
    }

    int mFd;
};

#endif

int32_t readFat(const PortNames& port)
{
    const long long deadline = nowMs() + waitLimitMs();
    SerialLine line(deviceOf(port));
    if (!line.setUp())
        return kNoReading;

    unsigned char byte = 0;
    do {
        if (!line.readByte(byte, deadline))
            return kNoReading;
    } while (byte != kMarker);

    // Anything above '9' reads as '0'; other bytes are kept and end the number where they stop it.
    char text[4] = {};
    for (int i = 0; i < 3; ++i) {
        if (!line.readByte(byte, deadline))
            return kNoReading;
        text[i] = static_cast<char>(byte > '9' ? '0' : byte);
    }
    return static_cast<int32_t>(strtol(text, nullptr, 10));
}

} // namespace
} // namespace kovrel

extern "C" {

BRIVEX_API int32_t BRIVEX_CALL ReadFatCom1(void)
{
    return kovrel::readFat(kovrel::kCom1);
}

BRIVEX_API int32_t BRIVEX_CALL ReadFatCom2(void)
{
    return kovrel::readFat(kovrel::kCom2);
}

#if defined(_WIN32)
BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID)
{
    return TRUE;
}
#endif

} // extern "C"
