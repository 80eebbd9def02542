#include "members/screens/frmMembers.h"
#include "platform/ui/EditableList.h"

#include "core/Numbers.h"
#include "core/screens/RunTimeState.h"
#include "core/screens/ScreenRegistry.h"
#include "core/screens/SharedRoutines.h"
#include "members/MemberTotals.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Controls.h"
#include "platform/ui/EditableList.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/TextLengths.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

namespace kovrel {

namespace {

using namespace captions;

const QString kDeleteNow = QStringLiteral("&KaoDa");
const QString kModify = QStringLiteral("ba&dla");

const QString kTitleIdle = QStringLiteral(" ]%padkacao maasTr");
const QString kTitleAdd = QStringLiteral(" ]%padkacao maasTr navaIna roka^D-");
const QString kTitleModify = QStringLiteral(" ]%padkacao maasTr roka^D-maQyao badla");
const QString kTitleDelete = QStringLiteral(" ]%padkacao maasTr roka^D- KaoDNao");

const QString kNumberExists = QStringLiteral("yaa maombar naMbarcao roka^D- Agaaodrca Aaho");
const QString kNumberMissing = QStringLiteral("yaa maombar naMbarcao roka^D- ]plabQa naahI");
const QString kTypeNumber = QStringLiteral("maombar naMbar vyavaisqat Ta[-p kra");
const QString kTypeName = QStringLiteral("maombarcao naaMva vyavaisqat Ta[-p kra");
const QString kNameExists = QStringLiteral("yaa naavaacao roka^D- Agaaodrca Aaho");
const QString kAskCity = QStringLiteral("navaIna Sahr A^D kravao ka \u00c6");
const QString kAskBank = QStringLiteral("navaIna ba\u00d0k A^D kravaI ka \u00c6");
const QString kAskModify = QStringLiteral("roka^D- na@kI badlaayacao ka \u00c6");
const QString kAskDelete =
    QStringLiteral("maombarcaI sava- maaihtI KaoDlaI jaa[-la\u00b8 roka^D- na@kI KaoDayacao ka \u00c6");

const QString kGuideAnimal = QStringLiteral("1 \u00b9 gaaya    2 \u00b9 mhOsa    3 \u00b9 daonhI");
const QString kGuidePayment = QStringLiteral("1 \u00b9 raoK    2 \u00b9 ba^nk");
const QString kGuideSide = QStringLiteral("1 \u00b9 doNao  2 \u00b9 yaoNao");

constexpr long kFieldColour = 13485236;
constexpr long kBankListColour = 13221807;

QLineEdit* textBox(int maxLength = 0)
{
    auto* e = new QLineEdit;
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    useLatinFont(e);
    return e;
}

QLineEdit* choiceBox(int maxLength)
{
    auto* e = textBox(maxLength);
    e->setReadOnly(true);
    useMarathiFont(e);
    return e;
}

QLineEdit* numberBox(const QString& text)
{
    auto* e = textBox();
    e->setAlignment(Qt::AlignRight);
    e->setText(text);
    return e;
}

QComboBox* listBox(bool marathi)
{
    auto* c = new QComboBox;
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    if (marathi)
        useMarathiFont(c);
    else
        useLatinFont(c);
    return c;
}

QPushButton* button(const QString& text)
{
    auto* b = new QPushButton(text);
    useMarathiFont(b);
    return b;
}

// The bank boxes switch between typing in English and in the Marathi layout; what they hold is kept with
// the font it was typed in: the box's font at the last key that changed the text, or the font it was
// shown in.
void noteTypedFont(QWidget* w)
{
    w->setProperty("kovrelTypedMarathi", w->property("kovrelMarathi").toBool());
}

void setTypedFont(QWidget* w, bool marathi)
{
    if (marathi)
        useMarathiFont(w);
    else
        useLatinFont(w);
    noteTypedFont(w);
}

bool typedMarathi(const QWidget* w)
{
    return w->property("kovrelTypedMarathi").toBool();
}

double storedValue(const QSqlRecord& r, const char* column)
{
    return r.value(QLatin1String(column)).toDouble();
}

QString shownText(const QSqlRecord& r, const char* column, const QString& whenNull = {})
{
    const QVariant v = r.value(QLatin1String(column));
    return v.isNull() ? whenNull : v.toString();
}

QString formatted(const QSqlRecord& r, const char* column, int decimals, bool absolute = false)
{
    const QVariant v = r.value(QLatin1String(column));
    if (v.isNull())
        return QStringLiteral("0");
    const double d = v.toDouble();
    return numbers::format(absolute ? std::fabs(d) : d, decimals);
}

// Keys a field takes: printable characters in allowed, plus Backspace when backspace is true.
bool dropKey(const QKeyEvent* e, const QString& allowed, bool backspace)
{
    if (e->key() == Qt::Key_Backspace)
        return !backspace;
    const QString t = e->text();
    if (t.size() != 1 || !t[0].isPrint())
        return false;
    return !allowed.contains(t[0]);
}

} // namespace

frmMembers::frmMembers(QWidget* parent) : Form(parent)
{
    setCaption(kTitleIdle.trimmed());
    cmdAdd = button(kNew);
    cmdDel = button(kDelete);
    cmdMod = button(kModify);
    txtMemberNo = textBox(4);
    ComboMemberName = listBox(true);
    TxtAddress = textBox(10);
    ComboCity = listBox(true);
    txtAnimal = choiceBox(10);
    txtPaymentType = choiceBox(10);
    txtOpeningBalance = numberBox(QStringLiteral("0.00"));
    txtOpeningDorC = choiceBox(10);
    txtOpeningDorC->setText(membertotals::Payable);
    txtClosingBalance = numberBox(QStringLiteral("0.00"));
    txtClosingBalance->setReadOnly(true);
    txtClosingDorC = choiceBox(10);
    txtClosingDorC->setText(membertotals::Payable);
    ComboBankName = listBox(false);
    txtBankAccountNo = textBox(20);
    cmbBranchName = listBox(false);
    txtRTGS = textBox(20);
    useMarathiFont(txtRTGS);
    cmbPayTo = listBox(false);
    txtIFSC = textBox(20);
    txtCowOpeningThev = numberBox(QStringLiteral("0.00"));
    txtBuffOpeningThev = numberBox(QStringLiteral("0.00"));
    txtCowClosingThev = numberBox(QStringLiteral("0.00"));
    txtBuffClosingThev = numberBox(QStringLiteral("0.00"));
    txtCowOpeningLits = numberBox(QStringLiteral("0.000"));
    txtBuffOpeningLits = numberBox(QStringLiteral("0.000"));
    txtCowClosingLits = numberBox(QStringLiteral("0.000"));
    txtBuffClosingLits = numberBox(QStringLiteral("0.000"));
    txtFixFatCow = numberBox(QStringLiteral("0.00"));
    txtFixFatBuff = numberBox(QStringLiteral("0.00"));
    txtFixSnfCow = numberBox(QStringLiteral("0.00"));
    txtFixSnfBuff = numberBox(QStringLiteral("0.00"));
    txtOpeningUchal = numberBox(QStringLiteral("0.00"));
    txtClosingUchal = numberBox(QStringLiteral("0.00"));
    cmbMemberType = listBox(true);
    cmbMemberType->addItems({members::Producer, members::ProducerAndCustomer});
    cmbFixTransport = listBox(true);
    for (QComboBox* c : {ComboMemberName, ComboCity, ComboBankName, cmbBranchName, cmbPayTo})
        limitLength(c, textlength::kName);
    cmbFixTransport->addItems({members::Yes, members::No});
    CmdCancel = button(QStringLiteral("&r_"));
    cmdExit = button(QStringLiteral("&baahor"));
    Command1 = button(QStringLiteral("ba^nk tpSaIla marazIt"));
    lblFormTitle = marathiCaption(kTitleIdle);
    lblCompanyTitle = marathiCaption(QString());
    lblAcYear = new QLabel(this);
    lblAcYear->hide();
    lblGuide = marathiCaption(QString());
    lblGuide->hide();
    lblBankName = new QLabel(QStringLiteral("Bank Name"));
    lblBankAccountNo = new QLabel(QStringLiteral("A/c No."));
    lblBranchName = new QLabel(QStringLiteral("Branch"));
    lblPayTo = new QLabel(QStringLiteral("Pay To"));
    lblRtgs = new QLabel(QStringLiteral("RTGS"));
    lblIfscCode = new QLabel(QStringLiteral("IFSC Code"));
    lblFixSnf = marathiCaption(QStringLiteral("isqar esaenaf"));

    auto* g = new QGridLayout;
    int row = 0;
    g->addWidget(marathiCaption(QStringLiteral("maombar naMbar")), row, 0);
    g->addWidget(txtMemberNo, row, 1);
    g->addWidget(marathiCaption(QStringLiteral("maombarcao naaMva")), row, 2);
    g->addWidget(ComboMemberName, row++, 3, 1, 3);
    g->addWidget(marathiCaption(QStringLiteral("maaobaa[-la naM.")), row, 0);
    g->addWidget(TxtAddress, row, 1);
    g->addWidget(marathiCaption(QStringLiteral("10 AMkI")), row, 2);
    g->addWidget(marathiCaption(QStringLiteral("saoMTr")), row, 3);
    g->addWidget(ComboCity, row++, 4, 1, 2);
    g->addWidget(marathiCaption(QStringLiteral(" dUQa \u00b3gaaya\u00c0mhOsa\u00c0daonhI\u00b4")), row, 0);
    g->addWidget(txtAnimal, row, 1);
    g->addWidget(marathiCaption(QStringLiteral("pomaonT p`kar")), row, 2);
    g->addWidget(txtPaymentType, row++, 3);
    g->addWidget(marathiCaption(QStringLiteral("sau\u00c9vaatIcaI iSallak")), row, 0);
    g->addWidget(txtOpeningBalance, row, 1);
    g->addWidget(txtOpeningDorC, row, 2);
    g->addWidget(marathiCaption(QStringLiteral("AMitma iSallak")), row, 3);
    g->addWidget(txtClosingBalance, row, 4);
    g->addWidget(txtClosingDorC, row++, 5);
    g->addWidget(lblBankName, row, 0);
    g->addWidget(ComboBankName, row, 1, 1, 2);
    g->addWidget(lblBankAccountNo, row, 3);
    g->addWidget(txtBankAccountNo, row++, 4, 1, 2);
    g->addWidget(lblBranchName, row, 0);
    g->addWidget(cmbBranchName, row, 1, 1, 2);
    g->addWidget(lblRtgs, row, 3);
    g->addWidget(txtRTGS, row++, 4, 1, 2);
    g->addWidget(lblPayTo, row, 0);
    g->addWidget(cmbPayTo, row, 1, 1, 2);
    g->addWidget(lblIfscCode, row, 3);
    g->addWidget(txtIFSC, row, 4);
    g->addWidget(Command1, row++, 5);
    g->addWidget(marathiCaption(QStringLiteral("gaaya")), row, 1);
    g->addWidget(marathiCaption(QStringLiteral("mhOsa")), row++, 2);
    g->addWidget(marathiCaption(QStringLiteral("sau\u00c9vaatIcao ilaTsa-")), row, 0);
    g->addWidget(txtCowOpeningLits, row, 1);
    g->addWidget(txtBuffOpeningLits, row++, 2);
    g->addWidget(marathiCaption(QStringLiteral("saQyaacao ilaTsa-")), row, 0);
    g->addWidget(txtCowClosingLits, row, 1);
    g->addWidget(txtBuffClosingLits, row++, 2);
    g->addWidget(lblFixSnf, row, 0);
    g->addWidget(txtFixSnfCow, row, 1);
    g->addWidget(txtFixSnfBuff, row++, 2);
    QLabel* lblMemberType = marathiCaption(QStringLiteral("p`kar"));
    QLabel* lblFixTransport = marathiCaption(QStringLiteral("isqar vaahtuk "));
    g->addWidget(lblMemberType, row, 0);
    g->addWidget(cmbMemberType, row, 1, 1, 2);
    g->addWidget(lblFixTransport, row, 3);
    g->addWidget(cmbFixTransport, row++, 4, 1, 2);
    // Kept and written with the member, never shown.
    for (QLineEdit* hidden : {txtCowOpeningThev, txtBuffOpeningThev, txtCowClosingThev, txtBuffClosingThev,
                              txtFixFatCow, txtFixFatBuff, txtOpeningUchal, txtClosingUchal}) {
        hidden->setParent(this);
        hidden->hide();
    }

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdAdd, cmdDel, cmdMod, CmdCancel, cmdExit})
        buttons->addWidget(b);
    // Leaving a field for Cancel or Exit checks nothing.
    setLeaveExempt({CmdCancel, cmdExit});
    auto* main = new QVBoxLayout(this);
    main->addWidget(lblCompanyTitle);
    main->addWidget(lblFormTitle);
    main->addLayout(g);
    main->addWidget(lblGuide);
    main->addLayout(buttons);

    m_previousEdition = previousEditionForms();
    m_bankGroup = {lblBankName, ComboBankName, lblBankAccountNo, txtBankAccountNo, lblBranchName, cmbBranchName,
                   lblPayTo,    cmbPayTo,      lblRtgs,          txtRTGS,          lblIfscCode,   txtIFSC};
    if (m_previousEdition) {
        // The older register has none of these fields: they stay hidden and out of the way.
        const QList<QWidget*> absent = {lblMemberType, cmbMemberType, lblFixTransport, cmbFixTransport,
                                        lblBranchName, cmbBranchName, lblPayTo,        cmbPayTo,
                                        lblRtgs,       txtRTGS,       lblIfscCode,     txtIFSC,
                                        lblFixSnf,     txtFixSnfCow,  txtFixSnfBuff,   Command1};
        for (QWidget* w : absent) {
            w->hide();
            m_bankGroup.removeAll(w);
        }
    }
    m_memberFields = {txtMemberNo,        ComboMemberName,    TxtAddress,       ComboCity,         txtAnimal,
                      txtPaymentType,     ComboBankName,      txtBankAccountNo, txtOpeningBalance, txtOpeningDorC,
                      txtCowOpeningLits,  txtBuffOpeningLits, txtOpeningUchal,  txtClosingUchal,   txtCowOpeningThev,
                      txtBuffOpeningThev, txtFixFatCow,       txtFixFatBuff,    txtFixSnfCow,      txtFixSnfBuff,
                      cmbBranchName,      cmbPayTo,           txtRTGS,          txtIFSC,           cmbMemberType,
                      cmbFixTransport};

    const QList<QWidget*> order = {cmdAdd,
                                   cmdDel,
                                   cmdMod,
                                   txtMemberNo,
                                   ComboMemberName,
                                   TxtAddress,
                                   ComboCity,
                                   txtAnimal,
                                   txtPaymentType,
                                   txtOpeningBalance,
                                   txtOpeningDorC,
                                   txtClosingBalance,
                                   txtClosingDorC,
                                   ComboBankName,
                                   txtBankAccountNo,
                                   cmbBranchName,
                                   txtRTGS,
                                   cmbPayTo,
                                   txtIFSC,
                                   txtCowOpeningThev,
                                   txtBuffOpeningThev,
                                   txtCowClosingThev,
                                   txtBuffClosingThev,
                                   txtCowOpeningLits,
                                   txtBuffOpeningLits,
                                   txtCowClosingLits,
                                   txtBuffClosingLits,
                                   txtFixFatCow,
                                   txtFixFatBuff,
                                   txtFixSnfCow,
                                   txtFixSnfBuff,
                                   txtOpeningUchal,
                                   txtClosingUchal,
                                   cmbMemberType,
                                   cmbFixTransport,
                                   CmdCancel,
                                   cmdExit,
                                   Command1};
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    for (QWidget* w : order)
        setFocusColours(w, vbColour(w == ComboBankName ? kBankListColour : kFieldColour), vbColour(kFocusColour));

    on(cmdAdd, &QPushButton::clicked, &frmMembers::cmdAdd_Click);
    on(cmdMod, &QPushButton::clicked, &frmMembers::cmdMod_Click);
    on(cmdDel, &QPushButton::clicked, &frmMembers::cmdDel_Click);
    on(CmdCancel, &QPushButton::clicked, &frmMembers::CmdCancel_Click);
    on(cmdExit, &QPushButton::clicked, [this] {
        m_closing = true;
        reject();
    });
    on(Command1, &QPushButton::clicked, [this] {
        m_bankMarathi = true;
        useMarathiFont(ComboBankName);
        useMarathiFont(cmbBranchName);
    });
    for (QComboBox* c : {ComboBankName, cmbBranchName, cmbPayTo}) {
        on(c->lineEdit(), &QLineEdit::textEdited, [c] { noteTypedFont(c); });
        on(c, &QComboBox::activated, [c] { noteTypedFont(c); });
    }
    on(txtIFSC, &QLineEdit::textEdited, [this] { noteTypedFont(txtIFSC); });
    // An emptied pay-to is typed afresh, in English.
    on(cmbPayTo, &QComboBox::editTextChanged, [this](const QString& text) {
        if (text.isEmpty())
            setTypedFont(cmbPayTo, false);
    });
    for (QComboBox* c :
         {ComboMemberName, ComboCity, ComboBankName, cmbBranchName, cmbPayTo, cmbMemberType, cmbFixTransport})
        on(c, &QComboBox::activated, [c](int i) { c->setEditText(c->itemText(i)); });

    m_ready = true;
    Form_Load();
}

