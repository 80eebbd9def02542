#pragma once

#include <QString>

namespace kovrel {

// The folder every fixed file of the installation lives in: $KOVREL_HOME when set and not empty, else
// the program's data folder (QStandardPaths::AppDataLocation). Created when missing. Absolute and clean.
// While the previous edition runs, its own folder (previousEditionFolder()) is the installation folder.
QString installationFolder();

// The previous edition's program runs in this process: every fixed file is under its folder.
void usePreviousEditionFolder(bool on);

// A fixed file or folder name under the installation folder.
QString installPath(const QString& name);

// The previous edition's folder: $KOVREL_VER2_HOME when set and not empty, else the folder "KovrelVer2"
// beside this program's data folder. Created when missing.
QString previousEditionFolder();

// True when path (absolute, or relative to the current folder) lies strictly inside folder once ".."
// and symbolic links are resolved. For paths built from outside input: names with "..", absolute
// paths elsewhere and links pointing out of the folder are refused, and so is a dangling link.
bool insideFolder(const QString& folder, const QString& path);

} // namespace kovrel
