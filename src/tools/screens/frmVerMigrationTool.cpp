/*
 * Builds the migration screen and runs its four actions: importing members, importing a period's
 * collections, copying settings and ports, and recreating member accounts. Each action calls one
 * migration routine with the current company-year, and all but the last also pass the previous
 * edition's database. Progress comes back through showProgress, and the returned messages are
 * shown by say at the end. The collection import is the one action that checks its input here, and
 * it does so in a fixed order before anything is written.
 */
#include "tools/screens/frmVerMigrationTool.h"

#include "core/screens/RunTimeState.h"
#include "platform/ui/Colours.h"
#include "platform/ui/MessageService.h"
#include "tools/Migration.h"
#include "tools/ToolSettings.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace kovrel {

using namespace tools;

frmVerMigrationTool::frmVerMigrationTool(QWidget* parent) : Form(parent)
{
    setWindowTitle(QStringLiteral("Ver. Migration Tool"));
    Label3 = new QLabel(QStringLiteral("1"), this);
    Command2 = new QPushButton(QStringLiteral("Import Member Master"), this);
    Command5 = new QPushButton(QStringLiteral("Re-Create Member's Accounts"), this);
    Label4 = new QLabel(QStringLiteral("2"), this);
    Label1 = new QLabel(QStringLiteral("Migrate Collection Entry From "), this);
    mskFromDate = new MaskedEdit(this);
    Label2 = new QLabel(QStringLiteral("To"), this);
    maskToDate = new MaskedEdit(this);
    Label7 = new QLabel(QStringLiteral("Select Previous Ver"), this);
    Combo1 = new QComboBox(this);
    Combo1->setEditable(true);
    // The entries and the preset text use the migration constants because the chosen text itself,
    // not its index, is passed to the checks and to the import.
    Combo1->addItems({migration::kWithoutSnf, migration::kWithSnf});
    Combo1->setEditText(migration::kWithoutSnf);
    Command1 = new QPushButton(QStringLiteral("Import Collection Records"), this);
    lblCounter = new QLabel(this);
    Label6 = new QLabel(QStringLiteral("3"), this);
    // Qt reads a single ampersand in a button text as a shortcut mark; the doubled one is shown as
    // one.
    Command4 = new QPushButton(QStringLiteral("Import Port && AutoSetting"), this);
    prgProgress = new QProgressBar(this);
    prgProgress->setValue(0);
    for (QPushButton* b : {Command1, Command2, Command4, Command5})
        b->setAutoDefault(false);

    auto* grid = new QGridLayout;
    grid->addWidget(Label3, 0, 0);
    grid->addWidget(Command2, 0, 1);
    grid->addWidget(Command5, 0, 2, 1, 2);
    grid->addWidget(Label4, 1, 0);
    grid->addWidget(Label1, 1, 1);
    grid->addWidget(mskFromDate, 1, 2);
    grid->addWidget(Label2, 1, 3);
    grid->addWidget(maskToDate, 1, 4);
    grid->addWidget(Label7, 2, 1);
    grid->addWidget(Combo1, 2, 2, 1, 2);
    grid->addWidget(Command1, 3, 1, 1, 2);
    grid->addWidget(Label6, 4, 0);
    grid->addWidget(Command4, 4, 1, 1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    // The counter and the bar sit below the grid, so a long progress line does not widen the
    // grid's columns.
    layout->addWidget(lblCounter);
    layout->addWidget(prgProgress);
    setMinimumWidth(twips(8000));
    setTabOrder(Command2, Command5);
    setTabOrder(Command5, mskFromDate);
    setTabOrder(mskFromDate, maskToDate);
    setTabOrder(maskToDate, Combo1);
    setTabOrder(Combo1, Command1);
    setTabOrder(Command1, Command4);

    on(Command1, &QPushButton::clicked, &frmVerMigrationTool::Command1_Click);
    on(Command2, &QPushButton::clicked, &frmVerMigrationTool::Command2_Click);
    on(Command4, &QPushButton::clicked, &frmVerMigrationTool::Command4_Click);
    on(Command5, &QPushButton::clicked, &frmVerMigrationTool::Command5_Click);
    Command2->setFocus(Qt::OtherFocusReason);
}

// An empty line leaves the previous counter text in place, so a run can move the bar without
// wiping its last text. The maximum goes first because the bar ignores values beyond its current
// range, and a total of 0 becomes 1 to avoid the busy display.
void frmVerMigrationTool::showProgress(int done, int total, const QString& line)
{
    prgProgress->setMaximum(qMax(total, 1));
    prgProgress->setValue(done);
    if (!line.isEmpty())
        lblCounter->setText(line);
    // Painted at once: the run holds the one thread until it ends.
    prgProgress->repaint();
    lblCounter->repaint();
}

void frmVerMigrationTool::say(const QStringList& messages)
{
    for (const QString& m : messages)
        MessageService::plain(m, {}, this);
}

// Imports the collections of a period in four steps: check the input, check the source database,
// ask before touching a period that already has entries, then import. Each of the first three can
// end the method, so the import starts only after they have passed.
void frmVerMigrationTool::Command1_Click()
{
    const CompanyYear cy = currentCompanyYear();
    // Filled by collectionImportProblem through the pointer; it is used only after that check has
    // returned an empty text.
    migration::Period period;
    const QString choice = Combo1->currentText();
    if (const QString problem = migration::collectionImportProblem(cy, mskFromDate->legacyText(),
                                                                   maskToDate->legacyText(), choice, &period);
        !problem.isEmpty()) {
        MessageService::plain(problem, {}, this);
        return;
    }
    // Read once, so the database that is checked is the same one the import then reads.
    const QString old = previousEditionDatabase();
    if (const QString problem = migration::collectionSourceProblem(old, choice); !problem.isEmpty()) {
        MessageService::plain(problem, {}, this);
        return;
    }
    // The question appears only if the period already holds entries. Answering no leaves before
    // the import is called, so nothing has been changed here.
    if (migration::periodHasPourings(cy, period)) {
        if (!MessageService::plainAsk(QString::fromLatin1(migration::kDeleteQuestion), QStringLiteral("Confirm!"),
                                      this))
            return;
        lblCounter->setText(QStringLiteral("Please wait..."));
    }
    lblCounter->setText(QStringLiteral("Process started...."));
    const ToolResult r = migration::importCollections(
        cy, old, period, choice, [this](int d, int t, const QString& l) { showProgress(d, t, l); });
    // The closing counter replaces the last progress line, unless the run returned none.
    if (!r.counter.isEmpty())
        lblCounter->setText(r.counter);
    say(r.messages);
}

// The first callback announces the start and the second reports progress. The importer decides
// when to call them, so the notice belongs to its run and is not shown before the call. The
// counter text is set ahead of the message box, so it is already in place when the box opens.
void frmVerMigrationTool::Command2_Click()
{
    const ToolResult r = migration::importMembers(
        currentCompanyYear(), previousEditionDatabase(), runtime().gSnfMode,
        [this] {
            lblCounter->setText(QString::fromLatin1(migration::kImportingMembers));
            MessageService::plain(QString::fromLatin1(migration::kImportingStarts), {}, this);
        },
        [this](int d, int t, const QString& l) { showProgress(d, t, l); });
    if (!r.counter.isEmpty())
        lblCounter->setText(r.counter);
    say(r.messages);
}

// Takes no progress callback, so the bar and the counter keep whatever the previous action left
// there.
void frmVerMigrationTool::Command4_Click()
{
    const ToolResult r = migration::copySettingsAndPort(currentCompanyYear(), previousEditionDatabase());
    say(r.messages);
}

// Works on the current company-year alone and reads nothing from the previous edition. It asks
// first, and a no ends it before the accounts are touched. The start notice and the progress work
// as in the member import.
void frmVerMigrationTool::Command5_Click()
{
    if (!MessageService::plainAsk(QString::fromLatin1(migration::kRecreateQuestion), {}, this))
        return;
    const ToolResult r = migration::recreateMemberAccounts(
        currentCompanyYear(),
        [this] {
            lblCounter->setText(QString::fromLatin1(migration::kImportingMembers));
            MessageService::plain(QString::fromLatin1(migration::kImportingStarts), {}, this);
        },
        [this](int d, int t, const QString& l) { showProgress(d, t, l); });
    if (!r.counter.isEmpty())
        lblCounter->setText(r.counter);
    say(r.messages);
}

} // namespace kovrel
