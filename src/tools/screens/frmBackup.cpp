/*
 * Builds the manual backup screen and a small folder dialog, and runs the database copy, the
 * restore of a history copy and the application backup. The screen turns on m_folder: choices of
 * folder go through setDir1Path, which cleans the path and calls Dir1_Change to publish it in
 * gBackupPath, refill both lists and propose a file name. Copies go into m_folder under a name
 * worked out at the click. The same class serves the previous edition, with previousEditionForms
 * choosing the folder, the regular name and the controls shown.
 */
#include "tools/screens/frmBackup.h"

#include "core/screens/AppBackup.h"
#include "core/screens/RunTimeState.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/TextLengths.h"
#include "tools/DatabaseCopies.h"
#include "tools/screens/BackupFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QStorageInfo>
#include <QVBoxLayout>

namespace kovrel {

namespace {

// These texts are shown in the Marathi font and kHistory is also compared with the combo box text
// in cmdBackup_Click, so the entry and the constant must stay the same, letter for letter.
const QString kRegular = QStringLiteral("rogyaular");
const QString kHistory = QStringLiteral("ihsTrI");
// Serves as the label and the stored data of the entry that leads to the parent folder. No real
// folder can bear this name, so openFolder can tell it apart.
const QString kUp = QStringLiteral("..");

QLabel* marathiLabel(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    useMarathiFont(l, 12);
    return l;
}

} // namespace

frmBackup::frmBackup(QWidget* parent) : Form(parent)
{
    setWindowTitle(QStringLiteral(" "));
    const bool ver2 = previousEditionForms();
    Frame1 = new QGroupBox(this);
    auto* title = marathiLabel(ver2 ? QStringLiteral("ba^k Ap\\ sauivaQaa") : QStringLiteral("ba^kAp sauivaQaa"), this);

    Label42 = marathiCaption(QStringLiteral("ba^kAp p`kar"));
    cmbBackupType = new QComboBox(this);
    // Being editable, the box can hold text that is neither entry; cmdBackup_Click treats such
    // text as the regular kind.
    cmbBackupType->setEditable(true);
    cmbBackupType->addItems({kRegular, kHistory});
    cmbBackupType->setEditText(kRegular);
    useMarathiFont(cmbBackupType);
    Label1 = marathiCaption(QStringLiteral("ba^k Ap\\ faolDr inavaDa"));
    Drive1 = new QComboBox(this);
    // Volumes that are mounted but not ready, such as a drive without a medium, are left out. The
    // list is read once, while the form is built.
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
        if (v.isValid() && v.isReady())
            Drive1->addItem(QDir::toNativeSeparators(v.rootPath()));
    Dir1 = new QListWidget(this);
    // Qt emits customContextMenuRequested only under this policy, and the folder menu hangs on
    // that signal.
    Dir1->setContextMenuPolicy(Qt::CustomContextMenu);
    File1 = new QListWidget(this);
    File1->setFocusPolicy(Qt::NoFocus);
    Label2 = marathiCaption(QStringLiteral("fa[-lacao naava"));
    Text1 = new QLineEdit(this);
    limitLength(Text1, 1024); // a full path
    cmdBackup = marathiButton(QStringLiteral("ba^k Ap\\"));
    cmdRestore = marathiButton(QStringLiteral("rIsTaoAr"));
    cmdRestore->hide();
    Animation1 = new QProgressBar(this);
    // A range from 0 to 0 makes Qt draw a busy bar without a percentage, as the copy reports no
    // progress.
    Animation1->setRange(0, 0);
    Animation1->hide();
    Command1 = marathiButton(QStringLiteral("A^PlaIkoSana ba^kAp"));
    lblEntireFiles = new QLabel(this);
    lblEntireFiles->setWordWrap(true);
    cmdExit = marathiButton(QStringLiteral("&baahor"));
    Label3 = marathiLabel(QStringLiteral("mah%vaacao .."), this);
    Label4 = marathiLabel(
        QStringLiteral("  Aaplyaa saa^FTvaoArmaQyao Aa^Tao ba^kApcaI  saaoya idlaolaI Aaho. pNa Aa^Tao ba^kAp saoT "
                       "krNyaasaazI p`qama %yaalaa paqa dyaavaa laagatao AaiNa ha paqa saI D/a[-vh saaoDUna [tr "
                       "D/a[-vhcaa Vavaa."),
        this);
    Label5 = marathiLabel(QStringLiteral("  ikmaana 3 maihnyaatUna ekda tsaoca pIsaI fa^rma^T krNyaapUvaI- "
                                         "A^PlaIkoSana ba^kAp Gyaavaa AaiNa tSaI Ka~I k$na GyaavaI."),
                          this);
    for (QPushButton* b : {cmdBackup, cmdRestore, cmdExit}) {
        // In a dialog, Enter presses an auto-default button. Turning this off keeps Enter free for
        // opening a folder in Form_KeyDown.
        b->setAutoDefault(false);
        setFocusColours(b, vbColour(kFaceColour), vbColour(12632319));
    }
    Command1->setAutoDefault(false);
    mnuBackup = new QMenu(QStringLiteral("&Backup"), this);
    mnuFolder = mnuBackup->addAction(QStringLiteral("&Create Folder"));

    auto* grid = new QGridLayout;
    grid->addWidget(Label42, 0, 0);
    grid->addWidget(cmbBackupType, 0, 1);
    grid->addWidget(Label1, 1, 0);
    grid->addWidget(Drive1, 1, 1);
    grid->addWidget(Dir1, 2, 1);
    grid->addWidget(File1, 2, 2);
    grid->addWidget(Label2, 3, 0);
    grid->addWidget(Text1, 3, 1, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdBackup);
    buttons->addWidget(cmdRestore);
    buttons->addWidget(cmdExit);
    buttons->addStretch();
    buttons->addWidget(Command1);
    auto* inner = new QVBoxLayout(Frame1);
    inner->addWidget(title);
    inner->addLayout(grid);
    inner->addWidget(Animation1);
    inner->addLayout(buttons);
    inner->addWidget(lblEntireFiles);
    inner->addWidget(Label3);
    inner->addWidget(Label4);
    inner->addWidget(Label5);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    setMinimumWidth(twips(9000));
    // Each call links just two controls, so each has to start where the one before ended. File1 is
    // left out because it takes no focus.
    setTabOrder(cmbBackupType, Drive1);
    setTabOrder(Drive1, Dir1);
    setTabOrder(Dir1, Text1);
    setTabOrder(Text1, cmdBackup);
    setTabOrder(cmdBackup, cmdExit);
    setTabOrder(cmdExit, Command1);

    // The previous edition's screen has no application backup, notes or status line.
    if (ver2) {
        Frame1->setFlat(true);
        // The casts give the braced list one element type; without them the different pointer
        // types would not compile.
        for (QWidget* w : {static_cast<QWidget*>(Command1), static_cast<QWidget*>(lblEntireFiles),
                           static_cast<QWidget*>(Label3), static_cast<QWidget*>(Label4), static_cast<QWidget*>(Label5)})
            w->hide();
    }

    on(Dir1, &QListWidget::itemActivated, &frmBackup::openFolder);
    // A list view reports the position in the coordinates of its viewport, so the viewport and not
    // the list does the mapping to the screen.
    on(Dir1, &QWidget::customContextMenuRequested,
       [this](const QPoint& at) { mnuBackup->popup(Dir1->viewport()->mapToGlobal(at)); });
    // activated comes only from a choice by the user, so filling the box in code does not change
    // the folder.
    on(Drive1, &QComboBox::activated, &frmBackup::Drive1_Change);
    on(mnuFolder, &QAction::triggered, &frmBackup::mnuFolder_Click);
    on(cmdBackup, &QPushButton::clicked, &frmBackup::cmdBackup_Click);
    on(cmdRestore, &QPushButton::clicked, &frmBackup::cmdRestore_Click);
    on(Command1, &QPushButton::clicked, &frmBackup::Command1_Click);
    on(cmdExit, &QPushButton::clicked, &frmBackup::cmdExit_Click);

    // Opening: the fixed folder, its copies and the proposed name.
    QDir().mkpath(fixedBackupFolder(ver2));
    setDir1Path(fixedBackupFolder(ver2));
    cmbBackupType->setFocus(Qt::OtherFocusReason);
}

void frmBackup::openFolder(QListWidgetItem* item)
{
    // Enter on a list without a current entry arrives here as null and does nothing.
    if (!item)
        return;
    // The name is copied out first, because setDir1Path refills Dir1 and the clearing deletes its
    // items, this one included.
    const QString name = item->data(Qt::UserRole).toString();
    // absolutePath drops the last part of the path, so from C:/Data/Backup the up entry leads to
    // C:/Data.
    setDir1Path(name == kUp ? QFileInfo(m_folder).absolutePath() : QDir(m_folder).filePath(name));
}

bool frmBackup::Form_KeyDown(QKeyEvent* e)
{
    // Enter on the folder list opens the folder, as a double click does.
    if (focusWidget() == Dir1 && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        openFolder(Dir1->currentItem());
        return true;
    }
    return false;
}

// Worked out anew at each use, since the dated name follows gAppDate; the previous edition has one
// undated name.
QString frmBackup::regularName() const
{
    return previousEditionForms() ? tools::kUndatedRegularName : tools::regularCopyName(runtime().gAppDate);
}

// m_folder has to be set before Dir1_Change, which reads it. cleanPath resolves parts such as
// "..", so C:/Data/../Copies becomes C:/Copies.
void frmBackup::setDir1Path(const QString& folder)
{
    m_folder = QDir::cleanPath(folder);
    Dir1_Change();
}

void frmBackup::fillFolders()
{
    Dir1->clear();
    const QDir dir(m_folder);
    // A root has no parent, so it gets no up entry.
    if (!dir.isRoot()) {
        // Passing Dir1 to the constructor appends the item and makes the list its owner.
        auto* up = new QListWidgetItem(kUp, Dir1);
        up->setData(Qt::UserRole, kUp);
    }
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        auto* item = new QListWidgetItem(name, Dir1);
        item->setData(Qt::UserRole, name);
    }
    File1->clear();
    File1->addItems(dir.entryList({QStringLiteral("*.db")}, QDir::Files, QDir::Name));
}

