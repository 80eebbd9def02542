/*
 * Adds, changes and deletes ledger accounts on one screen, where New, Edit and Delete each begin a
 * mode with one press and carry it out with the next. Leave handlers look up the group or account
 * named in a field and copy what they find into the others; the three buttons call flushLeave
 * before they read the fields, while Cancel and Exit call dropLeave. fill notes the recalled
 * account in m_foundCode, m_foundName and m_foundClosing, and Edit and Delete go on only while the
 * number shown is still that one. addAccountOnTheFly opens the same screen already in Add mode and
 * returns the code of the account that then bears the typed name.
 */
#include "accounts/screens/frmAccountMaster.h"

#include "accounts/AccountGroups.h"
#include "accounts/AccountBalances.h"
#include "core/screens/MainMenu.h"
#include "core/Numbers.h"
#include "core/screens/RunTimeState.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/TextLengths.h"

#include <QAbstractItemView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QStyle>
#include <QVBoxLayout>
#include <cmath>

namespace kovrel {

namespace {

using namespace captions;

const QString kConfirmDelete = QStringLiteral("&KaoDNao...");

const QString kAccountNo = QStringLiteral("Account No");
const QString kAccountName = QStringLiteral("Account Name");
const QString kNotAvailable = QStringLiteral("Records not available of this Account No");

QLineEdit* box(bool marathi = false)
{
    auto* e = new QLineEdit;
    if (marathi)
        useMarathiFont(e);
    else
        useLatinFont(e);
    return e;
}

QLabel* caption(const QString& text, bool marathi = true)
{
    auto* l = new QLabel(text);
    if (marathi)
        useMarathiFont(l);
    else
        useLatinFont(l);
    return l;
}

// Amounts are shown without sign, in their plain form.
QString plainAmount(double value)
{
    // The sign is lost here, so the CR or DR box beside the amount has to carry the side. With up
    // to 15 significant digits and no padding, -1250.50 becomes "1250.5".
    const double a = std::fabs(value);
    return QString::number(a == 0 ? 0.0 : a, 'g', 15);
}

// A number box left with text that is not a number shows "0".
void zeroUnlessNumber(QLineEdit* e)
{
    if (!numbers::isNumeric(e->text()))
        e->setText(QStringLiteral("0"));
}

// The comparison is exact, case included. CmbGroupName_LostFocus gives accounts of these groups
// zero balances and shuts both amount boxes.
bool isNominalGroup(const QString& name)
{
    return name == QLatin1String("Trading Expenses") || name == QLatin1String("Indirect Expenses") ||
           name == QLatin1String("Trading Incomes") || name == QLatin1String("Indirect Income");
}

bool isPartyBaseGroup(const QString& baseGroup)
{
    // The configured names come first, and the English ones stand in for an empty setting. Without
    // that fallback an empty base group would equal an empty setting, and the party panel would
    // open for an account without a group.
    const RunTimeState& rt = runtime();
    const QString debtors = rt.gSundryDebtors.isEmpty() ? QStringLiteral("Sundry Debtors") : rt.gSundryDebtors;
    const QString creditors = rt.gSundryCreditors.isEmpty() ? QStringLiteral("Sundry Creditors") : rt.gSundryCreditors;
    return baseGroup == debtors || baseGroup == creditors;
}

// Only the two upper-case words pass; "cr" or an empty box does not, and the leave handlers of the
// side boxes then call focusBack.
bool isSide(const QString& text)
{
    return text == QLatin1String("DR") || text == QLatin1String("CR");
}

} // namespace

frmAccountMaster::frmAccountMaster(QWidget* parent) : AccountsForm(parent)
{
    setWindowTitle(QStringLiteral("Account Master"));
    TxtGroupCode = box();
    CmbGroupName = newCombo(true);
    useFontPerEntry(CmbGroupName, groupwords::isEnglishGroupName);
    TxtAccNo = box();
    CmbAccName = newCombo(true);
    // A member's accounts are his name and the word of the account's kind.
    limitLength(CmbAccName, textlength::kAccountName);
    TxtOpBal = box();
    CmbOpBal = newCombo(false);
    TxtClBal = box();
    CmbClBal = newCombo(false);
    TxtAddress = box(true);
    CmbCity = newCombo(true);
    limitLength(CmbCity, textlength::kName);
    TxtMobile = box();
    TxtMobile->setMaxLength(10);
    TxtFoodRegNo = box();
    TxtVatNo = box();
    TxtCstNo = box();
    cmbCustType = newCombo(true);
    CmdNew = new QPushButton(kNew);
    CmdEdit = new QPushButton(kEdit);
    CmdDelete = new QPushButton(kDelete);
    CmdCancel = new QPushButton(QStringLiteral("&r_"));
    CmdExit = new QPushButton(QStringLiteral("baa&hor"));
    for (QPushButton* b : {CmdNew, CmdEdit, CmdDelete, CmdCancel, CmdExit}) {
        useMarathiFont(b);
        // A push button in a QDialog is auto-default unless told otherwise, and Enter pressed in a
        // field would then click one of these.
        b->setAutoDefault(false);
    }
    CmbBaseGroup = newCombo(false);
    CmbStatement = newCombo(false);
    CmbLocation = newCombo(false);
    Label10 = new QLabel;
    Label10->setStyleSheet(QStringLiteral("QLabel { color: red; }"));
    useLatinFont(Label10);

    auto* grid = new QGridLayout;
    int row = 0;
    grid->addWidget(caption(QStringLiteral("g`aup naM")), row, 0);
    grid->addWidget(TxtGroupCode, row, 1);
    grid->addWidget(caption(QStringLiteral("g`aup naava")), row, 2);
    grid->addWidget(CmbGroupName, row++, 3);
    grid->addWidget(caption(QStringLiteral("AkaOMT naM")), row, 0);
    grid->addWidget(TxtAccNo, row, 1);
    grid->addWidget(caption(QStringLiteral("AkaOMT naava")), row, 2);
    grid->addWidget(CmbAccName, row++, 3);
    grid->addWidget(caption(QStringLiteral("sau\u00C9vaatIcaI iSallak")), row, 0);
    grid->addWidget(TxtOpBal, row, 1);
    grid->addWidget(CmbOpBal, row++, 2);
    grid->addWidget(caption(QStringLiteral("AMitma iSallak")), row, 0);
    grid->addWidget(TxtClBal, row, 1);
    grid->addWidget(CmbClBal, row++, 2);
    grid->addWidget(Label10, row++, 0, 1, 4);

    Frame2 = new QGroupBox(QStringLiteral("maahItI"));
    useMarathiFont(Frame2);
    auto* party = new QGridLayout(Frame2);
    int prow = 0;
    party->addWidget(caption(QStringLiteral("p%ta")), prow, 0);
    party->addWidget(TxtAddress, prow++, 1, 1, 3);
    party->addWidget(caption(QStringLiteral("gaava")), prow, 0);
    party->addWidget(CmbCity, prow, 1);
    party->addWidget(caption(QStringLiteral("maaobaa[-la naM.")), prow, 2);
    party->addWidget(TxtMobile, prow++, 3);
    party->addWidget(caption(QStringLiteral("Food Reg No."), false), prow, 0);
    party->addWidget(TxtFoodRegNo, prow, 1);
    party->addWidget(caption(QStringLiteral("VAT / TIN NO."), false), prow, 2);
    party->addWidget(TxtVatNo, prow++, 3);
    party->addWidget(caption(QStringLiteral("CST / TIN NO."), false), prow, 0);
    party->addWidget(TxtCstNo, prow, 1);
    party->addWidget(caption(QStringLiteral("g`aahk p`kar")), prow, 2);
    party->addWidget(cmbCustType, prow++, 3);

    Frame1 = new QGroupBox;
    auto* hidden = new QHBoxLayout(Frame1);
    // These three boxes work as storage, not as input: the group lookups and fill write the base
    // group, statement and location into them, and record() reads them back when the account is
    // saved.
    for (QComboBox* c : {CmbBaseGroup, CmbStatement, CmbLocation})
        hidden->addWidget(c);
    Frame1->hide();

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {CmdNew, CmdEdit, CmdDelete, CmdCancel, CmdExit})
        buttons->addWidget(b);
    auto* main = new QVBoxLayout(this);
    main->addLayout(grid);
    main->addWidget(Frame2);
    main->addWidget(Frame1);
    main->addLayout(buttons);

