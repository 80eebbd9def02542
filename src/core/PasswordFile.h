#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace kovrel {

// The database password is built from the password file: a file of records, one a line
// (a comma also ends a record), whose last record is the key. Each record gives the
// character whose code is its first character's code less the key's; the password built so
// far is trimmed of blanks before each character is added, and the key's own character
// (code 0) is dropped at the end. A file that cannot yield a password gives nullopt.
std::optional<QString> derivePassword(const QByteArray& fileContent, QString* error = nullptr);

// A password file is a few short lines; a larger one is refused at once, unread.
inline constexpr qint64 kMaxPasswordFileSize = 64 * 1024;

// Reads the password file at path and derives its password; nullopt with *error when it cannot.
std::optional<QString> readPasswordFile(const QString& path, QString* error = nullptr);

// The content of a password file that yields the password. Only letters, digits and the
// printable signs from '!' to ']' can be written.
std::optional<QByteArray> passwordFileFor(const QString& password);

// A new password for a new installation.
QString generatePassword(int length = 16);

} // namespace kovrel