void frmBackup::Dir1_Change()
{
    // Assigns through the returned reference, so CreateBackupFolder and frmMyDialog work with the
    // folder shown here.
    gBackupPath() = m_folder;
    fillFolders();
    Text1->setText(QDir::toNativeSeparators(QDir(m_folder).filePath(regularName())));
}

void frmBackup::Drive1_Change()
{
    const QString root = QDir::fromNativeSeparators(Drive1->currentText());
    // A drive that cannot be read leaves the current folder, lists and file name as they were.
    if (!QFileInfo(root).isDir() || !QFileInfo(root).isReadable())
        return;
    setDir1Path(root);
    // setDir1Path has just put the root plus the proposed name here; after a change of drive the
    // bare root is shown instead.
    Text1->setText(QDir::toNativeSeparators(m_folder));
}

void frmBackup::mnuFolder_Click()
{
    const QString made = CreateBackupFolder(this);
    // An empty path means the prompt was cancelled or the name refused, and the screen stays where
    // it is. Otherwise it moves into the new folder.
    if (!made.isEmpty())
        setDir1Path(made);
}

void frmBackup::cmdBackup_Click()
{
    // An empty name is filled in again and the copy waits for another click, so the user sees the
    // proposal first.
    if (Text1->text().isEmpty()) {
        Text1->setText(QDir::toNativeSeparators(QDir(m_folder).filePath(regularName())));
        MessageService::plain(QStringLiteral("Please check the filename"), {}, this);
        return;
    }
    RunTimeState& rt = runtime();
    // Company and year are read again because the history name is built from them. Without a row
    // the values already in the runtime state are kept.
    if (const auto row =
            rt.gConnection.record(QStringLiteral("SELECT CompanyId, AccountingYear FROM CompanySelected"))) {
        rt.gCompanyId = row->value(0).toInt();
        rt.gAccountingYear = row->value(1).toString();
    }
    QString name;
    // Text other than the history entry is set back to the regular entry, so the box shows the
    // kind that is really copied.
    if (cmbBackupType->currentText().trimmed() != kHistory) {
        cmbBackupType->setEditText(kRegular);
        name = regularName();
    } else {
        name = tools::historyCopyName(rt.gAccountingYear, rt.gCompanyId);
    }
    Animation1->show();
    // The copy runs inside this handler and the event loop waits until it is done, so the bar has
    // to be painted at once to appear at all.
    Animation1->repaint();
    const tools::CopyResult r = tools::copyDatabaseInto(rt.gConnection.path(), m_folder, name);
    Animation1->hide();
    // Refills the lists whether or not the copy succeeded, without going through Dir1_Change, so
    // the text in Text1 stays.
    fillFolders();
    MessageService::plain(r.message, QStringLiteral("Backup"), this);
}