    const QList<QWidget*> order = {TxtGroupCode, CmbGroupName, TxtAccNo, CmbAccName, TxtOpBal,     CmbOpBal, TxtClBal,
                                   CmbClBal,     TxtAddress,   CmbCity,  TxtMobile,  TxtFoodRegNo, TxtVatNo, TxtCstNo,
                                   cmbCustType,  CmdNew,       CmdEdit,  CmdDelete,  CmdCancel,    CmdExit};
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);

    watchField(TxtGroupCode, [this] { TxtGroupCode_LostFocus(); });
    watchField(
        CmbGroupName, [this] { CmbGroupName_LostFocus(); }, true);
    watchField(TxtAccNo, [this] { TxtAccNo_LostFocus(); });
    watchField(
        CmbAccName, [this] { CmbAccName_LostFocus(); }, true);
    watchField(TxtOpBal, [this] { TxtOpBal_LostFocus(); });
    watchField(
        CmbOpBal, [this] { CmbOpBal_LostFocus(); }, true);
    watchField(TxtClBal, [this] { TxtClBal_LostFocus(); });
    watchField(
        CmbClBal, [this] { CmbClBal_LostFocus(); }, true);
    watchField(TxtAddress, {});
    watchField(
        CmbCity, [this] { CmbCity_LostFocus(); }, true);
    watchField(TxtMobile, [this] { TxtMobile_LostFocus(); });
    watchField(cmbCustType, {}, true);
    for (QPushButton* b : {CmdNew, CmdEdit, CmdDelete, CmdCancel, CmdExit})
        watchButton(b);
    // A field left for one of these two buttons skips its handler. Otherwise a blank group or
    // account name would pull the focus back and stand in the way of giving up the entry.
    setLeaveExempt({CmdCancel, CmdExit});

    on(CmdNew, &QPushButton::clicked, &frmAccountMaster::CmdNew_Click);
    on(CmdEdit, &QPushButton::clicked, &frmAccountMaster::CmdEdit_Click);
    on(CmdDelete, &QPushButton::clicked, &frmAccountMaster::CmdDelete_Click);
    on(CmdCancel, &QPushButton::clicked, &frmAccountMaster::CmdCancel_Click);
    on(CmdExit, &QPushButton::clicked, &frmAccountMaster::CmdExit_Click);

    for (QComboBox* c : {CmbOpBal, CmbClBal})
        c->addItems({QStringLiteral("CR"), QStringLiteral("DR")});
    cmbCustType->addItem(QStringLiteral("iDlar"));

    // Load.
    ClearAccountFields();
    AllButtonON();
    FillGroupNameList();
    FillAccountNameList();
    FillCityList();
    Label10->hide();
    Frame2->hide();
}

