#pragma once

#include <QByteArray>
#include <QString>

namespace kovrel {

// Writes go to a temporary file in the target's folder, which is flushed to disk and then renamed
// over the target: at every moment the target is either the old file or the complete new one.
// On failure the target is untouched and *error (when given) says why.

// Copies the file from over to (replacing it). The copy's modification time is the time of copying.
bool safeCopy(const QString& from, const QString& to, QString* error = nullptr);

// Replaces target's content (creating it when missing).
bool safeReplace(const QString& target, const QByteArray& content, QString* error = nullptr);

// Copies the folder from with everything in it into to (created when missing), replacing files of the
// same name. Goes on past a failure; returns false when anything was not copied, with one line per
// failure in *error. Refuses to copy a folder into itself. Links to folders are not followed.
bool copyFolder(const QString& from, const QString& to, QString* error = nullptr);

} // namespace kovrel
