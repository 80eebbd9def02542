/*
 * Builds the two screens a run passes through before its menu and chains them: a handler closes
 * its own dialog with done(), then opens the next screen by its registry name. Start asks
 * BackupService to start and leads to the caution screen; Accept there queues the release of the
 * copies and goes on according to gInstallRole. Exit and Reject close with Rejected and open
 * nothing. The previous edition follows the same path without the backup calls. The backup folder
 * is read from the shared run-time state while the start screen is built, so it must be set before
 * that.
 */
#include "core/screens/frmAbout.h"

#include "core/screens/AppBackup.h"
#include "core/screens/AutoBackup.h"
#include "core/screens/RunTimeState.h"
#include "core/screens/ScreenRegistry.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Fonts.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace kovrel {

namespace {

// The literals given to this helper are typed for the Marathi font and show as Latin letters
// without it, so text and font are set together. Word wrap lets the long notices fit the width of
// the screen.
QLabel* marathiLabel(const QString& text, QWidget* parent, qreal size = 13)
{
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    useMarathiFont(l, size);
    return l;
}

} // namespace

frmAbout::frmAbout(QWidget* parent) : Form(parent)
{
    setWindowTitle(QStringLiteral(" "));
    auto* title = new QLabel(QStringLiteral("KovrelPlus"), this);
    QFont tf = title->font();
    tf.setPointSize(22);
    tf.setBold(true);
    title->setFont(tf);

    Label2 = marathiLabel(QStringLiteral("tumacaa saQyaacaa Aa^Tao ba^kApcaa paqa KalaIlap`maaNao Aaho..."), this);
    lblPresentAutoBackupPath = new QLabel(QStringLiteral("No Path Found"), this);
    lblPresentAutoBackupPath->setWordWrap(true);
    Label3 = marathiLabel(QStringLiteral("mah%vaacao .."), this, 14);
    Label4 = marathiLabel(
        QStringLiteral("Aaplyaa saa^FTvaoArmaQyao Aa^Tao ba^kApcaI  saaoya idlaolaI Aaho. pNa Aa^Tao ba^kAp saoT "
                       "krNyaasaazI p`qama %yaalaa paqa dyaavaa laagatao AaiNa ha paqa saI D/a[-vh saaoDUna [tr "
                       "D/a[-vhcaa Vavaa."),
        this);
    Label5 = marathiLabel(QStringLiteral("ikmaana 3 maihnyaatUna ekda tsaoca pIsaI fa^rma^T krNyaapUvaI- "
                                         "A^PlaIkoSana ba^kAp Gyaavaa AaiNa tSaI Ka~I k$na GyaavaI. "),
                          this);
    Label10 = marathiLabel(QStringLiteral("mah%vaacao : sadr Aa^Taoba^kAp TUla vyavaisqat caalaNyaasaazI isasTIma "
                                          "DoT vyavaisqat AsaNao AavaSyak Aaho."),
                           this);
    lblEntireFiles = new QLabel(this);
    lblEntireFiles->setWordWrap(true);
    lblVersion = new QLabel(QStringLiteral("Version 5.0"), this);

    cmdOK = new QPushButton(QStringLiteral("Start"), this);
    cmdExit = new QPushButton(QStringLiteral("E&xit"), this);
    Command1 = new QPushButton(QStringLiteral("A^PlaIkoSana ba^kAp"), this);
    useMarathiFont(Command1, 13);
    cmdOK->setDefault(true);
    for (QPushButton* b : {cmdOK, cmdExit, Command1})
        b->setMinimumHeight(twips(500));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdExit);
    buttons->addStretch();
    buttons->addWidget(Command1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(Label2);
    layout->addWidget(lblPresentAutoBackupPath);
    layout->addWidget(Label3);
    layout->addWidget(Label4);
    layout->addWidget(Label5);
    layout->addWidget(Label10);
    layout->addWidget(lblEntireFiles);
    layout->addLayout(buttons);
    layout->addWidget(lblVersion, 0, Qt::AlignRight);
    setMinimumWidth(twips(9000));
    setTabOrder(cmdOK, cmdExit);
    setTabOrder(cmdExit, Command1);

    on(cmdOK, &QPushButton::clicked, &frmAbout::cmdOK_Click);
    on(cmdExit, &QPushButton::clicked, &frmAbout::cmdExit_Click);
    on(Command1, &QPushButton::clicked, &frmAbout::Command1_Click);

    // The previous edition has no backup on this screen: its first button is OK and leads on.
    if (previousEditionForms()) {
        title->setText(QStringLiteral("KovrelVer2"));
        cmdOK->setText(QStringLiteral("OK"));
        lblVersion->setText(QStringLiteral("Version 1.0"));
        // The list type is spelled out because Command1 is a button and the others are labels; a
        // bare braced list would have no common type to deduce. The widgets are hidden, not left
        // out, so the code that sets their text works for both editions.
        for (QWidget* w : std::initializer_list<QWidget*>{Command1, Label2, lblPresentAutoBackupPath, lblEntireFiles})
            w->hide();
    }

    // Load.
    lblPresentAutoBackupPath->setText(runtime().gBackupFolder);
    cmdOK->setFocus(Qt::OtherFocusReason);
}

