/*
 * Runs the dialog that adds and changes account groups through AccountGroups. It rests in a view
 * state until the new or edit button opens a mode; a further click on that button checks the
 * fields and saves. While a mode is open, the leave handlers check fields one by one, look a group
 * up by code or name and send the focus back where a value is lacking. The save makes its own
 * checks, and its result decides between clearing the form and pointing at the field in conflict.
 * The mode is asked of a MasterModes object built from the buttons whenever it is needed.
 */
#include "accounts/screens/frmGroupMaster.h"

#include "core/screens/RunTimeState.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/TextLengths.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kovrel {

namespace {

using namespace captions;

// The flag must fit the text: captions typed for the Marathi font are not readable in the Latin
// one. The label has no parent until a layout takes it.
QLabel* caption(const QString& text, bool marathi)
{
    auto* l = new QLabel(text);
    if (marathi)
        useMarathiFont(l);
    else
        useLatinFont(l);
    return l;
}

// The database failure of a save, told plainly; the save's transaction left nothing behind.
void tellFailure(const DbError& e, QWidget* parent)
{
    MessageService::plain(QString::fromUtf8(e.what()), QStringLiteral("Group Master"), parent);
}

} // namespace

// The order matters: widgets are made first, then laid out, then watched and connected, and
// Form_Load comes last because it clears and fills the controls made here.
frmGroupMaster::frmGroupMaster(QWidget* parent) : AccountsForm(parent)
{
    setWindowTitle(QStringLiteral("Group Master"));
    TxtGroupCode = new QLineEdit;
    useLatinFont(TxtGroupCode);
    CmbGroupName = newCombo(true);
    limitLength(CmbGroupName, textlength::kName);
    // Group names may be in either script, so the font is chosen for each entry and not once for
    // the list.
    useFontPerEntry(CmbGroupName, groupwords::isEnglishGroupName);
    CmbBaseGroup = newCombo(false);
    CmbStatement = newCombo(false);
    CmbLocation = newCombo(false);
    CmbCrDr = newCombo(false);
    CmbGuideLine = newCombo(false);
    CmdNew = new QPushButton(kNew);
    CmdEdit = new QPushButton(kEdit);
    CmdCancel = new QPushButton(QStringLiteral("&r_"));
    CmdExit = new QPushButton(QStringLiteral("baa&hor"));
    for (QPushButton* b : {CmdNew, CmdEdit, CmdCancel, CmdExit}) {
        useMarathiFont(b);
        // A push button in a QDialog is auto-default, so Enter in a field could press one and
        // start or save something unasked.
        b->setAutoDefault(false);
    }

    auto* grid = new QGridLayout;
    // The caption uses row and the field row++, so both land on one grid line and the next pair
    // moves down: seven pairs take rows 0 to 6.
    int row = 0;
    grid->addWidget(caption(QStringLiteral("g`aup naM"), true), row, 0);
    grid->addWidget(TxtGroupCode, row++, 1);
    grid->addWidget(caption(QStringLiteral("g`aup naava"), true), row, 0);
    grid->addWidget(CmbGroupName, row++, 1);
    grid->addWidget(caption(QStringLiteral("baosa g`aup"), true), row, 0);
    grid->addWidget(CmbBaseGroup, row++, 1);
    grid->addWidget(caption(QStringLiteral("Statement"), false), row, 0);
    grid->addWidget(CmbStatement, row++, 1);
    grid->addWidget(caption(QStringLiteral("Location"), false), row, 0);
    grid->addWidget(CmbLocation, row++, 1);
    grid->addWidget(caption(QStringLiteral("Credit/Debit"), false), row, 0);
    grid->addWidget(CmbCrDr, row++, 1);
    grid->addWidget(caption(QStringLiteral("Guide Line"), false), row, 0);
    grid->addWidget(CmbGuideLine, row++, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {CmdNew, CmdEdit, CmdCancel, CmdExit})
        buttons->addWidget(b);
    // Setting this layout on the dialog gives the widgets in it their parent, which then deletes
    // them with the dialog.
    auto* main = new QVBoxLayout(this);
    main->addLayout(grid);
    main->addLayout(buttons);

    // Tab order can be set only between widgets of one window, so this follows the layouts. Eleven
    // widgets make ten links, hence the i + 1 bound.
    const QList<QWidget*> order = {TxtGroupCode, CmbGroupName, CmbBaseGroup, CmbStatement, CmbLocation, CmbCrDr,
                                   CmbGuideLine, CmdNew,       CmdEdit,      CmdCancel,    CmdExit};
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);

    watchField(TxtGroupCode, [this] { TxtGroupCode_LostFocus(); });
    watchField(
        CmbGroupName, [this] { CmbGroupName_LostFocus(); }, true);
    watchField(
        CmbBaseGroup, [this] { CmbBaseGroup_LostFocus(); }, true);
    watchField(
        CmbStatement, [this] { CmbStatement_LostFocus(); }, true);
    watchField(
        CmbLocation, [this] { CmbLocation_LostFocus(); }, true);
    watchField(
        CmbCrDr, [this] { CmbCrDr_LostFocus(); }, true);
    // The guide line has no leave check of its own; an empty one is caught at the save by
    // firstEmptyField.
    watchField(CmbGuideLine, {}, true);
    for (QPushButton* b : {CmdNew, CmdEdit, CmdCancel, CmdExit})
        watchButton(b);
    setLeaveExempt({CmdCancel, CmdExit});

    on(CmdNew, &QPushButton::clicked, &frmGroupMaster::CmdNew_Click);
    on(CmdEdit, &QPushButton::clicked, &frmGroupMaster::CmdEdit_Click);
    on(CmdCancel, &QPushButton::clicked, &frmGroupMaster::CmdCancel_Click);
    on(CmdExit, &QPushButton::clicked, &frmGroupMaster::CmdExit_Click);

    CmbStatement->addItems(groupwords::statements());
    CmbCrDr->addItems({QStringLiteral("CR"), QStringLiteral("DR")});
    // Adding items to an empty combo box selects the first one, so Form_Load must run after the
    // two fills above to blank them again.
    Form_Load();
}