void frmMembers::Form_Load()
{
    RunTimeState& rt = runtime();
    const bool ps = rt.gEditionCode == QLatin1String("PS");
    FillComboFromTable(ComboCity, QStringLiteral("CityMaster"), QStringLiteral("CityName"),
                       QStringLiteral("WHERE CompanyID = ? ORDER BY CityName"), {rt.gCompanyId});
    SetButtonsIdle();
    DisableMemberFields();
    ShowCompanyTitle();
    FillComboFromTable(ComboBankName, QStringLiteral("BankMaster"), QStringLiteral("BankName"),
                       QStringLiteral("WHERE CompanyId = ? ORDER BY BankName"), {rt.gCompanyId});
    FillComboDistinct(cmbBranchName, QStringLiteral("MembersMaster"), QStringLiteral("BranchName"),
                      QStringLiteral("WHERE trim(BranchName) <> ? ORDER BY BranchName"), {QString()});
    txtPaymentType->setText(members::Cash);
    cmbMemberType->setEditText(members::ProducerAndCustomer);
    cmbFixTransport->setEditText(members::Yes);
    if (rt.gSnfMode == QLatin1String("NOSNF")) {
        txtFixSnfCow->setText(QStringLiteral("0"));
        txtFixSnfBuff->setText(QStringLiteral("0"));
        for (QWidget* w : {static_cast<QWidget*>(txtFixSnfCow), static_cast<QWidget*>(txtFixSnfBuff),
                           static_cast<QWidget*>(lblFixSnf)})
            w->hide();
    }
    showBankGroup(false);
    if (!ps)
        ComboCity->setEnabled(false);
    m_newDefaults = {ComboCity->currentText(), ComboBankName->currentText(), txtPaymentType->text(),
                     cmbMemberType->currentText(), cmbFixTransport->currentText()};
    cmdAdd->setFocus();
}