void frmBackup::cmdRestore_Click()
{
    RunTimeState& rt = runtime();
    if (const auto row =
            rt.gConnection.record(QStringLiteral("SELECT CompanyId, AccountingYear FROM CompanySelected"))) {
        rt.gCompanyId = row->value(0).toInt();
        rt.gAccountingYear = row->value(1).toString();
    }
    const QString name = tools::historyCopyName(rt.gAccountingYear, rt.gCompanyId);
    // The question shows the full path of the history copy, built from the same folder, company
    // and year that are passed to the restore. Declining leaves before anything is touched.
    if (!MessageService::plainAsk(
            QStringLiteral("The working database will be replaced by the history copy %1. Restore it?")
                .arg(QDir::toNativeSeparators(QDir(m_folder).filePath(name))),
            QStringLiteral("Restore"), this))
        return;
    Animation1->show();
    const tools::CopyResult r =
        tools::restoreHistoryCopy(rt.gConnection, m_folder, rt.gCompanyId, rt.gAccountingYear, rt.gBackupFolder);
    Animation1->hide();
    MessageService::plain(r.message, QStringLiteral("Restore"), this);
}

void frmBackup::Command1_Click()
{
    // The callback shows each name it is given and repaints the label at once, since no paint
    // event is handled while this click is still running.
    const AppBackupResult result = ApplicationBackup(runtime().gBackupFolder, [this](const QString& name) {
        lblEntireFiles->setText(name);
        lblEntireFiles->repaint();
    });
    if (result.ok())
        lblEntireFiles->setText(QString::fromLatin1(kAppBackupCompleted));
    else
        lblEntireFiles->setText(QStringLiteral("System Backup incomplete: ") +
                                result.failed.join(QStringLiteral("; ")));
}