bool frmGroupMaster::adding() const
{
    return modes().in(MasterModes::Mode::Add);
}

bool frmGroupMaster::modifying() const
{
    return modes().in(MasterModes::Mode::Modify);
}

// The order counts: firstEmptyField walks this list, so the user is led to the gaps from top to
// bottom. A field added here also becomes required for a save.
QList<QWidget*> frmGroupMaster::fields() const
{
    return {TxtGroupCode, CmbGroupName, CmbBaseGroup, CmbStatement, CmbLocation, CmbCrDr, CmbGuideLine};
}

// Clearing comes before the fills because the fill methods keep the text they find.
void frmGroupMaster::Form_Load()
{
    ClearGroupFields();
    SetViewMode();
    FillGroupNameList();
    FillGuideLineList();
    CmbBaseGroup->clear();
    CmbBaseGroup->addItems(groupwords::baseGroups());
    setComboText(CmbBaseGroup, QString());
}

void frmGroupMaster::FillGroupNameList()
{
    // The text is kept aside because clear() and addItems() would lose or replace it; a name that
    // is being typed survives a refill.
    const QString text = CmbGroupName->currentText();
    CmbGroupName->clear();
    CmbGroupName->addItems(AccountGroups::groupNames(runtime().gConnection));
    setComboText(CmbGroupName, text);
}

void frmGroupMaster::FillGuideLineList()
{
    const QString text = CmbGuideLine->currentText();
    CmbGuideLine->clear();
    CmbGuideLine->addItems(AccountGroups::guideLines(runtime().gConnection));
    setComboText(CmbGuideLine, text);
}

// Merely proposes a number. The user may type over it, so the code is checked again on leaving the
// field and at the save.
void frmGroupMaster::GenerateNewGroupNo()
{
    TxtGroupCode->setText(QString::number(AccountGroups::GenerateNewGroupNo(runtime().gConnection)));
}

void frmGroupMaster::ClearGroupFields()
{
    TxtGroupCode->clear();
    for (QComboBox* c : {CmbGroupName, CmbBaseGroup, CmbStatement, CmbLocation, CmbCrDr, CmbGuideLine})
        setComboText(c, QString());
}

MasterModes frmGroupMaster::modes() const
{
    // The null pointer holds the place between edit and cancel: this screen offers no deletion.
    return MasterModes({CmdNew, CmdEdit, nullptr, CmdCancel, CmdExit}, {kNew, kEdit, {}, kSave, {}});
}

void frmGroupMaster::SetAddMode()
{
    modes().open(MasterModes::Mode::Add, fields());
}

void frmGroupMaster::SetEditMode()
{
    modes().open(MasterModes::Mode::Modify, fields());
}

void frmGroupMaster::SetViewMode()
{
    modes().rest(fields());
}

// Blanks count as empty, so a field holding just spaces stops the save. Null means that the record
// is complete.
QWidget* frmGroupMaster::firstEmptyField() const
{
    for (QWidget* w : fields())
        if (controlText(w).trimmed().isEmpty())
            return w;
    return nullptr;
}