MasterModes frmMembers::modes() const
{
    return MasterModes({cmdAdd, cmdMod, cmdDel, CmdCancel, cmdExit}, {kNew, kModify, kDelete, kSave, kDeleteNow});
}

bool frmMembers::inAdd() const
{
    return modes().in(MasterModes::Mode::Add);
}

bool frmMembers::inModify() const
{
    return modes().in(MasterModes::Mode::Modify);
}

bool frmMembers::inDelete() const
{
    return modes().in(MasterModes::Mode::Delete);
}

void frmMembers::SetButtonsIdle()
{
    modes().idle();
}

void frmMembers::DisableMemberFields()
{
    for (QWidget* w : m_memberFields)
        w->setEnabled(false);
}

void frmMembers::EnableMemberFields()
{
    for (QWidget* w : m_memberFields)
        w->setEnabled(true);
    for (QWidget* w : {txtOpeningBalance, txtOpeningDorC, txtOpeningUchal, txtClosingUchal})
        w->setEnabled(false);
    ComboCity->setEnabled(runtime().gEditionCode == QLatin1String("PS"));
}

void frmMembers::ClearMemberScreen()
{
    for (QLineEdit* e : {txtMemberNo, TxtAddress, txtAnimal, txtPaymentType, txtBankAccountNo, txtRTGS, txtClosingDorC})
        e->clear();
    ComboMemberName->setEditText(QString());
    ComboBankName->setEditText(QString());
    cmbPayTo->setEditText(QString());
    for (QLineEdit* e : {txtOpeningBalance, txtClosingBalance, txtCowOpeningThev, txtBuffOpeningThev, txtCowClosingThev,
                         txtBuffClosingThev, txtOpeningUchal, txtClosingUchal, txtFixFatCow, txtFixFatBuff,
                         txtFixSnfCow, txtFixSnfBuff})
        e->setText(QStringLiteral("0.00"));
    for (QLineEdit* e : {txtCowOpeningLits, txtBuffOpeningLits, txtCowClosingLits, txtBuffClosingLits})
        e->setText(QStringLiteral("0.000"));
    txtOpeningDorC->setText(membertotals::Payable);
    mStoredCowOpeningLits = mStoredCowClosingLits = mStoredBuffOpeningLits = mStoredBuffClosingLits = 0;
    // A later save must never act on, or rename from, a member shown before the clearing.
    m_shownMemberNo = 0;
    mOldMemberName.clear();
}