bool frmAbout::Form_KeyDown(QKeyEvent* e)
{
    // Start is the screen's cancel button: Esc presses it.
    if (e->key() == Qt::Key_Escape) {
        // click() emits the same signal as the mouse does, so Esc goes on to the caution screen
        // through cmdOK_Click; it does not leave the program as Exit does.
        cmdOK->click();
        return true;
    }
    return false;
}

void frmAbout::cmdOK_Click()
{
    // Both branches lead to the caution screen. This one returns before BackupService is touched,
    // which is the only difference.
    if (previousEditionForms()) {
        done(QDialog::Accepted);
        ScreenRegistry::openModal(QStringLiteral("frmTip"));
        return;
    }
    // The copy is made in the background once the caution screen is passed; what it has to say is said
    // over the main menu, never over an entry.
    BackupService::instance().start();
    // The dialog is closed before the next one opens, so the two never stand on top of each other.
    // For the same reason the next screen is not given this one as its parent.
    done(QDialog::Accepted);
    ScreenRegistry::openModal(QStringLiteral("frmTip"));
}

void frmAbout::cmdExit_Click()
{
    done(QDialog::Rejected);
}

void frmAbout::Command1_Click()
{
    // The button is hidden in the previous edition; this check also covers a direct call of the
    // public method.
    if (previousEditionForms())
        return;
    const AppBackupResult result = ApplicationBackup(runtime().gBackupFolder, [this](const QString& name) {
        lblEntireFiles->setText(name);
        // setText only schedules a paint, and this handler does not return to the event loop until
        // the backup is over. repaint() draws each name at once, so the label shows progress.
        lblEntireFiles->repaint();
    });
    // The label that showed the progress ends with the outcome. Failures are joined into one line:
    // failed entries A and B give "System Backup incomplete: A; B".
    if (result.ok())
        lblEntireFiles->setText(QString::fromLatin1(kAppBackupCompleted));
    else
        lblEntireFiles->setText(QStringLiteral("System Backup incomplete: ") +
                                result.failed.join(QStringLiteral("; ")));
}

frmTip::frmTip(QWidget* parent) : Form(parent)
{
    setWindowTitle(QStringLiteral(" Caution !"));
    Label2 = new QLabel(
        QStringLiteral("It is necessary that You should take BACKUP of Company Data frequently on ReWritable CD "
                       "(Recommended)\nWe have given the facility to take the backup on Hard Disk / Floppy and CD "
                       "also ( with the help of CD Writer)\nWe (Developer) will not take any responsibility for the "
                       "loss of data."),
        this);
    Label2->setWordWrap(true);
    cmdOk = new QPushButton(QStringLiteral("&Accept"), this);
    Command1 = new QPushButton(QStringLiteral("&Reject"), this);
    // With auto-default off, QDialog does not make either button the one that Enter presses by
    // default, so accepting the caution takes a deliberate choice.
    cmdOk->setAutoDefault(false);
    Command1->setAutoDefault(false);
    setFocusColours(cmdOk, vbColour(kFaceColour), vbColour(65280));
    setFocusColours(Command1, vbColour(kFaceColour), vbColour(255));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(Command1);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label2);
    layout->addLayout(buttons);
    setMinimumWidth(twips(8000));
    on(cmdOk, &QPushButton::clicked, &frmTip::cmdOk_Click);
    on(Command1, &QPushButton::clicked, &frmTip::Command1_Click);
    cmdOk->setFocus(Qt::OtherFocusReason);
}

// Order matters here: this dialog closes first, then the release of the copies is queued with a
// zero timer, then the next screen opens. The timer fires only when an event loop runs, so it has
// to be queued before the modal call that brings the next screen. The role is compared exactly, so
// an empty one also leads to the collection screen.
void frmTip::cmdOk_Click()
{
    done(QDialog::Accepted);
    // The previous edition has no station role and no start copies: the menu follows.
    if (previousEditionForms()) {
        ScreenRegistry::openModal(QStringLiteral("MainMenuFrm"));
        return;
    }
    // The start copies begin once the next screen is up.
    QTimer::singleShot(0, [] { BackupService::instance().holdCopies(false); });
    const QString role = runtime().gInstallRole;
    // The menu opens at once and says what the start copies have to say when they end, before any
    // entry opens. The collection screen is an entry screen: the copies are waited for and said first.
    // Only a full station has the menu; any other role is a collection station.
    if (role == QLatin1String("SERVER")) {
        ScreenRegistry::openModal(QStringLiteral("MainMenuFrm"));
    } else {
        BackupService::instance().showMessages();
        ScreenRegistry::openModal(QStringLiteral("frmCollectionSNF"));
    }
}

void frmTip::Command1_Click()
{
    // Nothing is opened after this, so the chain of screens ends here. The release of the copies
    // is queued by Accept alone and does not happen on this path.
    done(QDialog::Rejected);
}

} // namespace kovrel