// Reads the controls as they stand, without trimming. A code that cannot be read becomes 0, so
// callers run firstEmptyField first.
GroupRecord frmGroupMaster::record() const
{
    GroupRecord g;
    g.companyId = runtime().gCompanyId;
    g.code = codeFromText(TxtGroupCode->text()).value_or(0);
    g.name = CmbGroupName->currentText();
    g.baseGroup = CmbBaseGroup->currentText();
    g.statement = CmbStatement->currentText();
    g.location = CmbLocation->currentText();
    g.crDr = CmbCrDr->currentText();
    g.guideLineEnglish = CmbGuideLine->currentText();
    return g;
}

// The flags spare the field the user searched by. A lookup by code 12 fills the name and leaves
// the code alone; a lookup by name fills in 12 and leaves the name alone.
void frmGroupMaster::showGroup(const GroupRecord& g, bool withName, bool withCode)
{
    if (withCode)
        TxtGroupCode->setText(QString::number(g.code));
    if (withName)
        setComboText(CmbGroupName, g.name);
    setComboText(CmbBaseGroup, g.baseGroup);
    setComboText(CmbStatement, g.statement);
    setComboText(CmbLocation, g.location);
    setComboText(CmbCrDr, g.crDr);
    setComboText(CmbGuideLine, g.guideLineEnglish);
}

// The fields are emptied first, as the refills would put their old text back. The lists are read
// again so that they take in the group just saved.
void frmGroupMaster::afterSave()
{
    ClearGroupFields();
    SetViewMode();
    FillGroupNameList();
    FillGuideLineList();
}

void frmGroupMaster::CmdNew_Click()
{
    // Comes before the fields are read, because a leave handler can still change them, for
    // instance by turning the code into 0.
    flushLeave();
    // True when this click opens add mode; otherwise the click goes on to the save below, provided
    // add mode is already open.
    if (modes().start(MasterModes::Mode::Add)) {
        SetAddMode();
        ClearGroupFields();
        // Only a save or a new opening fills the name list again.
        CmbGroupName->clear();
        // Must follow ClearGroupFields, which would wipe the new number.
        GenerateNewGroupNo();
        TxtGroupCode->setFocus();
        return;
    }
    if (!adding())
        return;
    if (QWidget* empty = firstEmptyField()) {
        if (empty->isEnabled())
            empty->setFocus();
        return;
    }
    try {
        switch (AccountGroups::addGroup(runtime().gConnection, runtime().gCompanyId, record())) {
        case AccountGroups::Result::Saved:
            afterSave();
            break;
        case AccountGroups::Result::CodeTaken:
            // Code and name were checked when their fields were left, but the save has the last
            // word. The entries and add mode stay, so the user can correct the one value and save
            // again.
            MessageService::plain(QStringLiteral("Group Code already exist"), QStringLiteral("Group Code"), this);
            TxtGroupCode->setFocus();
            break;
        case AccountGroups::Result::NameTaken:
            MessageService::plain(QStringLiteral("Group Name already exist"), QStringLiteral("Group Name"), this);
            CmbGroupName->setFocus();
            break;
        default:
            break;
        }
    } catch (const DbError& e) {
        tellFailure(e, this);
    }
}

void frmGroupMaster::CmdEdit_Click()
{
    flushLeave();
    if (modes().start(MasterModes::Mode::Modify)) {
        SetEditMode();
        TxtGroupCode->setFocus();
        // SetEditMode is given these fields too, so they are disabled after it. In edit mode the
        // user can type just the code and the name; the rest is shown from the group found.
        for (QWidget* w :
             {static_cast<QWidget*>(CmbBaseGroup), static_cast<QWidget*>(CmbStatement),
              static_cast<QWidget*>(CmbLocation), static_cast<QWidget*>(CmbCrDr), static_cast<QWidget*>(CmbGuideLine)})
            w->setEnabled(false);
        return;
    }
    if (!modifying())
        return;
    if (QWidget* empty = firstEmptyField()) {
        // The gap may be in a disabled field, when no group has been looked up yet; it cannot take
        // the focus, and the click ends without saving.
        if (empty->isEnabled())
            empty->setFocus();
        return;
    }
    try {
        switch (AccountGroups::modifyGroup(runtime().gConnection, record())) {
        case AccountGroups::Result::Saved:
            afterSave();
            break;
        case AccountGroups::Result::NotFound:
            MessageService::plain(QStringLiteral("Records not available of this Group Code"),
                                  QStringLiteral("Group Code"), this);
            TxtGroupCode->setFocus();
            break;
        case AccountGroups::Result::NameTaken:
            MessageService::plain(QStringLiteral("Group Name already exist"), QStringLiteral("Group Name"), this);
            CmbGroupName->setFocus();
            break;
        default:
            break;
        }
    } catch (const DbError& e) {
        tellFailure(e, this);
    }
}