bool frmAccountMaster::adding() const
{
    return modes().in(MasterModes::Mode::Add);
}

bool frmAccountMaster::modifying() const
{
    return modes().in(MasterModes::Mode::Modify);
}

bool frmAccountMaster::deleting() const
{
    return modes().in(MasterModes::Mode::Delete);
}

QList<QWidget*> frmAccountMaster::fields() const
{
    // The modes open and shut the fields named here, the hidden ones included. A new input has to
    // be added to this list, or the modes will not touch it.
    return {TxtGroupCode, CmbGroupName, CmbBaseGroup, CmbStatement, CmbLocation,  TxtAccNo,
            CmbAccName,   TxtOpBal,     TxtClBal,     CmbOpBal,     CmbClBal,     TxtAddress,
            CmbCity,      TxtMobile,    TxtVatNo,     TxtCstNo,     TxtFoodRegNo, cmbCustType};
}

void frmAccountMaster::GenerateNewNo()
{
    // The number is a proposal and reserves nothing: addAccount can still answer CodeTaken, and
    // the user may type another number over it.
    TxtAccNo->setText(QString::number(LedgerAccounts::GenerateNewNo(runtime().gConnection)));
}

MasterModes frmAccountMaster::modes() const
{
    // This object is built afresh for each question, so it cannot remember the mode itself; the
    // buttons and these captions are what it has to tell the mode from. Changing a button's text
    // elsewhere can therefore affect more than the display.
    return MasterModes({CmdNew, CmdEdit, CmdDelete, CmdCancel, CmdExit}, {kNew, kEdit, kDelete, kSave, kConfirmDelete});
}

void frmAccountMaster::AddButtonOFF()
{
    modes().open(MasterModes::Mode::Add, fields());
}

void frmAccountMaster::EditButtonOFF()
{
    modes().open(MasterModes::Mode::Modify, fields());
    // The closing balance follows the journal; from now on it is only shown.
    m_closingLocked = true;
    // The lock outlasts Edit mode, since none of the methods here lifts it. A later New also finds
    // the closing balance read-only; TxtOpBal_LostFocus can still fill it, because setText works
    // on a read-only box.
    TxtClBal->setReadOnly(true);
    // The box must be editable, as lineEdit() returns null otherwise. Read-only stops typing but
    // not the keys that step through the list, which Form_KeyDown holds back.
    CmbClBal->lineEdit()->setReadOnly(true);
}

