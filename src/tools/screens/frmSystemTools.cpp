/*
 * Builds the maintenance screen and hands each button's work to routines of the tools namespace,
 * so the methods here gather input, show progress and report. The company-year is asked for anew
 * at each click that needs it instead of being kept in the form. Long runs call back into
 * showProgress while they work, and the messages they return are shown through say once they are
 * over. The two repairs also show a Done label when their result is ok. The shift box passes its
 * text straight to the collection import, which is why the key filter lets in just two fixed
 * texts.
 */
#include "tools/screens/frmSystemTools.h"

#include "core/screens/RunTimeState.h"
#include "core/screens/ScreenRegistry.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageService.h"
#include "tools/DatabaseCopies.h"
#include "tools/ToolSettings.h"
#include "tools/TransferTool.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace kovrel {

using namespace tools;

namespace {

// The import receives the shift as the box's text, so these strings are data handed to
// transfer::importCollections as well as something to display.
const QString kMorning = QStringLiteral("sakaL");
const QString kEvening = QStringLiteral("saMQyaakaL");

// In a dialog, Qt lets Enter pressed in an input click an auto-default button. Switching that off
// keeps Enter in a field from starting an export or a repair.
QPushButton* button(const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setAutoDefault(false);
    return b;
}

} // namespace