void frmMembers::ShowCompanyTitle()
{
    const auto row =
        runtime().gConnection.record(QStringLiteral("SELECT CompanyName, AccountingYear FROM CompanySelected LIMIT 1"));
    lblCompanyTitle->setText(row ? row->value(0).toString() : QString());
    lblAcYear->setText(row ? row->value(1).toString() : QString());
}

void frmMembers::FillMemberNameList()
{
    ComboMemberName->clear();
    const QStringList names = members::memberNames(runtime().gConnection);
    ComboMemberName->addItems(names);
    ComboMemberName->setEditText(!names.isEmpty() && ComboMemberName->isEnabled() ? names.first() : QString());
}

void frmMembers::showBankGroup(bool shown)
{
    for (QWidget* w : m_bankGroup)
        w->setVisible(shown);
}

void frmMembers::showTypedFonts(const members::TextFonts& fonts)
{
    setTypedFont(ComboBankName, fonts.bankName);
    setTypedFont(cmbBranchName, fonts.branchName);
    setTypedFont(cmbPayTo, fonts.payTo);
    setTypedFont(txtIFSC, fonts.ifsc);
}

void frmMembers::FillMemberScreen(const QSqlRecord& r)
{
    txtMemberNo->setText(shownText(r, "MemberNo", QStringLiteral("0")));
    ComboMemberName->setEditText(shownText(r, "MemberName").trimmed());
    mOldMemberName = shownText(r, "MemberName").trimmed();
    mAccountId = r.value(QStringLiteral("AccountId")).toLongLong();
    m_shownMemberNo = r.value(QStringLiteral("MemberNo")).toLongLong();
    TxtAddress->setText(shownText(r, "Address"));
    ComboCity->setEditText(shownText(r, "City"));
    // Outside edition "PS" the closed box holds the first centre, as for a new member; a member saved
    // before any centre existed takes it when modified, so that he can pour.
    if (inModify() && runtime().gEditionCode != QLatin1String("PS") && ComboCity->currentText().trimmed().isEmpty())
        ComboCity->setEditText(m_newDefaults.city);
    txtAnimal->setText(shownText(r, "Animal"));
    txtPaymentType->setText(shownText(r, "PaymentType"));
    cmbMemberType->setEditText(shownText(r, "MemberType", members::ProducerAndCustomer));
    cmbFixTransport->setEditText(shownText(r, "FixTransport", members::Yes));
    ComboBankName->setEditText(shownText(r, "BankName"));
    txtBankAccountNo->setText(shownText(r, "BankAccountNo"));
    cmbBranchName->setEditText(shownText(r, "BranchName"));
    cmbPayTo->setEditText(shownText(r, "PayTo"));
    txtRTGS->setText(shownText(r, "RTGS"));
    txtIFSC->setText(shownText(r, "IFSC"));
    showTypedFonts(
        members::textFonts(runtime().gConnection, r.value(QStringLiteral("CompanyId")).toInt(), m_shownMemberNo));
    txtOpeningBalance->setText(formatted(r, "OpeningBalance", 2, true));
    const QString openingSide = shownText(r, "OpeningDorC");
    if (openingSide == QLatin1String("C") || openingSide == QLatin1String("D"))
        txtOpeningDorC->setText(openingSide == QLatin1String("C") ? membertotals::Payable : membertotals::Receivable);
    txtClosingBalance->setText(formatted(r, "ClosingBalance", 2, true));
    const QString closingSide = shownText(r, "ClosingDorC");
    if (closingSide == QLatin1String("C") || closingSide == QLatin1String("D"))
        txtClosingDorC->setText(closingSide == QLatin1String("C") ? membertotals::Payable : membertotals::Receivable);
    txtCowOpeningThev->setText(formatted(r, "CowOpeningThev", 2));
    txtCowClosingThev->setText(formatted(r, "CowClosingThev", 2));
    txtBuffOpeningThev->setText(formatted(r, "BuffOpeningThev", 2));
    txtBuffClosingThev->setText(formatted(r, "BuffClosingThev", 2));
    txtOpeningUchal->setText(formatted(r, "OpeningUchal", 2));
    txtClosingUchal->setText(formatted(r, "ClosingUchal", 2));
    txtCowOpeningLits->setText(formatted(r, "CowOpeningLits", 3));
    txtCowClosingLits->setText(formatted(r, "CowClosingLits", 3));
    txtBuffOpeningLits->setText(formatted(r, "BuffOpeningLits", 3));
    txtBuffClosingLits->setText(formatted(r, "BuffClosingLits", 3));
    txtFixFatCow->setText(shownText(r, "FixFatCow", QStringLiteral("0")));
    txtFixSnfCow->setText(shownText(r, "FixSnfCow", QStringLiteral("0")));
    txtFixFatBuff->setText(shownText(r, "FixFatBuff", QStringLiteral("0")));
    txtFixSnfBuff->setText(shownText(r, "FixSnfBuff", QStringLiteral("0")));
    mStoredCowOpeningLits = storedValue(r, "CowOpeningLits");
    mStoredCowClosingLits = storedValue(r, "CowClosingLits");
    mStoredBuffOpeningLits = storedValue(r, "BuffOpeningLits");
    mStoredBuffClosingLits = storedValue(r, "BuffClosingLits");

    showBankGroup(shownText(r, "PaymentType") == members::BankPayment);
    if (inDelete())
        for (QWidget* w : {static_cast<QWidget*>(ComboBankName), static_cast<QWidget*>(txtBankAccountNo),
                           static_cast<QWidget*>(cmbBranchName), static_cast<QWidget*>(cmbPayTo),
                           static_cast<QWidget*>(txtRTGS), static_cast<QWidget*>(txtIFSC)})
            w->setEnabled(false);

    CalClosingBalance();
    CalClosingUchal();
    CalClosingThev(QStringLiteral("Buff"));
    CalClosingThev(QStringLiteral("Cow"));
}

