/*
 * Runs pyftpdlib as a child process on a free loopback port and gives the test direct access to
 * the folder it serves. A test calls start first, then uses port and the account constants to
 * connect. With mkdir, put and get it prepares and checks files on disk without going through FTP.
 * The destructor ends the server before the folder is removed.
 */
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace kovrel::test {

// A real FTP server (pyftpdlib) on loopback, serving a temporary folder to one account.
class FtpPeer {
public:
    static constexpr const char* kUser = "society";
    static constexpr const char* kPassword = "s3cret-pw";

    // Returns true only once a connection has been accepted. False means that no port was free,
    // the process did not start or it never answered.
    bool start()
    {
        QTcpServer probe;
        // Port 0 lets the system choose a free port. The probe is closed again so that the server
        // can bind the same number.
        if (!probe.listen(QHostAddress::LocalHost, 0))
            return false;
        m_port = probe.serverPort();
        probe.close();
        QString python = QStringLiteral("/usr/bin/python3");
        if (!QFile::exists(python))
            python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        m_server.setProgram(python);
        // The -w option gives the account write access, which uploads need.
        m_server.setArguments({QStringLiteral("-m"), QStringLiteral("pyftpdlib"), QStringLiteral("-i"),
                               QStringLiteral("127.0.0.1"), QStringLiteral("-p"), QString::number(m_port),
                               QStringLiteral("-w"), QStringLiteral("-d"), m_root.path(), QStringLiteral("-u"),
                               QString::fromLatin1(kUser), QStringLiteral("-P"), QString::fromLatin1(kPassword)});
        m_server.setStandardOutputFile(QProcess::nullDevice());
        m_server.setStandardErrorFile(QProcess::nullDevice());
        m_server.start();
        if (!m_server.waitForStarted(5000))
            return false;
        // A started process is not yet a listening one. Each of the 100 tries waits up to 100 ms
        // for the connection and then sleeps 50 ms, so the loop gives up after about 15 seconds at
        // most.
        for (int i = 0; i < 100; ++i) { // until the server takes connections
            QTcpSocket s;
            s.connectToHost(QHostAddress::LocalHost, m_port);
            if (s.waitForConnected(100))
                return true;
            QThread::msleep(50);
        }
        return false;
    }
    ~FtpPeer()
    {
        // Waiting after the kill lets the process end before m_root deletes the folder it serves.
        m_server.kill();
        m_server.waitForFinished(3000);
    }
    quint16 port() const { return m_port; }
    QString path(const QString& relative) const { return m_root.filePath(relative); }
    // Makes missing parent folders as well.
    void mkdir(const QString& relative) const { QDir(m_root.path()).mkpath(relative); }
    // Replaces a file that is already there. QFile makes no folders, so a nested name needs mkdir
    // first.
    void put(const QString& relative, const QByteArray& bytes) const
    {
        QFile f(path(relative));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    }
    // The marker text tells a file that cannot be opened from an empty one.
    QByteArray get(const QString& relative) const
    {
        QFile f(path(relative));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

private:
    // Declared before m_server, so it is destroyed after it.
    QTemporaryDir m_root;
    QProcess m_server;
    quint16 m_port = 0;
};

} // namespace kovrel::test