frmSystemTools::frmSystemTools(QWidget* parent) : Form(parent)
{
    setWindowTitle(QStringLiteral("System Tools"));
    Frame1 = new QGroupBox(this);
    Label3 = new QLabel(
        QStringLiteral("kRpyaa Aamacyaa AiQakRt va p`iSaixat p`itinaQaIcyaa madtInaoca ho TUla vaapravao."), Frame1);
    Label3->setWordWrap(true);
    useMarathiFont(Label3, 13);
    // No parent is passed for the captions. Putting the grid into Frame1's layout further down
    // makes them children of Frame1, which then owns them.
    Label5 = marathiCaption(QStringLiteral("saoMTr"));
    ComboCity = new QComboBox(Frame1);
    // Editable so that a centre can be typed, and because setEditText, used at the end of the
    // constructor, has no effect on a list-only box.
    ComboCity->setEditable(true);
    useMarathiFont(ComboCity);
    lblDate = marathiCaption(QStringLiteral("idnaaMk"));
    maskDate = new MaskedEdit(Frame1);
    lblTime = marathiCaption(QStringLiteral("vaoL"));
    txtTime = new QLineEdit(Frame1);
    useMarathiFont(txtTime);
    cmdExportMembers = button(QStringLiteral("Export Members"), Frame1);
    cmdImportCollection = button(QStringLiteral("Import Collection"), Frame1);
    Command1 = button(QStringLiteral("Export Rate Chart"), Frame1);
    lblRateExporting = new QLabel(Frame1);
    Label1 = new QLabel(QStringLiteral("1. Check Place in Collections"), Frame1);
    vkCommand1 = button(QStringLiteral("Ok"), Frame1);
    lblDone1 = new QLabel(QStringLiteral("Done"), Frame1);
    // Hidden explicitly, so that showing the form does not bring it up together with its siblings.
    lblDone1->hide();
    Label2 = new QLabel(QStringLiteral("2. Correct Sales A/c info."), Frame1);
    txtAdd = new QLineEdit(QStringLiteral("2"), Frame1);
    vkCommand2 = button(QStringLiteral("Ok"), Frame1);
    lblDone2 = new QLabel(QStringLiteral("Done"), Frame1);
    lblDone2->hide();
    Label4 = new QLabel(QStringLiteral("3. Only for Client Server Customers"), Frame1);
    vkCommand4 = button(QStringLiteral("Export"), Frame1);
    vkCommand3 = button(QStringLiteral("Ver. Migration..."), Frame1);
    prgProgress = new QProgressBar(Frame1);
    prgProgress->setValue(0);

    auto* grid = new QGridLayout;
    grid->addWidget(Label5, 0, 0);
    grid->addWidget(ComboCity, 0, 1);
    grid->addWidget(lblDate, 1, 0);
    grid->addWidget(maskDate, 1, 1);
    grid->addWidget(lblTime, 2, 0);
    grid->addWidget(txtTime, 2, 1);
    grid->addWidget(cmdExportMembers, 3, 0);
    grid->addWidget(cmdImportCollection, 3, 1);
    grid->addWidget(Command1, 3, 2);
    grid->addWidget(lblRateExporting, 3, 3);
    grid->addWidget(Label1, 4, 0, 1, 2);
    grid->addWidget(vkCommand1, 4, 2);
    grid->addWidget(lblDone1, 4, 3);
    grid->addWidget(Label2, 5, 0);
    grid->addWidget(txtAdd, 5, 1);
    grid->addWidget(vkCommand2, 5, 2);
    grid->addWidget(lblDone2, 5, 3);
    grid->addWidget(Label4, 6, 0, 1, 2);
    grid->addWidget(vkCommand4, 6, 2);
    grid->addWidget(vkCommand3, 7, 2);
    auto* inner = new QVBoxLayout(Frame1);
    inner->addWidget(Label3);
    inner->addLayout(grid);
    inner->addWidget(prgProgress);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    setMinimumWidth(twips(9000));
    // Each call puts its second widget directly behind its first, so the pairs have to run from
    // front to back. A pair inserted out of order would break the chain.
    setTabOrder(ComboCity, maskDate);
    setTabOrder(maskDate, txtTime);
    setTabOrder(txtTime, cmdExportMembers);
    setTabOrder(cmdExportMembers, cmdImportCollection);
    setTabOrder(cmdImportCollection, Command1);
    setTabOrder(Command1, vkCommand1);
    setTabOrder(vkCommand1, txtAdd);
    setTabOrder(txtAdd, vkCommand2);
    setTabOrder(vkCommand2, vkCommand4);
    setTabOrder(vkCommand4, vkCommand3);

    on(cmdExportMembers, &QPushButton::clicked, &frmSystemTools::cmdExportMembers_Click);
    on(cmdImportCollection, &QPushButton::clicked, &frmSystemTools::cmdImportCollection_Click);
    on(Command1, &QPushButton::clicked, &frmSystemTools::Command1_Click);
    on(vkCommand1, &QPushButton::clicked, &frmSystemTools::vkCommand1_Click);
    on(vkCommand2, &QPushButton::clicked, &frmSystemTools::vkCommand2_Click);
    on(vkCommand3, &QPushButton::clicked, &frmSystemTools::vkCommand3_Click);
    on(vkCommand4, &QPushButton::clicked, &frmSystemTools::vkCommand4_Click);

    // Load: the company's centres; outside edition "PS" only the first is proposed.
    const RunTimeState& rt = runtime();
    const QStringList centres = transfer::centres(currentCompanyYear());
    // Filling an empty combo box also selects its first entry, so both branches open with the
    // first centre in the box. Without centres the box stays empty.
    if (rt.gEditionCode.trimmed() == QLatin1String("PS"))
        ComboCity->addItems(centres);
    else if (!centres.isEmpty())
        ComboCity->setEditText(centres.first());
    ComboCity->setFocus(Qt::OtherFocusReason);
}

// Filters keys for the shift box alone; with the focus elsewhere it returns false and the key
// takes its normal course. A true result means the key has been dealt with here.
bool frmSystemTools::Form_KeyDown(QKeyEvent* e)
{
    if (focusWidget() != txtTime)
        return false;
    // The shift box takes only "1" (morning) and "2" (evening); moving on and leaving still work.
    if (e->text() == QLatin1String("1")) {
        // Replaces the whole text, so pressing 1 and then 2 leaves the evening text alone and not
        // both.
        txtTime->setText(kMorning);
        return true;
    }
    if (e->text() == QLatin1String("2")) {
        txtTime->setText(kEvening);
        return true;
    }
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        return false;
    // Backspace and Delete end up here as well: the shift is changed by pressing the other digit,
    // not by erasing.
    default:
        return true;
    }
}