void frmMembers::CalClosingBalance()
{
    RunTimeState& rt = runtime();
    const auto b = membertotals::CalClosingBalance(rt.gConnection, rt.gCompanyId,
                                                   numbers::wholeNumber(txtMemberNo->text()), txtOpeningBalance->text(),
                                                   txtOpeningDorC->text());
    txtClosingBalance->setText(b.closingText);
    txtClosingDorC->setText(b.closingWord);
}

void frmMembers::CalClosingUchal()
{
    RunTimeState& rt = runtime();
    const auto p = membertotals::CalClosingUchal(rt.gConnection, rt.gCompanyId,
                                                 numbers::wholeNumber(txtMemberNo->text()), txtOpeningUchal->text());
    txtClosingUchal->setText(numbers::format(p.closing, 2));
}

void frmMembers::CalClosingThev(const QString& kind)
{
    RunTimeState& rt = runtime();
    const bool cow = kind == QLatin1String("Cow");
    QLineEdit* opening = cow ? txtCowOpeningThev : txtBuffOpeningThev;
    QLineEdit* closing = cow ? txtCowClosingThev : txtBuffClosingThev;
    const auto p = membertotals::CalClosingThev(rt.gConnection, rt.gCompanyId,
                                                numbers::wholeNumber(txtMemberNo->text()), kind, opening->text());
    opening->setText(numbers::format(p.opening, 2));
    closing->setText(numbers::format(p.closing, 2));
}

void frmMembers::CalMemberCowLits()
{
    const auto p = membertotals::CalMemberLits(txtCowOpeningLits->text(), mStoredCowOpeningLits, mStoredCowClosingLits);
    txtCowOpeningLits->setText(numbers::format(p.opening, 3));
    txtCowClosingLits->setText(numbers::format(p.closing, 3));
}

void frmMembers::CalMemberBuffLits()
{
    const auto p =
        membertotals::CalMemberLits(txtBuffOpeningLits->text(), mStoredBuffOpeningLits, mStoredBuffClosingLits);
    txtBuffOpeningLits->setText(numbers::format(p.opening, 3));
    txtBuffClosingLits->setText(numbers::format(p.closing, 3));
}

members::MemberEntry frmMembers::entry() const
{
    members::MemberEntry e;
    // A number out of range is kept out of range (-1) for the save to refuse, never cast beyond qint64.
    e.memberNo = numbers::val(txtMemberNo->text()) == 0 ? 0 : numbers::code(txtMemberNo->text()).value_or(-1);
    e.memberName = ComboMemberName->currentText();
    e.address = TxtAddress->text();
    e.city = ComboCity->currentText();
    e.animal = txtAnimal->text();
    e.paymentType = txtPaymentType->text();
    e.bankName = ComboBankName->currentText();
    e.bankAccountNo = txtBankAccountNo->text();
    e.openingBalanceText = txtOpeningBalance->text();
    e.openingWord = txtOpeningDorC->text();
    e.cowOpeningThev = txtCowOpeningThev->text();
    e.buffOpeningThev = txtBuffOpeningThev->text();
    e.openingUchal = txtOpeningUchal->text();
    e.cowOpeningLits = txtCowOpeningLits->text();
    e.buffOpeningLits = txtBuffOpeningLits->text();
    e.storedCowOpeningLits = mStoredCowOpeningLits;
    e.storedCowClosingLits = mStoredCowClosingLits;
    e.storedBuffOpeningLits = mStoredBuffOpeningLits;
    e.storedBuffClosingLits = mStoredBuffClosingLits;
    e.fixFatCow = txtFixFatCow->text();
    e.fixSnfCow = txtFixSnfCow->text();
    e.fixFatBuff = txtFixFatBuff->text();
    e.fixSnfBuff = txtFixSnfBuff->text();
    e.branchName = cmbBranchName->currentText();
    e.payTo = cmbPayTo->currentText();
    // The RTGS box counts only while the bank fields are shown.
    e.rtgs = txtRTGS->text();
    if (!txtRTGS->isVisibleTo(this) && e.rtgs.trimmed().isEmpty())
        e.rtgs = QString();
    e.ifsc = txtIFSC->text();
    e.bankNameMarathi = typedMarathi(ComboBankName);
    e.branchNameMarathi = typedMarathi(cmbBranchName);
    e.payToMarathi = typedMarathi(cmbPayTo);
    e.ifscMarathi = typedMarathi(txtIFSC);
    e.memberType = cmbMemberType->currentText();
    e.fixTransport = cmbFixTransport->currentText();
    return e;
}