void frmGroupMaster::CmdCancel_Click()
{
    // Cancel and exit drop the pending leave check, where new and edit flush it: a half-filled
    // form must not hold the user back.
    dropLeave();
    ClearGroupFields();
    SetViewMode();
    CmdNew->setFocus();
}

void frmGroupMaster::CmdExit_Click()
{
    dropLeave();
    reject();
}

void frmGroupMaster::TxtGroupCode_LostFocus()
{
    if (!adding() && !modifying())
        return;
    Database& db = runtime().gConnection;
    std::optional<qint64> code = codeFromText(TxtGroupCode->text());
    if (!code) {
        // Shows the value the lookup below works with, so that screen and search agree.
        TxtGroupCode->setText(QStringLiteral("0"));
        code = 0;
    }
    const auto group = AccountGroups::byCode(db, *code);
    if (adding()) {
        if (group) {
            MessageService::plain(QStringLiteral("Group Code already exist"), QStringLiteral("Group Code"), this);
            TxtGroupCode->setText(QStringLiteral("0"));
            for (QComboBox* c : {CmbGroupName, CmbBaseGroup, CmbStatement, CmbLocation, CmbCrDr, CmbGuideLine})
                setComboText(c, QString());
        }
        return;
    }
    if (group) {
        // In edit mode a known code loads its group for changing.
        showGroup(*group, true, false);
    } else if (*code > 0) {
        MessageService::plain(QStringLiteral("Records not available of this Group Code"), QStringLiteral("Group Code"),
                              this);
        ClearGroupFields();
    }
}

void frmGroupMaster::CmbGroupName_LostFocus()
{
    if (!adding() && !modifying())
        return;
    if (CmbGroupName->currentText().trimmed().isEmpty()) {
        focusBack(CmbGroupName);
        return;
    }
    // In edit mode, with group 12 shown, a name that belongs to group 15 switches the form to 15
    // and the save then changes 15. A name no group has leaves 12 in place, and the save renames
    // it.
    const auto group = AccountGroups::byName(runtime().gConnection, CmbGroupName->currentText());
    if (adding()) {
        if (group) {
            MessageService::plain(QStringLiteral("Group Name already exist"), QStringLiteral("Group Name"), this);
            for (QComboBox* c : {CmbGroupName, CmbBaseGroup, CmbStatement, CmbLocation, CmbCrDr, CmbGuideLine})
                setComboText(c, QString());
        }
        return;
    }
    // A name no group has is the new name of the group shown.
    if (group)
        showGroup(*group, false, true);
}

// The field before is checked first, so a user who skipped ahead is sent back to the earliest gap.
// Edit mode needs no check, as this field is disabled there.
void frmGroupMaster::CmbBaseGroup_LostFocus()
{
    if (!adding())
        return;
    if (CmbGroupName->currentText().isEmpty())
        focusBack(CmbGroupName);
    else if (CmbBaseGroup->currentText().isEmpty())
        focusBack(CmbBaseGroup);
}

void frmGroupMaster::CmbStatement_LostFocus()
{
    if (!adding())
        return;
    if (CmbBaseGroup->currentText().isEmpty()) {
        focusBack(CmbBaseGroup);
        return;
    }
    const QString statement = CmbStatement->currentText();
    if (!groupwords::isStatement(statement)) {
        setComboText(CmbStatement, QString());
        focusBack(CmbStatement);
        return;
    }
    // The choice of locations depends on the statement, so the list is rebuilt whenever a valid
    // statement is left. The location already entered is put back as text.
    const QString location = CmbLocation->currentText();
    CmbLocation->clear();
    CmbLocation->addItems(groupwords::locationsOf(statement));
    setComboText(CmbLocation, location);
}

void frmGroupMaster::CmbLocation_LostFocus()
{
    if (!adding())
        return;
    if (!groupwords::isStatement(CmbStatement->currentText())) {
        setComboText(CmbStatement, QString());
        focusBack(CmbStatement);
        return;
    }
    if (!groupwords::isLocation(CmbLocation->currentText())) {
        setComboText(CmbLocation, QString());
        focusBack(CmbLocation);
    }
}

void frmGroupMaster::CmbCrDr_LostFocus()
{
    if (!adding())
        return;
    if (!groupwords::isLocation(CmbLocation->currentText())) {
        setComboText(CmbLocation, QString());
        focusBack(CmbLocation);
        return;
    }
    // Unlike the two handlers above, this one leaves the refused text in place for correction.
    if (!groupwords::isNature(CmbCrDr->currentText()))
        focusBack(CmbCrDr);
}

} // namespace kovrel
