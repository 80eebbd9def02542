#pragma once

#include "platform/ui/Form.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>

namespace kovrel {

// Manual copies of the working database into a chosen folder (the dated regular copy or the
// company-year's history copy), the hidden restore of a history copy, and the application backup.
class frmBackup : public Form {
    Q_OBJECT
public:
    explicit frmBackup(QWidget* parent = nullptr);

    QGroupBox* Frame1;
    QLabel* Label42;
    QComboBox* cmbBackupType;
    QLabel* Label1;
    QComboBox* Drive1;
    QListWidget* Dir1;
    QListWidget* File1;
    QLabel* Label2;
    QLineEdit* Text1;
    QPushButton* cmdBackup;
    QPushButton* cmdRestore;
    QProgressBar* Animation1;
    QPushButton* Command1;
    QLabel* lblEntireFiles;
    QPushButton* cmdExit;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QMenu* mnuBackup;
    QAction* mnuFolder;

    // Shows the folder: it becomes the manual backup folder, its copies are listed and the name
    // box proposes the regular copy there.
    void setDir1Path(const QString& folder);
    QString dir1Path() const { return m_folder; }

    void Dir1_Change();
    void Drive1_Change();
    void mnuFolder_Click();
    void cmdBackup_Click();
    void cmdRestore_Click();
    void Command1_Click();
    void cmdExit_Click();

protected:
    bool Form_KeyDown(QKeyEvent* e) override;

private:
    void openFolder(QListWidgetItem* item);
    QString regularName() const;
    void fillFolders();

    QString m_folder;
};

// A small dialog of the backup area whose one step is creating a backup folder (CreateBackupFolder).
class frmMyDialog : public Form {
    Q_OBJECT
public:
    explicit frmMyDialog(QWidget* parent = nullptr);

    QLabel* Label1;
    QGroupBox* vkFrame1;
    QListWidget* Dir1;
    QPushButton* vkCommand1;
    QLabel* lblAutoBackupPath;

    // Creates a folder inside the backup folder and shows it in the backup screen's folder list.
    void CreateBackupFolder(frmBackup* backup);
};

} // namespace kovrel