QWidget* frmMembers::fieldOf(members::Field f) const
{
    switch (f) {
    case members::Field::MemberNo:
        return txtMemberNo;
    case members::Field::MemberName:
        return ComboMemberName;
    case members::Field::Animal:
        return txtAnimal;
    case members::Field::PaymentType:
        return txtPaymentType;
    case members::Field::MemberType:
        return cmbMemberType;
    case members::Field::Rtgs:
        return txtRTGS;
    case members::Field::None:
        break;
    }
    return nullptr;
}

members::Field frmMembers::firstMissingField(const members::MemberEntry& e) const
{
    return m_previousEdition ? members::previousedition::firstMissingField(e) : members::firstMissingField(e);
}

// An unknown fixed-transport word is saved as "yes"; the older register has no such field.
void frmMembers::applyFixTransportRule()
{
    if (m_previousEdition)
        return;
    const QString transport = cmbFixTransport->currentText();
    if (transport != members::Yes && transport != members::No)
        cmbFixTransport->setEditText(members::Yes);
}

void frmMembers::focusIfEnabled(QWidget* w)
{
    if (w && w->isEnabled() && w->isVisibleTo(this))
        sendFocus(w);
}

// Moves the focus without running the leave checks of the control it passes through.
void frmMembers::sendFocus(QWidget* w)
{
    const bool outer = m_redirecting;
    m_redirecting = true;
    w->setFocus(Qt::OtherFocusReason);
    m_redirecting = outer;
}

// A click counts only when the button holds the focus: a leave check that refused the field the
// focus was leaving has sent it back there, and the click must not go on.
bool frmMembers::clickStands(QPushButton* b) const
{
    return !isActiveWindow() || QApplication::focusWidget() == b || QApplication::focusWidget() == nullptr;
}

void frmMembers::cmdAdd_Click()
{
    if (!clickStands(cmdAdd))
        return;
    RunTimeState& rt = runtime();
    if (modes().atRest(MasterModes::Mode::Add)) {
        const qint64 next = members::nextMemberNo(rt.gConnection);
        modes().begin(MasterModes::Mode::Add);
        lblFormTitle->setText(kTitleAdd);
        EnableMemberFields();
        // Every new member starts from what the screen offered when it opened, nothing of the last one.
        ClearMemberScreen();
        cmbBranchName->setEditText(QString());
        txtIFSC->clear();
        showTypedFonts({m_bankMarathi, m_bankMarathi, false, false});
        ComboCity->setEditText(m_newDefaults.city);
        ComboBankName->setEditText(m_newDefaults.bank);
        txtPaymentType->setText(m_newDefaults.paymentType);
        cmbMemberType->setEditText(m_newDefaults.memberType);
        cmbFixTransport->setEditText(m_newDefaults.fixTransport);
        mAccountId = 0;
        mStoredCowOpeningLits = mStoredCowClosingLits = mStoredBuffOpeningLits = mStoredBuffClosingLits = 0;
        m_shownMemberNo = 0;
        mOldMemberName.clear();
        txtMemberNo->setText(QString::number(next));
        txtMemberNo->setEnabled(true);
        sendFocus(txtMemberNo);
        return;
    }
    applyFixTransportRule();
    const members::MemberEntry e = entry();
    if (const auto missing = firstMissingField(e); missing != members::Field::None) {
        focusIfEnabled(fieldOf(missing));
        return;
    }
    const members::Result r = m_previousEdition ? members::previousedition::addMember(rt.gConnection, rt.gCompanyId, e)
                                                : members::addMember(rt.gConnection, rt.gCompanyId, e);
    if (r.outcome == members::Outcome::NumberTaken) {
        MessageService::inform(kNumberExists, this);
        focusIfEnabled(txtMemberNo);
        return;
    }
    if (r.outcome == members::Outcome::NameTaken) {
        MessageService::inform(kNameExists, this);
        focusIfEnabled(ComboMemberName);
        return;
    }
    if (r.outcome == members::Outcome::Failed) {
        MessageService::plain(QStringLiteral("The member was not saved; nothing was changed."), {}, this);
        return;
    }
    modes().restCaptions();
    endMode();
}

void frmMembers::cmdMod_Click()
{
    if (!clickStands(cmdMod))
        return;
    RunTimeState& rt = runtime();
    if (modes().atRest(MasterModes::Mode::Modify)) {
        modes().begin(MasterModes::Mode::Modify);
        lblFormTitle->setText(kTitleModify);
        EnableMemberFields();
        FillMemberNameList();
        ComboMemberName->setEditText(QString());
        m_shownMemberNo = 0;
        mOldMemberName.clear();
        focusIfEnabled(txtMemberNo);
        return;
    }
    applyFixTransportRule();
    const members::MemberEntry e = entry();
    if (const auto missing = firstMissingField(e); missing != members::Field::None) {
        focusIfEnabled(fieldOf(missing));
        return;
    }
    if (m_shownMemberNo == 0 || e.memberNo != m_shownMemberNo) {
        MessageService::inform(kNumberMissing, this);
        focusIfEnabled(txtMemberNo);
        return;
    }
    if (MessageService::ask(kAskModify, this)) {
        const members::Result r =
            m_previousEdition
                ? members::previousedition::modifyMember(rt.gConnection, rt.gCompanyId, e, m_shownMemberNo,
                                                         mOldMemberName)
                : members::modifyMember(rt.gConnection, rt.gCompanyId, e, m_shownMemberNo, mOldMemberName);
        if (r.outcome == members::Outcome::NameTaken) {
            MessageService::inform(kNameExists, this);
            focusIfEnabled(ComboMemberName);
            return;
        }
        if (!r) {
            MessageService::plain(QStringLiteral("The member was not saved; nothing was changed."), {}, this);
            return;
        }
    }
    modes().restCaptions();
    endMode();
    ComboMemberName->setEditText(QString());
}

