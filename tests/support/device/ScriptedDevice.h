#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <mutex>
#include <thread>

namespace kovrel::test {

// A serial device on a pseudo-terminal: the program's port opens device(), and this plays the device
// on the other end, on a thread of its own, so it answers while the program holds its one thread.
// It answers a command with bytes, sends a frame on a timer, or sends what the test gives it.
class ScriptedDevice {
public:
    ScriptedDevice();
    ~ScriptedDevice();
    ScriptedDevice(const ScriptedDevice&) = delete;
    ScriptedDevice& operator=(const ScriptedDevice&) = delete;

    bool ok() const { return m_fd >= 0 && !m_device.isEmpty(); }
    QString device() const { return m_device; }

    // Each time the bytes the port wrote since the last answer end with command, reply goes back.
    void answer(const QByteArray& command, const QByteArray& reply);
    // Sends frame after delayMs and then every intervalMs (0: once) until stopped.
    void sendEvery(const QByteArray& frame, int intervalMs, int delayMs = 0);
    void stopSending();
    void send(const QByteArray& bytes);

    // Everything the port wrote so far.
    QByteArray received() const;
    // How many times the command came (as a whole write of the port, or within one).
    int times(const QByteArray& command) const;
    void clearReceived();
    // Waits until count bytes came (or timeoutMs passed) and takes them.
    QByteArray receive(int count, int timeoutMs = 2000);

private:
    void run();
    void write(const QByteArray& bytes);

    struct Rule {
        QByteArray command;
        QByteArray reply;
    };
    int m_fd = -1;
    QString m_device;
    mutable std::mutex m_mutex;
    QList<Rule> m_rules;
    QByteArray m_received;
    QByteArray m_pending;
    QList<QByteArray> m_writes;
    QByteArray m_frame;
    int m_intervalMs = 0;
    bool m_frameDue = false;
    int m_delayMs = 0;
    std::atomic<bool> m_running{true};
    std::thread m_thread;
};

} // namespace kovrel::test