void frmAccountMaster::DeleteButtonOFF()
{
    modes().open(MasterModes::Mode::Delete, fields());
}

void frmAccountMaster::AllButtonON()
{
    modes().rest(fields());
}

void frmAccountMaster::ClearAccountFields()
{
    // The group code and group name are not among the boxes emptied here, so they survive a save
    // or a cancel and stand ready for the next account.
    for (QComboBox* c : {CmbBaseGroup, CmbLocation, CmbStatement, CmbCity, CmbAccName, CmbOpBal, CmbClBal, cmbCustType})
        setComboText(c, QString());
    for (QLineEdit* e : {TxtAddress, TxtMobile, TxtAccNo, TxtOpBal, TxtClBal, TxtVatNo, TxtCstNo, TxtFoodRegNo})
        e->clear();
    // What is no longer shown can be neither saved nor deleted.
    forgetFound();
}

void frmAccountMaster::forgetFound()
{
    // With no code noted, shownAccountIsFound cannot answer true, so the second press of Edit or
    // Delete does not reach the database.
    m_foundCode.reset();
    m_foundName.clear();
    m_foundClosing = 0;
}

void frmAccountMaster::FillGroupNameList()
{
    // Clearing a combo box also drops its text, so the text is kept aside and put back once the
    // names are reloaded.
    const QString text = CmbGroupName->currentText();
    CmbGroupName->clear();
    CmbGroupName->addItems(AccountGroups::groupNames(runtime().gConnection));
    setComboText(CmbGroupName, text);
    // The list opens as wide as its widest name, each in the font it is drawn in.
    int widest = 0;
    for (int i = 0; i < CmbGroupName->count(); ++i) {
        const QVariant font = CmbGroupName->itemData(i, Qt::FontRole);
        const QFontMetrics m(font.isValid() ? font.value<QFont>() : CmbGroupName->view()->font());
        widest = qMax(widest, m.horizontalAdvance(CmbGroupName->itemText(i)));
    }
    QAbstractItemView* list = CmbGroupName->view();
    // Both frame edges, the scroll bar and a small margin are added to the widest name, so that
    // the longest entry is not cut off when the list scrolls.
    list->setMinimumWidth(widest + 2 * list->frameWidth() + list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                          twips(240));
}

void frmAccountMaster::FillAccountNameList()
{
    const QString text = CmbAccName->currentText();
    CmbAccName->clear();
    CmbAccName->addItems(LedgerAccounts::accountNames(runtime().gConnection));
    setComboText(CmbAccName, text);
}

void frmAccountMaster::FillCityList()
{
    const QString text = CmbCity->currentText();
    CmbCity->clear();
    CmbCity->addItems(Cities::names(runtime().gConnection));
    setComboText(CmbCity, text);
}

QWidget* frmAccountMaster::firstEmptyRequired() const
{
    // The widgets stand in tab order, so the first gap is the one reported, and blanks alone count
    // as empty. The result may be a disabled box, such as the group during Edit; callers therefore
    // test isEnabled() before moving the focus, but stop either way.
    for (QWidget* w : {static_cast<QWidget*>(TxtGroupCode), static_cast<QWidget*>(CmbGroupName),
                       static_cast<QWidget*>(TxtAccNo), static_cast<QWidget*>(CmbAccName)})
        if (controlText(w).trimmed().isEmpty())
            return w;
    return nullptr;
}

AccountRecord frmAccountMaster::record() const
{
    Database& db = runtime().gConnection;
    AccountRecord a;
    a.companyId = runtime().gCompanyId;
    a.groupCode = codeFromText(TxtGroupCode->text()).value_or(0);
    a.groupName = CmbGroupName->currentText();
    a.code = codeFromText(TxtAccNo->text()).value_or(0);
    a.name = CmbAccName->currentText();
    // The box holds an amount without its side, so the side and the group go along to produce the
    // signed balance.
    a.openingBalance = LedgerAccounts::signedOpeningBalance(db, TxtOpBal->text(), CmbOpBal->currentText(),
                                                            CmbGroupName->currentText());
    // This suits a new account, which has no movements yet. For an existing one CmdEdit_Click
    // replaces the value with m_foundClosing before saving.
    a.closingBalance = a.openingBalance;
    a.openingSide = CmbOpBal->currentText();
    a.closingSide = CmbClBal->currentText();
    a.baseGroup = CmbBaseGroup->currentText();
    a.statement = CmbStatement->currentText();
    a.location = CmbLocation->currentText();
    a.address = TxtAddress->text();
    a.city = CmbCity->currentText();
    a.mobile = TxtMobile->text();
    a.vatTinNo = TxtVatNo->text();
    a.cstTinNo = TxtCstNo->text();
    a.foodRegNo = TxtFoodRegNo->text();
    a.custType = cmbCustType->currentText();
    return a;
}