void frmMembers::cmdDel_Click()
{
    if (!clickStands(cmdDel))
        return;
    RunTimeState& rt = runtime();
    if (modes().atRest(MasterModes::Mode::Delete)) {
        modes().begin(MasterModes::Mode::Delete);
        lblFormTitle->setText(kTitleDelete);
        txtMemberNo->setEnabled(true);
        ComboMemberName->setEnabled(true);
        FillMemberNameList();
        ComboMemberName->setEditText(QString());
        m_shownMemberNo = 0;
        mOldMemberName.clear();
        focusIfEnabled(txtMemberNo);
        return;
    }
    const qint64 number = numbers::wholeNumber(txtMemberNo->text());
    if (number == 0) {
        focusIfEnabled(txtMemberNo);
        return;
    }
    if (m_shownMemberNo == 0 || number != m_shownMemberNo) {
        MessageService::inform(kNumberMissing, this);
        focusIfEnabled(txtMemberNo);
        return;
    }
    if (MessageService::ask(kAskDelete, this)) {
        const QString shownName = ComboMemberName->currentText();
        const members::Result r =
            m_previousEdition
                ? members::previousedition::deleteMember(rt.gConnection, rt.gCompanyId, m_shownMemberNo, shownName)
                : members::deleteMember(rt.gConnection, rt.gCompanyId, m_shownMemberNo, shownName);
        if (!r && r.outcome == members::Outcome::Failed) {
            MessageService::plain(QStringLiteral("The member was not deleted; nothing was changed."), {}, this);
            return;
        }
        if (!r && r.outcome == members::Outcome::NotShown)
            MessageService::plain(
                QStringLiteral("The member was not deleted: the member shown is no longer in the register."), {}, this);
    }
    modes().restCaptions();
    endMode();
}

void frmMembers::endMode()
{
    SetButtonsIdle();
    DisableMemberFields();
    ClearMemberScreen();
    FillMemberNameList();
    lblFormTitle->setText(kTitleIdle);
}

void frmMembers::CmdCancel_Click()
{
    CmdCancel->setEnabled(false);
    modes().restCaptions();
    SetButtonsIdle();
    DisableMemberFields();
    ClearMemberScreen();
    showBankGroup(false);
    if (!members::anyMember(runtime().gConnection)) {
        cmdMod->setEnabled(false);
        cmdDel->setEnabled(false);
    }
    lblFormTitle->setText(kTitleIdle);
    sendFocus(cmdAdd);
}

void frmMembers::txtMemberNo_Validate()
{
    const QString text = txtMemberNo->text();
    if (!numbers::isNumeric(text)) {
        if (inAdd())
            MessageService::inform(kTypeNumber, this);
        mNumberNotFound = true;
    } else {
        const auto row = members::findByNumber(runtime().gConnection, numbers::wholeNumber(text));
        if (row) {
            if (inAdd()) {
                MessageService::inform(kNumberExists, this);
                mNumberNotFound = true;
            } else {
                FillMemberScreen(*row);
                txtMemberNo->setEnabled(false);
                if (inDelete()) {
                    ComboMemberName->setEnabled(false);
                    if (cmdDel->isEnabled())
                        sendFocus(cmdDel);
                }
                mNumberNotFound = false;
            }
        } else if (inModify() || inDelete()) {
            MessageService::inform(kNumberMissing, this);
            mNumberNotFound = true;
        } else {
            mNumberNotFound = false;
        }
    }
    if (inAdd() && mNumberNotFound)
        sendFocus(txtMemberNo);
}

void frmMembers::ComboMemberName_LostFocus()
{
    const QString name = ComboMemberName->currentText().trimmed();
    if (name.isEmpty()) {
        MessageService::inform(kTypeName, this);
        focusIfEnabled(ComboMemberName);
        return;
    }
    const auto row = members::findByName(runtime().gConnection, name);
    if (!row) {
        if ((inModify() || inDelete()) && txtMemberNo->text().trimmed().isEmpty())
            focusIfEnabled(ComboMemberName);
        return;
    }
    if (inAdd()) {
        MessageService::inform(kNameExists, this);
        focusIfEnabled(ComboMemberName);
    } else if (inModify()) {
        if (row->value(QStringLiteral("MemberNo")).toLongLong() != numbers::wholeNumber(txtMemberNo->text()) ||
            m_shownMemberNo == 0) {
            FillMemberScreen(*row);
            txtMemberNo->setEnabled(false);
        }
    } else if (inDelete()) {
        FillMemberScreen(*row);
        txtMemberNo->setEnabled(false);
        ComboMemberName->setEnabled(false);
        if (cmdDel->isEnabled())
            sendFocus(cmdDel);
    }
}

void frmMembers::txtAnimal_LostFocus()
{
    const QString animal = txtAnimal->text().trimmed();
    if (animal.isEmpty()) {
        focusIfEnabled(txtAnimal);
        return;
    }
    if (animal == members::Buffalo) {
        txtBuffOpeningLits->setEnabled(true);
        txtBuffOpeningThev->setEnabled(true);
        txtCowOpeningLits->setEnabled(false);
        txtCowOpeningThev->setEnabled(false);
    } else if (animal == members::Cow) {
        txtCowOpeningLits->setEnabled(true);
        txtCowOpeningThev->setEnabled(true);
        txtBuffOpeningLits->setEnabled(false);
        txtBuffOpeningThev->setEnabled(false);
    } else if (animal == members::Both) {
        for (QWidget* w : {txtCowOpeningLits, txtCowOpeningThev, txtBuffOpeningLits, txtBuffOpeningThev})
            w->setEnabled(true);
    }
}

void frmMembers::txtPaymentType_LostFocus()
{
    const QString type = txtPaymentType->text().trimmed();
    if (type == members::BankPayment) {
        showBankGroup(true);
        focusIfEnabled(ComboBankName);
    } else {
        ComboBankName->setEditText(QString());
        txtBankAccountNo->clear();
        showBankGroup(false);
    }
    if (type.isEmpty())
        focusIfEnabled(txtPaymentType);
}

void frmMembers::txtClosingDorC_LostFocus()
{
    if (txtClosingDorC->text().trimmed().isEmpty())
        txtClosingDorC->setText(membertotals::Payable);
    if (inAdd() && cmdAdd->isEnabled())
        sendFocus(cmdAdd);
    else if (inModify() && cmdMod->isEnabled())
        sendFocus(cmdMod);
}

