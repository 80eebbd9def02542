#pragma once

#include <QString>
#include <QWidget>

namespace kovrel {

// The manual backup folder: the backup screen's current folder, kept after the screen closes.
QString& gBackupPath();
// The fixed manual backup folder of the installation (of the previous edition's, for its screen).
QString fixedBackupFolder(bool previousEdition = false);

// Asks for a folder name and creates it inside gBackupPath; a refused name is said and nothing is
// made. The new folder's path, or empty.
QString CreateBackupFolder(QWidget* parent);

} // namespace kovrel