void frmAccountMaster::applyPartyRule()
{
    if (isPartyBaseGroup(CmbBaseGroup->currentText())) {
        Frame2->show();
        return;
    }
    Frame2->hide();
    for (QLineEdit* e : {TxtAddress, TxtMobile, TxtVatNo, TxtCstNo, TxtFoodRegNo})
        e->clear();
    setComboText(CmbCity, QString());
}

void frmAccountMaster::fill(const AccountRecord& a)
{
    TxtGroupCode->setText(QString::number(a.groupCode));
    setComboText(CmbGroupName, a.groupName);
    setComboText(CmbBaseGroup, a.baseGroup);
    // This reads the base group, so it has to follow the line above, and it may empty the party
    // boxes, so it has to come before they are filled from the record below.
    applyPartyRule();
    setComboText(CmbStatement, a.statement);
    setComboText(CmbLocation, a.location);
    TxtAccNo->setText(QString::number(a.code));
    setComboText(CmbAccName, a.name);
    TxtOpBal->setText(plainAmount(a.openingBalance));
    TxtClBal->setText(plainAmount(a.closingBalance));
    // The recalled account is noted as it was stored. The closing balance keeps its sign here,
    // whereas the box shows -500 as "500", so Edit can write back the exact value instead of the
    // displayed one.
    m_foundCode = a.code;
    m_foundName = a.name;
    m_foundClosing = a.closingBalance;
    setComboText(CmbOpBal, a.openingSide);
    setComboText(CmbClBal, a.closingSide);
    TxtAddress->setText(a.address);
    setComboText(CmbCity, a.city);
    TxtMobile->setText(a.mobile);
    TxtVatNo->setText(a.vatTinNo);
    TxtCstNo->setText(a.cstTinNo);
    TxtFoodRegNo->setText(a.foodRegNo);
    setComboText(cmbCustType, a.custType);
}

void frmAccountMaster::showGuidance(const QVariant& text)
{
    // A null value reads as an empty string, so a group without guidance hides the label instead
    // of leaving the previous group's text in view.
    const QString t = text.toString();
    Label10->setText(t);
    Label10->setVisible(!t.isEmpty());
}

bool frmAccountMaster::shownAccountIsFound()
{
    // If 12 was recalled but the box now reads 15, the codes differ: the lookup runs for 15 and
    // this press ends without saving or deleting. The user sees the account first, and a further
    // press acts on it.
    const auto code = codeFromText(TxtAccNo->text());
    if (m_foundCode && code && *code == *m_foundCode)
        return true;
    TxtAccNo_LostFocus();
    TxtAccNo->setFocus();
    return false;
}

void frmAccountMaster::CmdNew_Click()
{
    flushLeave();
    // start answers true for the press that begins the mode; a press made while already adding
    // passes on to the checks and the save.
    if (modes().start(MasterModes::Mode::Add)) {
        AddButtonOFF();
        ClearAccountFields();
        // The number comes after the clearing, which would empty its box again.
        GenerateNewNo();
        // Clearing has emptied the hidden group boxes but kept the group code. Leaving this field
        // looks the group up again and refills them.
        TxtGroupCode->setFocus();
        return;
    }
    if (!adding())
        return;
    if (QWidget* empty = firstEmptyRequired()) {
        if (empty->isEnabled())
            empty->setFocus();
        return;
    }
    try {
        // Only Saved empties the fields and ends the mode. After a refusal or a database error the
        // entry stays as typed, so the user can correct it and press again.
        switch (LedgerAccounts::addAccount(runtime().gConnection, record())) {
        case LedgerAccounts::Result::Saved:
            ClearAccountFields();
            AllButtonON();
            FillAccountNameList();
            FillCityList();
            Label10->hide();
            break;
        case LedgerAccounts::Result::CodeTaken:
            MessageService::plain(QStringLiteral("Account No already exist"), kAccountNo, this);
            TxtAccNo->setFocus();
            break;
        case LedgerAccounts::Result::CodeOutOfRange:
            MessageService::plain(numbers::codeLimitMessage("An account number"), kAccountNo, this);
            TxtAccNo->setFocus();
            break;
        case LedgerAccounts::Result::NameTaken:
            MessageService::plain(QStringLiteral("Account Name already exist"), kAccountName, this);
            CmbAccName->setFocus();
            break;
        default:
            break;
        }
    } catch (const DbError& e) {
        MessageService::plain(QString::fromUtf8(e.what()), windowTitle(), this);
    }
}