// The maximum is set before the value because QProgressBar ignores a value outside its current
// range: 150 of 500 would be dropped while the maximum is still 100. A total of 0 is raised to 1,
// since a range of 0 to 0 turns the bar into a busy indicator.
void frmSystemTools::showProgress(int done, int total)
{
    prgProgress->setMaximum(qMax(total, 1));
    prgProgress->setValue(done);
    // Painted at once: the run holds the one thread until it ends.
    prgProgress->repaint();
}

void frmSystemTools::say(const QStringList& messages)
{
    for (const QString& m : messages)
        MessageService::plain(m, {}, this);
}

void frmSystemTools::cmdExportMembers_Click()
{
    say(transfer::exportMembers(currentCompanyYear(), transferDatabase(), ComboCity->currentText()).messages);
}

// The date is checked before anything is imported. A refused date only returns the focus to its
// field, and the import is not called.
void frmSystemTools::cmdImportCollection_Click()
{
    if (!transfer::importDateAccepted(maskDate->legacyText())) {
        focusTo(maskDate);
        return;
    }
    const ToolResult r = transfer::importCollections(currentCompanyYear(), transferDatabase(), maskDate->legacyText(),
                                                     txtTime->text(),
                                                     [this](int d, int t, const QString&) { showProgress(d, t); });
    say(r.messages);
}

// The run's text line is repainted by hand for the same reason as the bar: no paint event is
// processed until the export returns.
void frmSystemTools::Command1_Click()
{
    const ToolResult r = transfer::exportRateCharts(currentCompanyYear(), transferDatabase(), ComboCity->currentText(),
                                                    [this](int d, int t, const QString& line) {
                                                        lblRateExporting->setText(line);
                                                        lblRateExporting->repaint();
                                                        showProgress(d, t);
                                                    });
    // A closing counter replaces the last progress line; if it is empty, that last line stays on
    // screen.
    if (!r.counter.isEmpty())
        lblRateExporting->setText(r.counter);
    say(r.messages);
}

void frmSystemTools::vkCommand1_Click()
{
    const ToolResult r =
        transfer::repairPlaces(currentCompanyYear(), [this](int d, int t, const QString&) { showProgress(d, t); });
    say(r.messages);
    if (r.ok)
        lblDone1->show();
}

// The check gets the text by pointer and may rewrite it. It is written back before the result is
// looked at, so the user sees the changed text even when the repair is refused. The repair itself
// is not given the text.
void frmSystemTools::vkCommand2_Click()
{
    QString add = txtAdd->text();
    const bool runs = transfer::salesRepairAccepted(&add);
    txtAdd->setText(add);
    if (!runs)
        return;
    const ToolResult r = transfer::repairSalesAccounts(currentCompanyYear(),
                                                       [this](int d, int t, const QString&) { showProgress(d, t); });
    say(r.messages);
    if (r.ok)
        lblDone2->show();
}

// The screen is opened by its registered name, so this file needs no include of its class.
// Renaming it in the registry means changing this string too.
void frmSystemTools::vkCommand3_Click()
{
    ScreenRegistry::openModal(QStringLiteral("frmVerMigrationTool"), this);
}

// Does nothing, and says nothing, unless the client-server export is enabled. Otherwise the copy's
// own message is shown, whatever the outcome.
void frmSystemTools::vkCommand4_Click()
{
    if (!clientServerExportEnabled())
        return;
    const CopyResult r = clientServerCopy(runtime().gConnection.path(), secondInstallationFolder());
    MessageService::plain(r.message, {}, this);
}

} // namespace kovrel