void frmBackup::cmdExit_Click()
{
    done(QDialog::Accepted);
}

frmMyDialog::frmMyDialog(QWidget* parent) : Form(parent)
{
    setWindowTitle(QStringLiteral(" "));
    Label1 = marathiLabel(QStringLiteral("Aa^Taoba^kAp saazI paqa Va..."), this);
    vkFrame1 = new QGroupBox(this);
    Dir1 = new QListWidget(vkFrame1);
    vkCommand1 = new QPushButton(vkFrame1);
    vkCommand1->setAutoDefault(false);
    lblAutoBackupPath = new QLabel(vkFrame1);
    auto* inner = new QVBoxLayout(vkFrame1);
    inner->addWidget(Dir1);
    inner->addWidget(vkCommand1);
    inner->addWidget(lblAutoBackupPath);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(vkFrame1);
    // gBackupPath is empty until a folder has been set in this run, for instance by opening the
    // backup screen; until then the fixed folder is listed.
    const QString folder = gBackupPath().isEmpty() ? fixedBackupFolder() : gBackupPath();
    Dir1->addItems(QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name));
}

void frmMyDialog::CreateBackupFolder(frmBackup* backup)
{
    // The namespace is needed: inside the class the plain name finds this method, which hides the
    // free function and takes a different argument. backup may be null; the folder is then still
    // made, but no screen moves to it.
    const QString made = kovrel::CreateBackupFolder(this);
    if (!made.isEmpty() && backup)
        backup->setDir1Path(made);
}

} // namespace kovrel
