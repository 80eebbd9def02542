/*
 * Plays the far end of a serial line: the constructor opens a pseudo-terminal and starts a thread
 * whose run() loop sends due frames, reads what the program wrote and replies by rule. The test's
 * calls change or read shared state under m_mutex, and the loop picks changes up on its next
 * round; send() instead writes to the terminal from the caller's own thread.
 */
#include "device/ScriptedDevice.h"

#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace kovrel::test {

using Clock = std::chrono::steady_clock;

ScriptedDevice::ScriptedDevice()
{
    m_fd = posix_openpt(O_RDWR | O_NOCTTY);
    // On an early return m_device stays empty, so ok() is false, and no thread was started.
    if (m_fd < 0 || grantpt(m_fd) != 0 || unlockpt(m_fd) != 0)
        return;
    m_device = QString::fromLocal8Bit(ptsname(m_fd));
    // A device that sends while no port listens drops what does not fit instead of blocking.
    fcntl(m_fd, F_SETFL, fcntl(m_fd, F_GETFL) | O_NONBLOCK);
    // Raw mode: without it the terminal would echo replies back as if the program had written
    // them, and translate line ends.
    termios t{};
    tcgetattr(m_fd, &t);
    cfmakeraw(&t);
    tcsetattr(m_fd, TCSANOW, &t);
    m_thread = std::thread([this] { run(); });
}

ScriptedDevice::~ScriptedDevice()
{
    // The thread uses m_fd, so it is joined before the descriptor is closed.
    m_running = false;
    if (m_thread.joinable())
        m_thread.join();
    if (m_fd >= 0)
        ::close(m_fd);
}

void ScriptedDevice::answer(const QByteArray& command, const QByteArray& reply)
{
    std::lock_guard lock(m_mutex);
    m_rules.append({command, reply});
}

void ScriptedDevice::sendEvery(const QByteArray& frame, int intervalMs, int delayMs)
{
    std::lock_guard lock(m_mutex);
    m_frame = frame;
    m_intervalMs = intervalMs;
    m_delayMs = delayMs;
    m_frameDue = true;
}

void ScriptedDevice::stopSending()
{
    std::lock_guard lock(m_mutex);
    m_frame.clear();
    m_frameDue = false;
}

void ScriptedDevice::send(const QByteArray& bytes)
{
    write(bytes);
}

void ScriptedDevice::write(const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const auto n = ::write(m_fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n <= 0)
            return;
        done += n;
    }
}

QByteArray ScriptedDevice::received() const
{
    std::lock_guard lock(m_mutex);
    return m_received;
}

int ScriptedDevice::times(const QByteArray& command) const
{
    std::lock_guard lock(m_mutex);
    int n = 0;
    // Counted per read of at most 256 bytes: reads of ATAT and AT give 3 for AT, but a command
    // split over two reads is not counted.
    for (const QByteArray& w : m_writes)
        n += int(w.count(command));
    return n;
}

void ScriptedDevice::clearReceived()
{
    std::lock_guard lock(m_mutex);
    m_received.clear();
    m_writes.clear();
}

QByteArray ScriptedDevice::receive(int count, int timeoutMs)
{
    const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (Clock::now() < end) {
        {
            std::lock_guard lock(m_mutex);
            if (m_received.size() >= count)
                break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    std::lock_guard lock(m_mutex);
    // Takes everything that came, which may be more than count, or less after a time-out.
    // m_pending stays, so a half-received command can still match.
    const QByteArray got = m_received;
    m_received.clear();
    m_writes.clear();
    return got;
}

void ScriptedDevice::run()
{
    auto nextFrame = Clock::now();
    while (m_running) {
        QByteArray frame;
        {
            std::lock_guard lock(m_mutex);
            // A new delay is used once and then zeroed, or each round would push the frame further
            // away.
            if (m_delayMs > 0) {
                nextFrame = Clock::now() + std::chrono::milliseconds(m_delayMs);
                m_delayMs = 0;
            }
            if (m_frameDue && Clock::now() >= nextFrame) {
                frame = m_frame;
                if (m_intervalMs > 0)
                    nextFrame = Clock::now() + std::chrono::milliseconds(m_intervalMs);
                else
                    m_frameDue = false;
            }
        }
        if (!frame.isEmpty())
            write(frame);

        pollfd p{m_fd, POLLIN, 0};
        // The 2 ms limit also keeps the loop coming round for due frames and for the end of
        // m_running.
        const int ready = ::poll(&p, 1, 2);
        if (ready <= 0)
            continue;
        if (!(p.revents & POLLIN)) {
            // No port has the other end open: nothing to read until one does.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            continue;
        }
        char buf[256];
        const auto n = ::read(m_fd, buf, sizeof buf);
        if (n <= 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            continue;
        }
        QByteArray reply;
        {
            std::lock_guard lock(m_mutex);
            const QByteArray bytes(buf, int(n));
            m_received += bytes;
            m_writes.append(bytes);
            m_pending += bytes;
            // The first matching rule wins. Reads add up: with a rule for ATZ, AT and then Z match
            // on the second read, while ATZ with another byte behind it in the same read does not.
            for (const Rule& r : m_rules)
                if (!r.command.isEmpty() && m_pending.endsWith(r.command)) {
                    reply = r.reply;
                    m_pending.clear();
                    break;
                }
        }
        if (!reply.isEmpty())
            write(reply);
    }
}

} // namespace kovrel::test