void frmMembers::ComboCity_LostFocus()
{
    RunTimeState& rt = runtime();
    const QString name = ComboCity->currentText().trimmed();
    if (name.isEmpty() || members::cityExists(rt.gConnection, rt.gCompanyId, name))
        return;
    if (!MessageService::ask(kAskCity, this)) {
        focusIfEnabled(ComboCity);
        return;
    }
    members::addCity(rt.gConnection, rt.gCompanyId, name);
    ComboCity->addItem(name);
    ComboCity->setEditText(name);
}

void frmMembers::ComboBankName_LostFocus()
{
    RunTimeState& rt = runtime();
    const QString name = ComboBankName->currentText().trimmed();
    if (name.isEmpty() || members::bankExists(rt.gConnection, rt.gCompanyId, name))
        return;
    if (!MessageService::ask(kAskBank, this)) {
        focusIfEnabled(ComboBankName);
        return;
    }
    members::addBank(rt.gConnection, rt.gCompanyId, name);
    ComboBankName->addItem(name);
    ComboBankName->setEditText(name);
}

void frmMembers::fieldEntered(QWidget* w)
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        QTimer::singleShot(0, e, [e] { e->selectAll(); });
    if (w == txtMemberNo)
        mNumberNotFound = false;
    const QString guide = w == txtAnimal        ? kGuideAnimal
                          : w == txtPaymentType ? kGuidePayment
                          : w == txtClosingDorC ? kGuideSide
                                                : QString();
    lblGuide->setText(guide);
    lblGuide->setVisible(!guide.isEmpty());
    if (w == ComboMemberName && (inModify() || inDelete()) && mNumberNotFound) {
        FillMemberNameList();
        OpenList(ComboMemberName);
    }
    if (w == cmbMemberType || w == cmbFixTransport)
        OpenList(static_cast<QComboBox*>(w));
    if (w == ComboCity || w == ComboBankName || w == cmbBranchName)
        dropOpenAndSelect(static_cast<QComboBox*>(w));
}

void frmMembers::fieldLeft(QWidget* w)
{
    lblGuide->clear();
    lblGuide->hide();
    if (w == txtMemberNo) {
        txtMemberNo_Validate();
    } else if (w == ComboMemberName) {
        ComboMemberName_LostFocus();
    } else if (w == ComboCity) {
        ComboCity_LostFocus();
    } else if (w == txtAnimal) {
        txtAnimal_LostFocus();
    } else if (w == txtPaymentType) {
        txtPaymentType_LostFocus();
    } else if (w == txtClosingDorC) {
        txtClosingDorC_LostFocus();
    } else if (w == ComboBankName) {
        ComboBankName_LostFocus();
    } else if (w == txtBankAccountNo) {
        if (txtPaymentType->text().trimmed() == members::BankPayment && txtBankAccountNo->text().trimmed().isEmpty())
            focusIfEnabled(txtBankAccountNo);
    } else if (w == txtRTGS) {
        if (txtRTGS->text().trimmed().isEmpty())
            focusIfEnabled(txtRTGS);
    } else if (w == txtCowOpeningLits) {
        CalMemberCowLits();
    } else if (w == txtBuffOpeningLits) {
        CalMemberBuffLits();
    } else if (w == txtFixSnfCow || w == txtFixSnfBuff) {
        auto* e = static_cast<QLineEdit*>(w);
        if (!numbers::isNumeric(e->text()))
            e->setText(QStringLiteral("0"));
    } else if (w == cmbFixTransport) {
        const QString t = cmbFixTransport->currentText();
        if (t != members::Yes && t != members::No && cmbFixTransport->isEnabled()) {
            cmbFixTransport->setEditText(members::Yes);
            sendFocus(cmbFixTransport);
        }
    } else if (w == cmbMemberType) {
        const QString t = cmbMemberType->currentText();
        if (t != members::ProducerAndCustomer && t != members::Producer && cmbMemberType->isEnabled()) {
            cmbMemberType->setEditText(members::ProducerAndCustomer);
            sendFocus(cmbMemberType);
        }
    } else if (w == cmbPayTo) {
        // The member's name is stored Marathi.
        if (cmbPayTo->currentText().isEmpty()) {
            cmbPayTo->setEditText(ComboMemberName->currentText());
            setTypedFont(cmbPayTo, !cmbPayTo->currentText().isEmpty());
        }
    }
}

bool frmMembers::Form_KeyDown(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        ClearMemberScreen();
        m_closing = true;
        reject();
        return true;
    }
    if (e->key() == Qt::Key_F12) {
        ScreenRegistry::openModal(QStringLiteral("frmKeyboardTutor"), this);
        return true;
    }
    QWidget* w = QApplication::focusWidget();
    const QString t = e->text();
    const auto choose = [&](QLineEdit* box, const QStringList& words) {
        const int index = t.size() == 1 ? t[0].digitValue() - 1 : -1;
        if (index >= 0 && index < words.size()) {
            box->setText(words[index]);
            return true;
        }
        // Tab and Enter move on; every other key is dropped.
        return !(e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab || e->key() == Qt::Key_Return ||
                 e->key() == Qt::Key_Enter);
    };
    if (w == txtAnimal)
        return choose(txtAnimal, {members::Cow, members::Buffalo, members::Both});
    if (w == txtPaymentType)
        return choose(txtPaymentType, {members::Cash, members::BankPayment});
    if (w == txtClosingDorC)
        return choose(txtClosingDorC, {membertotals::Payable, membertotals::Receivable});
    if (w == txtRTGS)
        return choose(txtRTGS, {members::Yes, members::No});
    if (w == txtMemberNo || w == TxtAddress)
        return dropKey(e, QStringLiteral("0123456789"), true);
    if (w == txtCowOpeningLits || w == txtBuffOpeningLits)
        return dropKey(e, QStringLiteral("0123456789."), true);
    return false;
}

void frmMembers::focusMoved(QWidget* w, FocusMove move)
{
    // An editable list hands its focus to the list itself, so every field sees its own focus changes.
    if (!m_ready || m_closing)
        return;
    if (move == FocusMove::Entered) {
        fieldEntered(w);
    } else if (move == FocusMove::Left && !m_redirecting) {
        // The check runs once the focus is known to go to another control of this screen.
        QWidget* now = QApplication::focusWidget();
        if (now && now != w)
            fieldLeft(w);
    }
}

} // namespace kovrel
