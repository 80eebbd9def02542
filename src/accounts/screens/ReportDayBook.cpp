/*
 * Lays out a dialog that asks for a date range and runs one of several account reports, picked by
 * a mode string taken from the hand-over at construction. The constructor builds the controls and
 * hides the bank and stock ones unless the mode needs them. Focus moves go through focusMoved,
 * which fills in or repairs the text of a box before the run reads it. CmdReport_Click fills the
 * figures for the mode inside a block that owns the progress display, and hands the finished
 * request to ReportOutput after that block has closed.
 */
#include "accounts/screens/ReportDayBook.h"

#include "accounts/DayBook.h"
#include "accounts/FinalAccounts.h"
#include "core/Clock.h"
#include "core/DateText.h"
#include "core/screens/RunTimeState.h"
#include "core/screens/SharedRoutines.h"
#include "members/MemberStatement.h"
#include "platform/reporting/ReportOutput.h"
#include "platform/text/MessageText.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageService.h"

namespace kovrel {

using namespace accountreports;

namespace {

constexpr int kBarWidth = 4215;

using ui::label;
using ui::place;

// These three modes share one branch in CmdReport_Click and differ there by the Book value. The
// comparison is exact and case-sensitive, so "d" would not count as a book.
bool isBook(const QString& mode)
{
    return mode == u"D" || mode == u"C" || mode == u"BankBook";
}

// The modes whose fill calls take the four stock figures. The trial balance takes none, so its
// stock boxes stay hidden.
bool showsStocks(const QString& mode)
{
    return mode == u"TradingAcc" || mode == u"ProfitAndLossAcc" || mode == u"BalanceSheet";
}

// A box left with no date shows today's date, so a report run reads one.
QDate boxDate(const MaskedEdit* box)
{
    // Only the value used for the run falls back to today; the text in the box is left as it is.
    const QDate d = dates::parseDateText(box->legacyText());
    return d.isValid() ? d : Clock::today();
}

// Hides the progress display however the run ends.
struct ProgressShown {
    // Held by reference, so the display must outlive this object. The destructor hides it on an
    // early return, on an exception and at the normal end of the block alike.
    const ui::Progress& p;
    ~ProgressShown() { p.hide(); }
};

} // namespace

// With no report type handed over the mode is empty: the bank and stock controls stay hidden and
// CmdReport_Click ends without a report.
ReportDayBook::ReportDayBook(QWidget* parent, const HandOver& handOver)
    : Form(parent), m_mode(handOver.reportType.value_or(QString()))
{
    setObjectName(QStringLiteral("ReportDayBook"));
    setWindowTitle(QStringLiteral("Day Book Report"));
    setFixedSize(twips(7800), twips(5400));

    QLabel* lblDate = label(this, QStringLiteral(" idnaaMk"));
    place(lblDate, 240, 360, 1000, 380);
    MBFromDate = new MaskedEdit(this);
    useLatinFont(MBFromDate, 12);
    place(MBFromDate, 1300, 360, 1600, 400);
    QLabel* lblTo = label(this, QStringLiteral("to"), false);
    place(lblTo, 3000, 360, 400, 380);
    MBToDate = new MaskedEdit(this);
    useLatinFont(MBToDate, 12);
    place(MBToDate, 3500, 360, 1600, 400);

    lblAccountName = label(this, QStringLiteral("AkaOnTcao naaMva"));
    place(lblAccountName, 240, 960, 1800, 380);
    ComboAccountName = new QComboBox(this);
    ComboAccountName->setEditable(true);
    // Under Qt's default policy, pressing Enter on a typed name would add it to the list, as if
    // such an account existed.
    ComboAccountName->setInsertPolicy(QComboBox::NoInsert);
    useMarathiFont(ComboAccountName, 12);
    place(ComboAccountName, 2100, 960, 3600, 400);

    lblOp = label(this, QStringLiteral("saurvaatIcaI iSallak"));
    place(lblOp, 1300, 1560, 1900, 380);
    lblCl = label(this, QStringLiteral("AKorcaI iSallak"));
    place(lblCl, 3300, 1560, 1900, 380);
    lblDudh = label(this, QStringLiteral("dUQa"));
    place(lblDudh, 240, 2000, 1000, 380);
    lblKhadya = label(this, QStringLiteral("KaV"));
    place(lblKhadya, 240, 2440, 1000, 380);
    // Builds one stock box. It starts at "0", the same text that stock_LostFocus puts back, so a
    // box nobody touches, or one the mode hides, still reads as a stock of nothing.
    const auto stockBox = [this](int left, int top) {
        auto* b = new QLineEdit(QStringLiteral("0"), this);
        useLatinFont(b, 12);
        b->setAlignment(Qt::AlignRight);
        place(b, left, top, 1800, 400);
        return b;
    };
    TxtOpStockDudh = stockBox(1300, 2000);
    TxtClStockDudh = stockBox(3300, 2000);
    TxtOpStockKhadya = stockBox(1300, 2440);
    TxtClStockKhadya = stockBox(3300, 2440);

    ChkSimple = new QCheckBox(QStringLiteral("Check1"), this);
    place(ChkSimple, 6000, 360, 1500, 380);
    ChkGroup = new QCheckBox(QStringLiteral("Check1"), this);
    place(ChkGroup, 6000, 800, 1500, 380);

    CmdReport = new QPushButton(QStringLiteral("i&rpaoT-"), this);
    useMarathiFont(CmdReport, 12);
    place(CmdReport, 1300, 3100, 1500, 450);
    CmdExit = new QPushButton(QStringLiteral("&baahor"), this);
    useMarathiFont(CmdExit, 12);
    place(CmdExit, 3000, 3100, 1500, 450);

    Frame1 = new QWidget(this);
    place(Frame1, 240, 3900, 7200, 1100);
    m_progress = ui::progress(Frame1, kBarWidth, 900, 4000, 300);
    // These public pointers name the same labels that m_progress works on, so a change made
    // through either shows in both.
    lblBack = m_progress.back;
    lblProgress = m_progress.bar;
    lblPercent = m_progress.percent;
    lblmessage = m_progress.message;
    m_progress.hide();

    QWidget* order[] = {MBFromDate,       MBToDate,  ComboAccountName, TxtOpStockDudh, TxtClStockDudh, TxtOpStockKhadya,
                        TxtClStockKhadya, ChkSimple, ChkGroup,         CmdReport,      CmdExit};
    // Chains neighbours pair by pair, starting at 1 because each step looks back: eleven widgets
    // give ten links. Qt passes over hidden widgets when tabbing, so one order serves every mode.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    const QColor window = palette().color(QPalette::Window), focus = vbColour(kFocusColour);
    // The casts give the braced list a single element type, which the compiler cannot deduce from
    // a mix of MaskedEdit and QLineEdit pointers.
    for (QWidget* w : {static_cast<QWidget*>(MBFromDate), static_cast<QWidget*>(MBToDate),
                       static_cast<QWidget*>(TxtOpStockDudh), static_cast<QWidget*>(TxtClStockDudh),
                       static_cast<QWidget*>(TxtOpStockKhadya), static_cast<QWidget*>(TxtClStockKhadya)})
        setFocusColours(w, window, focus);
    for (QPushButton* b : {CmdReport, CmdExit})
        setFocusColours(b, palette().color(QPalette::Button), focus);
    // Leaving for the exit button checks nothing.
    setLeaveExempt({CmdExit});
    on(CmdReport, &QPushButton::clicked, &ReportDayBook::CmdReport_Click);
    on(CmdExit, &QPushButton::clicked, [this] { reject(); });

    // Form_Load: today in both boxes, the bank list, the controls of the mode.
    MBFromDate->setLegacyText(dates::dateText(Clock::today()));
    MBToDate->setLegacyText(dates::dateText(Clock::today()));
    // The list is filled in every mode, although the combo is shown for the bank book alone.
    guarded([this] { FillBankAccountList(); });
    const bool bank = m_mode == u"BankBook";
    lblAccountName->setVisible(bank);
    ComboAccountName->setVisible(bank);
    for (QWidget* w : {static_cast<QWidget*>(lblOp), static_cast<QWidget*>(lblCl), static_cast<QWidget*>(lblDudh),
                       static_cast<QWidget*>(lblKhadya), static_cast<QWidget*>(TxtOpStockDudh),
                       static_cast<QWidget*>(TxtClStockDudh), static_cast<QWidget*>(TxtOpStockKhadya),
                       static_cast<QWidget*>(TxtClStockKhadya)})
        w->setVisible(showsStocks(m_mode));
    MBFromDate->setFocus();
}

void ReportDayBook::FillBankAccountList()
{
    ComboAccountName->clear();
    ComboAccountName->addItems(bankAccountNames(runtime().gConnection));
    // Adding entries to an empty combo makes Qt select the first one. Without this reset the bank
    // book could be run for an account that the user never chose.
    ComboAccountName->setCurrentIndex(-1);
    ComboAccountName->setEditText(QString());
}

void ReportDayBook::focusMoved(QWidget* w, FocusMove move)
{
    // A move reported as Activated is no real entry or leave; handling it would overwrite the
    // dates or check a box without cause.
    if (move == FocusMove::Activated)
        return;
    const bool in = move == FocusMove::Entered;
    // The two date boxes are tested by pointer first, so they never reach the general QLineEdit
    // branches. The box variable declared in the third condition stays in scope for the branch
    // after it, which handles entering a stock box.
    if (w == MBFromDate)
        in ? MBFromDate_GotFocus() : MBFromDate_LostFocus();
    else if (w == MBToDate)
        in ? MBToDate_GotFocus() : MBToDate_LostFocus();
    else if (auto* box = qobject_cast<QLineEdit*>(w); box && !in)
        stock_LostFocus(box);
    else if (box && in)
        later(0, box, [box] { box->selectAll(); });
}

void ReportDayBook::MBFromDate_GotFocus()
{
    // Every entry: 1 April of the accounting year's first year.
    MBFromDate->setLegacyText(QStringLiteral("01/04/") + runtime().gAccountingYear.trimmed().left(4));
    // Deferred, so that the selection is made after the event that brought the focus has finished.
    later(0, MBFromDate, [this] { MBFromDate->selectAll(); });
}

void ReportDayBook::MBToDate_GotFocus()
{
    // The last four characters must be the closing year and the first four the opening one. With
    // "2023-2024" this box gets 31/03/2024 and the from box 01/04/2023.
    MBToDate->setLegacyText(QStringLiteral("31/03/") + runtime().gAccountingYear.trimmed().right(4));
    later(0, MBToDate, [this] { MBToDate->selectAll(); });
}

// The repair comes before the year check, so CheckDateInYear meets a readable date, today's if the
// text was not one.
void ReportDayBook::MBFromDate_LostFocus()
{
    if (!dates::parseDateText(MBFromDate->legacyText()).isValid())
        MBFromDate->setLegacyText(dates::dateText(Clock::today()));
    qint16 rejected = 0;
    CheckDateInYear(MBFromDate, rejected);
}

void ReportDayBook::MBToDate_LostFocus()
{
    if (!dates::parseDateText(MBToDate->legacyText()).isValid())
        MBToDate->setLegacyText(dates::dateText(Clock::today()));
}

// Serves all four stock boxes. Text that isStockValue refuses is replaced at once, so the user
// sees the 0 that the report will use.
void ReportDayBook::stock_LostFocus(QLineEdit* box)
{
    if (!isStockValue(box->text()))
        box->setText(QStringLiteral("0"));
}

// Every branch that produces a report keeps one order: fill, choose the report name, collect the
// data. The data calls take either the result of the fill or the database it worked on, so they
// cannot move ahead of it.
void ReportDayBook::CmdReport_Click()
{
    RunTimeState& rt = runtime();
    Database& db = rt.gConnection;
    const QDate from = boxDate(MBFromDate), to = boxDate(MBToDate);
    const int company = rt.gCompanyId;
    const QString title = windowTitle();
    const Progress progress = [this](int done, int total) {
        // The display opens at the first step reported and then moves with it: step 1 of 40 shows
        // the message and sets the bar to 1 of 40. A fill that reports no step never opens it.
        if (done == 1)
            m_progress.show(QStringLiteral("Generating the List"));
        m_progress.move(done, total);
    };
    // The order is both opening stocks, then both closing stocks, whereas the dialog sets the
    // opening and closing box of one kind side by side. The arguments look alike, so a swap would
    // go unnoticed by the compiler.
    const Stocks stocks{stockValue(TxtOpStockDudh->text()), stockValue(TxtOpStockKhadya->text()),
                        stockValue(TxtClStockDudh->text()), stockValue(TxtClStockKhadya->text())};
    ReportRequest r;
    r.parent = this;
    {
        // The block closes before ReportOutput::run, so the progress display is gone by the time
        // the report comes up.
        ProgressShown shown{m_progress};
        if (isBook(m_mode)) {
            const Book book = m_mode == u"D" ? Book::Day : m_mode == u"C" ? Book::Cash : Book::Bank;
            // Stands for the day and cash books; the bank book replaces it with the code of the
            // chosen account.
            qint64 account = 1;
            if (book == Book::Bank) {
                const QString name = ComboAccountName->currentText();
                // An empty name just returns the cursor to the box. A name without an account is
                // also reported, and in both cases nothing is filled.
                if (name.trimmed().isEmpty()) {
                    ComboAccountName->setFocus();
                    return;
                }
                const auto code = accountCodeByName(db, name);
                if (!code) {
                    MessageService::plain(MessageText()
                                              .plain(QStringLiteral("There is no account named "))
                                              .legacy(name.trimmed())
                                              .plain(QStringLiteral(". Nothing was printed.")),
                                          title, this);
                    ComboAccountName->setFocus();
                    return;
                }
                account = *code;
            }
            memberstatement::fillWithHeader(db, [&] {
                return FillDayBook(db, {book, company, from, to, account}, progress);
            });
            r.reportName = bookReport(book);
            r.data = dayBookData(db, book, rt.gSocietyName, title, from, to);
        } else if (m_mode == u"TrialBalance") {
            // The one fill made outside fillWithHeader. It takes neither stocks nor a progress
            // callback, so the display stays hidden.
            FillTrialBalance(db, company, from, to);
            // The two check boxes choose the report layout alone; the fill has already run and
            // does not depend on them.
            r.reportName =
                trialBalanceReport(ChkSimple->checkState() == Qt::Checked, ChkGroup->checkState() == Qt::Checked);
            r.data = accountReportData(db, rt.gSocietyName, title, from, to);
        } else if (m_mode == u"TradingAcc") {
            const Result trading = memberstatement::fillWithHeader(
                db, [&] { return FillTradingAccount(db, company, from, to, stocks, true, progress); });
            r.reportName = kTradingReport;
            r.data = tradingData(db, trading, rt.gSocietyName, title, from, to, false);
        } else if (m_mode == u"ProfitAndLossAcc") {
            const Result pl = memberstatement::fillWithHeader(
                db, [&] { return ProfitAndLossClick(db, company, from, to, stocks, progress); });
            r.reportName = kProfitAndLossReport;
            // The same data call serves the trading account; the last argument is true here and
            // false there.
            r.data = tradingData(db, pl, rt.gSocietyName, title, from, to, true);
        } else if (m_mode == u"BalanceSheet") {
            const Result sheet =
                memberstatement::fillWithHeader(db, [&] { return BalanceSheetClick(db, company, from, to, stocks); });
            r.reportName = kBalanceSheetReport;
            r.data = balanceSheetData(db, sheet, rt.gSocietyName, title, from, to);
        } else {
            // An unknown mode leaves without a message, before a request with no name or data
            // could be run.
            return;
        }
    }
    // Declaring the result inside the condition keeps its error text in scope for the message.
    if (const ReportResult result = ReportOutput::run(r); !result)
        MessageService::plain(QStringLiteral("The report could not be printed. ") + result.error, title, this);
}

} // namespace kovrel