void frmAccountMaster::CmdEdit_Click()
{
    flushLeave();
    if (modes().start(MasterModes::Mode::Modify)) {
        EditButtonOFF();
        // An account keeps its group.
        TxtGroupCode->setEnabled(false);
        CmbGroupName->setEnabled(false);
        TxtAccNo->setFocus();
        return;
    }
    if (!modifying())
        return;
    if (QWidget* empty = firstEmptyRequired()) {
        if (empty->isEnabled())
            empty->setFocus();
        return;
    }
    if (!shownAccountIsFound())
        return;
    AccountRecord a = record();
    // record() has put the opening balance here, which would wipe out the effect of the account's
    // journal entries on the stored balance.
    a.closingBalance = m_foundClosing;
    try {
        switch (LedgerAccounts::modifyAccount(runtime().gConnection, a)) {
        case LedgerAccounts::Result::Saved:
            ClearAccountFields();
            AllButtonON();
            FillAccountNameList();
            FillCityList();
            break;
        case LedgerAccounts::Result::NotFound:
            MessageService::plain(kNotAvailable, kAccountNo, this);
            break;
        case LedgerAccounts::Result::NameTaken:
            MessageService::plain(QStringLiteral("Account Name already exist"), kAccountName, this);
            CmbAccName->setFocus();
            break;
        default:
            break;
        }
    } catch (const DbError& e) {
        MessageService::plain(QString::fromUtf8(e.what()), windowTitle(), this);
    }
}

void frmAccountMaster::CmdDelete_Click()
{
    flushLeave();
    if (modes().start(MasterModes::Mode::Delete)) {
        DeleteButtonOFF();
        TxtGroupCode->setEnabled(false);
        CmbGroupName->setEnabled(false);
        TxtAccNo->setFocus();
        return;
    }
    if (!deleting())
        return;
    // Deletion needs just the number, so the other required fields are not checked.
    if (TxtAccNo->text().trimmed().isEmpty()) {
        if (TxtAccNo->isEnabled())
            TxtAccNo->setFocus();
        return;
    }
    if (!shownAccountIsFound())
        return;
    try {
        // The code is present because shownAccountIsFound has just returned true, and it is the
        // recalled account that is deleted.
        switch (LedgerAccounts::deleteAccount(runtime().gConnection, *m_foundCode)) {
        case LedgerAccounts::Result::InJournal:
            MessageService::plain(QStringLiteral("It's reference is another form, You can not delete this Account"),
                                  QStringLiteral("Deleting..."), this);
            return;
        case LedgerAccounts::Result::NotFound:
            MessageService::plain(kNotAvailable, kAccountNo, this);
            ClearAccountFields();
            return;
        case LedgerAccounts::Result::Essential:
            MessageService::plain(QStringLiteral("You can not delete this Account"),
                                  QStringLiteral("Essential Account..."), this);
            break;
        default:
            break;
        }
    } catch (const DbError& e) {
        MessageService::plain(QString::fromUtf8(e.what()), windowTitle(), this);
        return;
    }
    // A deletion ends here, and so does the refusal of an essential account: both close the mode.
    // An account used in the journal, one not found and a database error have returned above and
    // stay in Delete mode.
    ClearAccountFields();
    AllButtonON();
    FillGroupNameList();
    FillAccountNameList();
    FillCityList();
}

void frmAccountMaster::CmdCancel_Click()
{
    // Pending leave handlers go first; run later, they would look up or refuse fields that have
    // just been emptied.
    dropLeave();
    ClearAccountFields();
    AllButtonON();
    CmdNew->setFocus();
    Label10->hide();
}

void frmAccountMaster::CmdExit_Click()
{
    dropLeave();
    reject();
}

void frmAccountMaster::TxtGroupCode_LostFocus()
{
    // Edit and Delete shut the group fields, so a group is looked up for new accounts alone.
    if (!adding())
        return;
    std::optional<qint64> code = codeFromText(TxtGroupCode->text());
    if (!code) {
        TxtGroupCode->setText(QStringLiteral("0"));
        code = 0;
    }
    const auto group = AccountGroups::byCode(runtime().gConnection, *code);
    if (!group) {
        for (QComboBox* c : {CmbGroupName, CmbBaseGroup, CmbStatement, CmbLocation})
            setComboText(c, QString());
        return;
    }
    setComboText(CmbGroupName, group->name);
    setComboText(CmbBaseGroup, group->baseGroup);
    setComboText(CmbStatement, group->statement);
    setComboText(CmbLocation, group->location);
    // The group's usual side is a default for both balances; the user can still change it. The
    // nominal and party rules are applied when the group name, next in tab order, is left.
    setComboText(CmbOpBal, group->crDr);
    setComboText(CmbClBal, group->crDr);
    showGuidance(group->guideLineEnglish);
}

