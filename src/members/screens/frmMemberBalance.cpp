#include "members/screens/frmMemberBalance.h"

#include "core/Clock.h"
#include "core/DateText.h"
#include "core/Numbers.h"
#include "core/screens/RunTimeState.h"
#include "core/screens/ScreenRegistry.h"
#include "core/screens/SharedRoutines.h"
#include "members/Members.h"
#include "platform/reporting/ReportOutput.h"
#include "platform/ui/Colours.h"
#include "platform/ui/EditableList.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/TextLengths.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>

namespace kovrel {

namespace {

QString amountText(double v)
{
    return QString::number(v, 'g', 15);
}

} // namespace

frmMemberBalance::frmMemberBalance(QWidget* parent) : Form(parent)
{
    setWindowTitle(QStringLiteral("Member balance"));
    MBDate = new QDateEdit(Clock::today());
    MBDate->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    MBDate->setCalendarPopup(true);
    TxtCRCode = new QLineEdit(QStringLiteral("0"));
    useLatinFont(TxtCRCode);
    CmbCRName = new QComboBox;
    CmbCRName->setEditable(true);
    limitLength(CmbCRName, textlength::kName);
    CmbCRName->setInsertPolicy(QComboBox::NoInsert);
    useMarathiFont(CmbCRName);
    cmdThev = new QPushButton(QStringLiteral("0"));
    cmdKhadya = new QPushButton(QStringLiteral("0"));
    cmdAdvance = new QPushButton(QStringLiteral("0"));
    cmdChapkutter = new QPushButton(QStringLiteral("0"));
    vkCommand1 = new QPushButton(QStringLiteral("0"));
    Label5 = marathiCaption(QStringLiteral("dUQa iva\u00cbI rkkma"));

    auto* g = new QGridLayout(this);
    g->addWidget(marathiCaption(QStringLiteral("idnaaMk")), 0, 0);
    g->addWidget(MBDate, 0, 1);
    g->addWidget(marathiCaption(QStringLiteral("maombar naMbar")), 1, 0);
    g->addWidget(TxtCRCode, 1, 1);
    g->addWidget(marathiCaption(QStringLiteral("maombar  naava")), 2, 0);
    g->addWidget(CmbCRName, 2, 1);
    g->addWidget(marathiCaption(QStringLiteral("zova rkkma")), 3, 0);
    g->addWidget(cmdThev, 3, 1);
    g->addWidget(marathiCaption(QStringLiteral("KaV rkkma")), 4, 0);
    g->addWidget(cmdKhadya, 4, 1);
    g->addWidget(marathiCaption(QStringLiteral("A^Dvhansa rkkma")), 5, 0);
    g->addWidget(cmdAdvance, 5, 1);
    g->addWidget(Label5, 6, 0);
    g->addWidget(cmdChapkutter, 6, 1);
    g->addWidget(marathiCaption(QStringLiteral("ekUNa yaoNao baakI")), 7, 0);
    g->addWidget(vkCommand1, 7, 1);
    const QList<QWidget*> order = {MBDate,    TxtCRCode,  CmbCRName,     cmdThev,
                                   cmdKhadya, cmdAdvance, cmdChapkutter, vkCommand1};
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    for (QWidget* w : {static_cast<QWidget*>(TxtCRCode), static_cast<QWidget*>(CmbCRName)})
        setFocusColours(w, vbColour(16777215), vbColour(kFocusColour));

    on(cmdThev, &QPushButton::clicked, [this] { Report(memberstatement::Deposit); });
    on(cmdKhadya, &QPushButton::clicked, [this] { Report(memberstatement::Feed); });
    on(cmdAdvance, &QPushButton::clicked, [this] { Report(memberstatement::Advance); });
    on(cmdChapkutter, &QPushButton::clicked, [this] { Report(memberstatement::MilkSale); });
    on(vkCommand1, &QPushButton::clicked, &frmMemberBalance::vkCommand1_Click);
    on(CmbCRName, &QComboBox::activated, [this](int i) { CmbCRName->setEditText(CmbCRName->itemText(i)); });

    FillMemberNames();
    const bool snf = runtime().gSnfMode == QLatin1String("YESSNF");
    Label5->setVisible(snf);
    cmdChapkutter->setVisible(snf);
    m_ready = true;
}

void frmMemberBalance::FillMemberNames()
{
    CmbCRName->clear();
    for (const QSqlRecord& r : runtime().gConnection.records(
             QStringLiteral("SELECT DISTINCT MemberName FROM MembersMaster ORDER BY MemberName")))
        if (!r.value(0).toString().isEmpty())
            CmbCRName->addItem(r.value(0).toString());
    CmbCRName->setEditText(QString());
}

void frmMemberBalance::showBalances()
{
    const auto b = memberstatement::memberBalances(runtime().gConnection, m_accounts, MBDate->date());
    // The aggregate statement's heading shows the nature of the balance worked out last.
    if (b.lastNature)
        runtime().gAccountType = *b.lastNature;
    cmdKhadya->setText(amountText(b.khadya));
    cmdAdvance->setText(amountText(b.advance));
    cmdChapkutter->setText(amountText(b.dudhSale));
    cmdThev->setText(amountText(b.thev));
}

void frmMemberBalance::TxtCRCode_LostFocus()
{
    if (!numbers::isNumeric(TxtCRCode->text()))
        TxtCRCode->setText(QStringLiteral("0"));
    const qint64 no = numbers::wholeNumber(TxtCRCode->text());
    const auto row = members::findByNumber(runtime().gConnection, no);
    if (!row) {
        if (no > 0) {
            MessageService::inform(MessageText()
                                       .plain(TxtCRCode->text())
                                       .legacy(QStringLiteral(" yaa naMbarcaI maahItI naahI.dusara naMbar Taka")),
                                   this);
            TxtCRCode->setFocus(Qt::OtherFocusReason);
            TxtCRCode->setText(QStringLiteral("0"));
        }
        return;
    }
    CmbCRName->setEditText(row->value(QStringLiteral("MemberName")).toString());
    m_accounts = memberstatement::loadAccounts(*row);
    m_memberNo = no;
    memberstatement::StampMemberNo(runtime().gConnection, no, m_accounts);
    showBalances();
}

void frmMemberBalance::CmbCRName_LostFocus()
{
    RunTimeState& rt = runtime();
    const auto row = members::findByName(rt.gConnection, CmbCRName->currentText());
    if (!row) {
        CmbCRName->setEditText(QString());
        TxtCRCode->setText(QStringLiteral("0"));
        for (QPushButton* b : {cmdKhadya, cmdAdvance, cmdChapkutter})
            b->setText(QStringLiteral("0"));
        return;
    }
    TxtCRCode->setText(row->value(QStringLiteral("MemberNo")).toString());
    m_memberNo = row->value(QStringLiteral("MemberNo")).toLongLong();
    m_accounts = memberstatement::loadAccounts(*row);
    showBalances();
    const double feed = numbers::val(cmdKhadya->text());
    const double advance = numbers::val(cmdAdvance->text());
    const double sale = numbers::val(cmdChapkutter->text());
    vkCommand1->setText(amountText(feed + advance + sale));
    memberstatement::writeHeadingBalances(rt.gConnection, feed, advance, sale, m_memberNo);
}

void frmMemberBalance::print(const QString& report, const memberstatement::Statement& s)
{
    ReportRequest r;
    r.reportName = report;
    r.data = memberstatement::reportData(s, runtime().gCompanyName);
    r.parent = this;
    const ReportResult result = ReportOutput::run(r);
    if (!result)
        MessageService::plain(result.error, {}, this);
}

void frmMemberBalance::Report(const QString& word)
{
    if (TxtCRCode->text().isEmpty()) {
        TxtCRCode->setFocus();
        return;
    }
    if (CmbCRName->currentText().isEmpty()) {
        CmbCRName->setFocus();
        return;
    }
    if (!numbers::isNumeric(TxtCRCode->text()))
        return;
    RunTimeState& rt = runtime();
    int firstYear = 0;
    if (!dates::parseAccountingYear(rt.gAccountingYear.trimmed(), &firstYear))
        firstYear = dates::accountingYearStart(MBDate->date());
    try {
        const auto s = memberstatement::accountStatement(rt.gConnection, rt.gCompanyId, m_accounts, word, m_memberNo,
                                                         CmbCRName->currentText(), dates::yearFrom(firstYear),
                                                         MBDate->date());
        rt.gAccountType = s.nature;
        print(memberstatement::kAccountReport, s);
    } catch (const DbError& e) {
        MessageService::plain(QString::fromUtf8(e.what()), {}, this);
    }
}

void frmMemberBalance::vkCommand1_Click()
{
    RunTimeState& rt = runtime();
    try {
        const auto s = memberstatement::aggregateStatement(
            rt.gConnection, rt.gCompanyId, m_accounts, numbers::wholeNumber(TxtCRCode->text()),
            CmbCRName->currentText(), MBDate->date(), rt.gYearFrom, rt.gAccountType);
        print(memberstatement::kAggregateReport, s);
    } catch (const DbError& e) {
        MessageService::plain(QString::fromUtf8(e.what()), {}, this);
    }
}

bool frmMemberBalance::Form_KeyDown(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F12) {
        ScreenRegistry::openModal(QStringLiteral("frmKeyboardTutor"), this);
        return true;
    }
    return false;
}

void frmMemberBalance::focusMoved(QWidget* w, FocusMove move)
{
    if (!m_ready)
        return;
    if (move == FocusMove::Entered || move == FocusMove::Activated) {
        if (auto* e = qobject_cast<QLineEdit*>(w); e == TxtCRCode)
            SelectAllText(e);
        else if (w == CmbCRName || CmbCRName->isAncestorOf(w))
            dropOpenAndSelect(CmbCRName);
        return;
    }
    QWidget* now = QApplication::focusWidget();
    if (move != FocusMove::Left || !now || now == w)
        return;
    if (w == TxtCRCode)
        TxtCRCode_LostFocus();
    else if (w == CmbCRName)
        CmbCRName_LostFocus();
}

} // namespace kovrel
