#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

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

// Renames from to to in one step, replacing to: at every moment to is the old file or the whole new one.
// The folder is synced after it, as a rename reaches the disk only with its folder. Every rename that
// puts a file in place goes through here.
bool renameDurably(const QString& from, const QString& to, QString* error = nullptr);

// Syncs the folder that holds file, so that what was created, renamed or removed in it reaches the disk.
void syncFolderOf(const QString& file);

// Syncs a closed file's content to the disk; false when that cannot be done.
bool syncFile(const QString& file);

// What the program made durable, as it did it: tests rebuild from it what a power cut may leave.
struct DiskEvent {
    enum Kind { FileSynced, Renamed, FolderSynced } kind;
    QString path; // the file; for a folder, the folder
    QString to;   // where a rename put it
};
// An empty function stops watching.
void watchDisk(std::function<void(const DiskEvent&)> watch);

} // namespace kovrel