void frmAccountMaster::CmbGroupName_LostFocus()
{
    if (!adding())
        return;
    const QString name = CmbGroupName->currentText();
    if (name.trimmed().isEmpty()) {
        focusBack(CmbGroupName);
        return;
    }
    // For "Indirect Income" both amounts become 0 and their boxes shut; choosing another kind of
    // group afterwards opens them again, though the zeros remain.
    const bool nominal = isNominalGroup(name);
    if (nominal) {
        TxtOpBal->setText(QStringLiteral("0"));
        TxtClBal->setText(QStringLiteral("0"));
    }
    TxtOpBal->setEnabled(!nominal);
    TxtClBal->setEnabled(!nominal);
    const auto group = AccountGroups::byName(runtime().gConnection, name);
    if (!group) {
        // An unknown name leaves the code empty, and firstEmptyRequired then stops the save at
        // that box.
        TxtGroupCode->clear();
        for (QComboBox* c : {CmbBaseGroup, CmbStatement, CmbLocation})
            setComboText(c, QString());
        Label10->clear();
    } else {
        TxtGroupCode->setText(QString::number(group->code));
        setComboText(CmbBaseGroup, group->baseGroup);
        setComboText(CmbStatement, group->statement);
        setComboText(CmbLocation, group->location);
        setComboText(CmbOpBal, group->crDr);
        setComboText(CmbClBal, group->crDr);
        showGuidance(group->guideLineEnglish);
    }
    // The base group has just been set or emptied above, so this test has to come last. Hiding the
    // panel also empties its boxes, otherwise details typed for a party would be saved with an
    // account that is none.
    if (isPartyBaseGroup(CmbBaseGroup->currentText())) {
        Frame2->show();
    } else {
        Frame2->hide();
        for (QLineEdit* e : {TxtAddress, TxtMobile, TxtVatNo, TxtCstNo, TxtFoodRegNo})
            e->clear();
        setComboText(CmbCity, QString());
        setComboText(cmbCustType, QString());
    }
}

void frmAccountMaster::TxtAccNo_LostFocus()
{
    if (!searching() && !adding())
        return;
    std::optional<qint64> code = codeFromText(TxtAccNo->text());
    if (!code) {
        TxtAccNo->setText(QStringLiteral("0"));
        code = 0;
    }
    Database& db = runtime().gConnection;
    // The update comes before the read, so that the account fetched next carries its result.
    UpdateAccountClosingBalance(db, *code);
    const auto account = LedgerAccounts::byCode(db, *code);
    if (searching()) {
        if (account) {
            fill(*account);
        } else if (*code > 0) {
            // Code 0, which also stands for text that is no number, gets no message and leaves the
            // fields alone, so passing through an unused box does not interrupt the user.
            MessageService::plain(kNotAvailable, kAccountNo, this);
            ClearAccountFields();
        }
        return;
    }
    // While adding, a number already in use is refused. Its box is emptied too, so the save cannot
    // go through until another number is given.
    if (account) {
        MessageService::plain(QStringLiteral("Account No already exist"), kAccountNo, this);
        for (QComboBox* c : {CmbBaseGroup, CmbStatement, CmbLocation, CmbAccName, CmbOpBal, CmbClBal})
            setComboText(c, QString());
        for (QLineEdit* e : {TxtAccNo, TxtOpBal, TxtClBal})
            e->clear();
    }
}

void frmAccountMaster::CmbAccName_LostFocus()
{
    if (!searching() && !adding())
        return;
    const QString name = CmbAccName->currentText();
    if (name.trimmed().isEmpty()) {
        focusBack(CmbAccName);
        return;
    }
    Database& db = runtime().gConnection;
    const auto account = LedgerAccounts::byName(db, name);
    // With account 12 recalled, a free name leaves m_foundCode at 12, and Edit then stores the new
    // name under 12. The name of another account replaces the whole screen with that account.
    if (searching()) {
        // A name no account has is the new name of the account shown.
        if (!account)
            return;
        TxtAccNo->setText(QString::number(account->code));
        UpdateAccountClosingBalance(db, account->code);
        // The record found by name was read before the update, so it is fetched again by code to
        // show the new closing balance.
        if (const auto fresh = LedgerAccounts::byCode(db, account->code))
            fill(*fresh);
        return;
    }
    if (account) {
        MessageService::plain(QStringLiteral("Account Name already exist"), kAccountName, this);
        for (QComboBox* c : {CmbBaseGroup, CmbStatement, CmbLocation, CmbAccName})
            setComboText(c, QString());
        TxtOpBal->setText(QStringLiteral("0"));
        TxtClBal->setText(QStringLiteral("0"));
        focusBack(CmbAccName);
    }
}

void frmAccountMaster::TxtOpBal_LostFocus()
{
    zeroUnlessNumber(TxtOpBal);
    // A new account's closing balance follows its opening one: -250 typed there shows as 250 here.
    // In the other modes the closing balance is left alone.
    if (adding())
        TxtClBal->setText(plainAmount(numbers::val(TxtOpBal->text())));
}

void frmAccountMaster::CmbOpBal_LostFocus()
{
    if (!isSide(CmbOpBal->currentText())) {
        focusBack(CmbOpBal);
        return;
    }
    // The closing side follows the opening side just for a new account in a group that exists.
    if (adding() && AccountGroups::byName(runtime().gConnection, CmbGroupName->currentText()))
        setComboText(CmbClBal, CmbOpBal->currentText());
}

void frmAccountMaster::TxtClBal_LostFocus()
{
    zeroUnlessNumber(TxtClBal);
}

void frmAccountMaster::CmbClBal_LostFocus()
{
    if (!isSide(CmbClBal->currentText()))
        focusBack(CmbClBal);
}

void frmAccountMaster::TxtMobile_LostFocus()
{
    zeroUnlessNumber(TxtMobile);
}

void frmAccountMaster::CmbCity_LostFocus()
{
    Database& db = runtime().gConnection;
    const QString city = CmbCity->currentText().trimmed();
    // An empty city is allowed, and surrounding blanks do not make a known city new.
    if (city.isEmpty() || Cities::exists(db, city))
        return;
    if (!MessageService::plainAsk(QStringLiteral("This City Name does not exist, Do you want to add new City"),
                                  QStringLiteral("City Name"), this)) {
        setComboText(CmbCity, QString());
        return;
    }
    // The city is stored at once, apart from the account: Cancel empties the boxes but does not
    // take it back.
    Cities::add(db, runtime().gCompanyId, city);
    CmbCity->addItem(city);
    setComboText(CmbCity, city);
}

bool frmAccountMaster::Form_KeyDown(QKeyEvent* e)
{
    if (AccountsForm::Form_KeyDown(e))
        return true;
    // These keys would change the choice of a combo box even with a read-only edit line. Returning
    // true reports them as handled; the remaining keys pass on as usual.
    if (m_closingLocked && CmbClBal->hasFocus()) {
        switch (e->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_F4:
            return true; // the shown closing side is not chosen here
        default:
            break;
        }
    }
    return false;
}

// Returns the code of the account that bears the typed name once the screen has closed. The result
// is empty when the name is blank, the right is lacking, the question is declined or the name
// still has no account.
std::optional<qint64> addAccountOnTheFly(const QString& typedName, QWidget* parent, bool ask)
{
    const QString name = typedName.trimmed();
    if (name.isEmpty())
        return std::nullopt;
    // Adding an account is the masters' work: the same right as the menu's way in.
    if (!MenuModel(MenuConditions::fromRunTime()).admit(MenuRight::Master).allowed)
        return std::nullopt;
    if (ask && !MessageService::plainAsk(
                   QStringLiteral("This Account Name does not exist, Do you want to add new Account Name"),
                   QStringLiteral("Account Name"), parent))
        return std::nullopt;
    {
        frmAccountMaster screen(parent);
        // These calls take the place of the first press of New, so the user's first press already
        // saves. CmdNew_Click is not used, as its clearing step belongs to a screen that may still
        // hold an earlier entry.
        screen.AddButtonOFF();
        screen.GenerateNewNo();
        screen.CmdNew->setText(kSave);
        screen.CmbAccName->setEditText(name);
        screen.TxtGroupCode->setFocus();
        screen.showModal();
    }
    // The screen closes through reject() even after a save, so its dialog result cannot tell what
    // happened. Looking up the name can, but an account saved under a different name than the one
    // typed yields no code.
    if (const auto account = LedgerAccounts::byName(runtime().gConnection, name))
        return account->code;
    return std::nullopt;
}

} // namespace kovrel
