/*
 * Drives the accounts reports screen in its seven modes, from the menu entry to the printed text.
 * The fixture stores two vouchers and an opening balance whose sums the expected texts rely on,
 * and a preview hook catches what a report would show. Tests open the screen through openFromMenu,
 * act on it inside a callback while it is up, and check the captured text there or after it has
 * closed. The mode table kModes feeds three of the tests, so a new mode added there is run by them
 * too.
 */
#include "AccountsFixture.h"

#include "accounts/screens/AccountsScreens.h"
#include "accounts/screens/ReportDayBook.h"
#include "core/screens/MainMenu.h"
#include "core/screens/ScreenRegistry.h"
#include "exported/Exported.h"
#include "platform/files/InstallFolder.h"
#include "platform/reportdata/ReportCatalog.h"
#include "platform/reporting/ReportOutput.h"
#include "platform/reporting/ReportRenderer.h"
#include "platform/text/LegacyText.h"
#include "support/Modal.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace kovrel::test {
namespace {

// One mode of the screen: how it is reached, which extra boxes it shows and what its print must
// hold.
struct ModeCase {
    const char16_t* entry; // the menu's entry in the accounts reports list
    const char* caption;
    // The account box is visible, and a known bank has to be named before the report prints.
    bool bankList;
    // The stock boxes are visible; a value typed there must turn up in the print.
    bool stocks;
    std::vector<const char*> shown; // texts the printed report holds
};

// The amounts follow from SetUp: account 1 opens at 1200 and is debited 50, which gives 1250.00;
// account 2 is credited 80, which gives -80.00. Changing a voucher there means changing these
// texts as well.
const ModeCase kModes[] = {
    {u"Do bauk \u00B3raoja kId-\u00B4", "Day Book Report", false, false, {"Day Book Report", "01/04/2026", "1250.00"}},
    {u"k^Sa bauk", "Cash Book Report", false, false, {"Cash Book Report", "1250.00"}},
    {u"ba^nk bauk", "Bank Book Report", true, false, {"Bank Book Report", "-80.00"}},
    {u"torIja p~k", "Trial Balance Report", false, false, {"Trial Balance Report", "1250.00"}},
    {u"vyaaparI nafataoTa p~k", "Trading Account Report", false, true, {"Trading Account Report", "Gross Profit"}},
    {u"inavvaL nafataoTa p~k", "Profit And Loss Report", false, true, {"Profit And Loss Report", "Net"}},
    {u"taLoband", "Balance Sheet Report", false, true, {"Balance Sheet Report", "Assets"}},
};

class BooksScreenTest : public AccountsTest {
protected:
    // The base SetUp comes first because it makes the installation and its database, which the
    // statements after it write to.
    void SetUp() override
    {
        AccountsTest::SetUp();
        registerAccountsScreens();
        addAccount(501, QStringLiteral("Other"), QStringLiteral("Current Assets"));
        db().exec(QStringLiteral("UPDATE AccountMaster SET Ac_Op_Bal = 1200 WHERE Ac_Code = 1"));
        // Leaves the two vouchers posted next as the only ones in the table, so the expected sums
        // depend on nothing else.
        db().exec(QStringLiteral("DELETE FROM OtherPaymentReceipt"));
        post(QDate(2026, 4, 1), 1, 1, 501, 50);
        post(QDate(2026, 4, 1), 2, 501, 2, 80);
        // Keeps the plain text of each previewed report. The hook holds this fixture's pointer, so
        // TearDown must take it out again.
        ReportOutput::setPreviewHook([this](QTextDocument& d) { m_printed.append(d.toPlainText()); });
    }
    void TearDown() override
    {
        // Removed before the fixture is destroyed; a hook left behind would write into a dead
        // m_printed in the next test that prints.
        ReportOutput::setPreviewHook({});
        AccountsTest::TearDown();
    }
    // Stores one voucher of company 1 directly in the table, past the entry screens. The debit
    // account comes before the credit account, and the name and narration columns are left unset.
    void post(const QDate& date, qint64 number, qint64 dr, qint64 cr, double amount)
    {
        db().exec(
            QStringLiteral("INSERT INTO OtherPaymentReceipt (CompanyID, OPR_TransactionID, OPR_Date, OPR_DR_Code, "
                           "OPR_CR_Code, OPR_Amount, OPR_VoucherType) VALUES (1, ?, ?, ?, ?, ?, 'jana-la')"),
            {number, date, dr, cr, amount});
    }
    // Opens the entry's screen as the menu does and hands it to the test while it is up.
    void openFromMenu(const QString& entry, const std::function<void(ReportDayBook&)>& use)
    {
        // The menu decides both the screen and the hand-over value, so a test that goes through
        // here also covers the menu's wiring of the mode.
        const MenuAction a = MenuModel(MenuConditions()).action(MenuList::AccountReports, entry);
        // Also guards the cast below, which is valid only for this screen. A failure returns from
        // this helper alone: the callback does not run and the calling test goes on.
        ASSERT_EQ(a.screen, QStringLiteral("ReportDayBook"));
        // Has to be set up before openModal, which holds this function until the screen closes.
        // That wait also keeps the captured references alive.
        onNextModal([&](QWidget* w) {
            auto* f = static_cast<ReportDayBook*>(w);
            settle();
            use(*f);
            // The callback may have closed the screen itself; otherwise Escape closes it so that
            // openModal can return.
            if (f->isVisible())
                drive::key(Qt::Key_Escape);
        });
        ASSERT_EQ(ScreenRegistry::openModal(a.screen, a.handOver), ScreenRegistry::Opened::Shown);
    }
    // One entry for each report previewed since the last clear, in print order.
    QStringList m_printed;
};

TEST_F(BooksScreenTest, EveryModeThroughTheMenu)
{
    for (const ModeCase& m : kModes) {
        m_printed.clear();
        // Turns true only if the callback runs to its end and Escape has hidden the screen, so a
        // screen that never opened fails the test as well.
        bool closed = false;
        openFromMenu(QString::fromUtf16(m.entry), [&](ReportDayBook& f) {
            EXPECT_EQ(f.windowTitle(), QString::fromLatin1(m.caption));
            EXPECT_EQ(f.ComboAccountName->isVisible(), m.bankList) << m.caption;
            EXPECT_EQ(f.TxtClStockDudh->isVisible(), m.stocks) << m.caption;
            // Entering the boxes offers the year's first and last days.
            EXPECT_EQ(drive::focused(), f.MBFromDate);
            settle();
            drive::key(Qt::Key_Return);
            EXPECT_EQ(drive::focused(), f.MBToDate);
            EXPECT_EQ(f.MBFromDate->legacyText(), "01/04/2026");
            EXPECT_EQ(f.MBToDate->legacyText(), "31/03/2027");
            if (m.bankList)
                f.ComboAccountName->setEditText(QStringLiteral("ba^nk"));
            // The comma is deliberate: the print must show 1000.00, not a value cut off at the
            // comma.
            if (m.stocks)
                drive::typeInto(f.TxtClStockDudh, QStringLiteral("1,000"));
            drive::click(f.CmdReport);
            settle();
            // One report per click, in every mode.
            EXPECT_EQ(m_printed.size(), 1) << m.caption;
            drive::key(Qt::Key_Escape);
            closed = !f.isVisible();
        });
        EXPECT_TRUE(closed) << m.caption;
        // Stops here when nothing was printed, since first() needs a non-empty list.
        ASSERT_EQ(m_printed.size(), 1) << m.caption;
        for (const char* text : m.shown)
            EXPECT_TRUE(m_printed.first().contains(QString::fromLatin1(text))) << m.caption << " " << text << "\n"
                                                                               << m_printed.first().toStdString();
        // The typed stock value counts in full.
        if (m.stocks) {
            EXPECT_TRUE(m_printed.first().contains(QStringLiteral("1000.00"))) << m_printed.first().toStdString();
        }
    }
}

// The previews of the books screen break their lines between words only, however long the names in them:
// a long name without a blank squeezes the other columns, and no heading may be cut inside a word.
TEST_F(BooksScreenTest, ThePreviewsBreakNoWord)
{
    const QString name = QStringLiteral("saaMgalaIiDisT/KnaagarIsahkarIptsaMsqaamaya-aidtSaaKaBa\u00c2naavaaDI");
    db().exec(QStringLiteral("UPDATE AccountMaster SET Ac_Name = ? WHERE Ac_Code = 501"), {name});
    // No WHERE clause: both vouchers get the long name on either side and the same narration, so
    // the wide text reaches the reports' rows.
    db().exec(QStringLiteral("UPDATE OtherPaymentReceipt SET OPR_DR_Name = ?, OPR_CR_Name = ?, OPR_Narration = ?"),
              {name, name, QStringLiteral("maagaIla maihnyaacaI ]cala va zova kpat jamaa")});
    QStringList broken;
    int blocks = 0;
    // Takes the place of the fixture's hook, so m_printed stays empty in this test.
    ReportOutput::setPreviewHook([&](QTextDocument& shown) {
        // Laid out as the preview draws it: Unicode Marathi, on the report's page at the layout's resolution.
        std::unique_ptr<QTextDocument> d(shown.clone());
        // Done before the layout, because the converted text has other widths and would break at
        // other places. It works on the clone, so the document being shown is left alone.
        useUnicodeMarathi(*d);
        // The image is never drawn on; it only lends the layout its resolution. 96 dots per inch
        // over 0.0254 metres per inch rounds to 3780 dots per metre.
        QImage device(1, 1, QImage::Format_RGB32);
        device.setDotsPerMeterX(qRound(96 / 0.0254));
        device.setDotsPerMeterY(qRound(96 / 0.0254));
        d->documentLayout()->setPaintDevice(&device);
        d->setPageSize(defaultReportPage().paintRectPixels(96).size());
        // Called for its effect, not its result: asking for the size makes Qt finish the layout,
        // and the line positions read below exist only after that.
        d->documentLayout()->documentSize();
        for (QTextBlock b = d->begin(); b.isValid(); b = b.next()) {
            ++blocks;
            const QString text = b.text();
            // A name of one long word may break anywhere; a heading or any text of words only between them.
            if (text.contains(legacyToUnicode(name)))
                continue;
            // Starts at the second line, as the first one begins the block and follows no break.
            for (int i = 1; i < b.layout()->lineCount(); ++i) {
                // The character before a line's start tells whether the break is clean. With
                // "Balance Sheet", a line starting at 8 follows the blank at 7 and passes; one
                // starting at 10 follows the "h" and is recorded as "Balance Sh|eet".
                const int at = b.layout()->lineAt(i).textStart();
                if (at > 0 && !text.at(at - 1).isSpace())
                    broken << text.left(at) + u'|' + text.mid(at);
            }
        }
    });
    for (const ModeCase& m : kModes) {
        // The bank book prints nothing until a bank is named, and this loop names none.
        if (m.bankList)
            continue;
        SCOPED_TRACE(m.caption);
        openFromMenu(QString::fromUtf16(m.entry), [&](ReportDayBook& f) {
            drive::key(Qt::Key_Return);
            if (m.stocks)
                drive::typeInto(f.TxtClStockDudh, QStringLiteral("1,000"));
            drive::click(f.CmdReport);
            settle();
        });
    }
    // Keeps the next check from passing on nothing: without a print, the list of broken words
    // would be empty too.
    EXPECT_GT(blocks, 50);
    EXPECT_TRUE(broken.isEmpty()) << broken.join(u'\n').toStdString();
}

TEST_F(BooksScreenTest, TheTrialBalanceByItsTwoBoxes)
{
    struct Case {
        bool simple, group;
        bool byGroup; // the printed list carries the group headings
    };
    // With neither box ticked the plain list prints, as with both.
    const Case cases[] = {{false, false, false}, {true, false, false}, {false, true, true}, {true, true, false}};
    // The four cases share one open screen, so each print also starts from what the one before it
    // left behind.
    openFromMenu(QStringLiteral("torIja p~k"), [&](ReportDayBook& f) {
        for (const Case& c : cases) {
            m_printed.clear();
            f.ChkSimple->setChecked(c.simple);
            f.ChkGroup->setChecked(c.group);
            drive::click(f.CmdReport);
            settle();
            ASSERT_EQ(m_printed.size(), 1);
            // "Current Assets" is the group of account 501 and "Other" its name: the group appears
            // only as a heading, while the account is listed either way.
            EXPECT_EQ(m_printed.first().contains(QStringLiteral("Current Assets")), c.byGroup) << c.simple << c.group;
            EXPECT_TRUE(m_printed.first().contains(QStringLiteral("Other"))) << c.simple << c.group;
        }
    });
}

// The delivered member groups are Marathi words: the balance sheet's and the group trial balance's headings
// print them in Devanagari; a group the group master takes in English stays as it is.
TEST_F(BooksScreenTest, GroupHeadingsPrintInTheirOwnScript)
{
    if (!havePdfToText())
        GTEST_SKIP() << "pdftotext is not installed";
    const QString deposits = QStringLiteral("zova");
    const QString milkBills = QStringLiteral("dUQa purvazodar");
    addAccount(502, QStringLiteral("rmaoSa paTIla zova"), deposits);
    addAccount(503, QStringLiteral("rmaoSa paTIla dUQa"), milkBills);
    // Gives the accounts 502 and 503 credits of 30 and 40, so that both groups have an amount to
    // report.
    post(QDate(2026, 4, 2), 3, 501, 502, 30);
    post(QDate(2026, 4, 2), 4, 501, 503, 40);
    QStringList texts;
    // Goes through a real PDF, so the check covers the text as it can be read back from the
    // finished page. Both prints use the same file name; each is read before the next overwrites
    // it.
    ReportOutput::setPreviewHook([&texts](QTextDocument& d) {
        const QString pdf = installPath(QStringLiteral("printed.pdf"));
        ASSERT_TRUE(ReportOutput::printToPdf(d, pdf).ok);
        // Composed form here and in the comparison below, since the same Devanagari letter can be
        // stored as one code point or as several.
        texts << pdfText(pdf).normalized(QString::NormalizationForm_C);
    });
    openFromMenu(QStringLiteral("taLoband"), [&](ReportDayBook& f) {
        drive::typeInto(f.TxtClStockDudh, QStringLiteral("0"));
        drive::click(f.CmdReport);
        settle();
    });
    openFromMenu(QStringLiteral("torIja p~k"), [&](ReportDayBook& f) {
        // Only the group box ticked: the one combination that prints group headings.
        f.ChkSimple->setChecked(false);
        f.ChkGroup->setChecked(true);
        drive::click(f.CmdReport);
        settle();
    });
    // Catches a print that failed inside the hook, where an assertion ends the hook but not the
    // test.
    ASSERT_EQ(texts.size(), 2);
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        for (const QString& group : {deposits, milkBills}) {
            EXPECT_TRUE(text.contains(legacyToUnicode(group).normalized(QString::NormalizationForm_C)));
            // The group's stored spelling must be gone, not merely joined by the converted one.
            EXPECT_FALSE(text.contains(group));
        }
        EXPECT_TRUE(text.contains(QStringLiteral("Current Assets")));
    }
}

TEST_F(BooksScreenTest, TheYearMessageAndStockBoxes)
{
    openFromMenu(QStringLiteral("taLoband"), [&](ReportDayBook& f) {
        // Outside the open year, which runs from 01/04/2026 to 31/03/2027. Tab then leaves the
        // box, which brings the message and returns the focus.
        drive::typeInto(f.MBFromDate, QStringLiteral("05/06/2030"));
        drive::key(Qt::Key_Tab);
        settle();
        EXPECT_FALSE(MessageService::shown().isEmpty());
        EXPECT_EQ(drive::focused(), f.MBFromDate);
        // Letters in a stock box become 0; a number stays as typed.
        drive::typeInto(f.TxtOpStockDudh, QStringLiteral("abc"));
        drive::typeInto(f.TxtOpStockKhadya, QStringLiteral("1250.50"));
        drive::key(Qt::Key_Tab);
        settle();
        EXPECT_EQ(f.TxtOpStockDudh->text(), "0");
        EXPECT_EQ(f.TxtOpStockKhadya->text(), "1250.50");
    });
}

TEST_F(BooksScreenTest, ExitLeavesAWrongDateUnchecked)
{
    bool closed = false;
    openFromMenu(QStringLiteral("k^Sa bauk"), [&](ReportDayBook& f) {
        // Drops earlier messages, so the empty list expected below speaks only for the exit.
        MessageService::reset();
        MessageService::setBatchMode(true);
        drive::typeInto(f.MBFromDate, QStringLiteral("05/06/2030"));
        // The same wrong date as in the test before, but left for the exit button: the date check
        // must not hold the user on the screen.
        drive::click(f.CmdExit);
        settle();
        closed = !f.isVisible();
        EXPECT_TRUE(MessageService::shown().isEmpty());
    });
    EXPECT_TRUE(closed);
}

TEST_F(BooksScreenTest, TheBankBookNeedsAKnownBank)
{
    openFromMenu(QStringLiteral("ba^nk bauk"), [&](ReportDayBook& f) {
        // With no bank named, the click only moves the focus to the account box. The unknown name
        // below gets a message that quotes it.
        drive::click(f.CmdReport);
        settle();
        EXPECT_EQ(drive::focused(), f.ComboAccountName);
        f.ComboAccountName->setEditText(QStringLiteral("kaoNatIhI"));
        drive::click(f.CmdReport);
        settle();
        ASSERT_FALSE(MessageService::shown().isEmpty());
        EXPECT_TRUE(MessageService::shown().last().text.contains(QStringLiteral("kaoNatIhI")));
        EXPECT_TRUE(m_printed.isEmpty());
        // The refusal comes before the report's work table is filled, not just before the print.
        EXPECT_EQ(count(QStringLiteral("DayBookReport")), 0);
    });
}

TEST_F(BooksScreenTest, TheHeaderRowOfABankBook)
{
    openFromMenu(QStringLiteral("ba^nk bauk"), [&](ReportDayBook& f) {
        f.MBFromDate->setLegacyText(QStringLiteral("01/04/2026"));
        f.MBToDate->setLegacyText(QStringLiteral("30/04/2026"));
        f.ComboAccountName->setEditText(QStringLiteral("ba^nk"));
        drive::click(f.CmdReport);
        settle();
    });
    // Exactly one row is expected, its columns joined by bars; nothing between two bars is an
    // empty column. The dates are those typed, not the year's ends.
    EXPECT_EQ(rowsOf(QStringLiteral("ReportDataTable")),
              QStringList{"1|01/04/2026|30/04/2026||||0|0|0|0|0|0|0|0|2|||0"});
}

// Enter alone takes the focus from the dates through the mode's boxes and past the two tick boxes to the
// report button, and prints.
TEST_F(BooksScreenTest, EnterReachesTheReportButton)
{
    for (const ModeCase& m : kModes) {
        m_printed.clear();
        openFromMenu(QString::fromUtf16(m.entry), [&](ReportDayBook& f) {
            // The From box has the focus on opening, so the first Enter lands on the To box.
            QList<QWidget*> expected{f.MBToDate};
            if (m.bankList)
                expected << f.ComboAccountName;
            if (m.stocks)
                expected << f.TxtOpStockDudh << f.TxtClStockDudh << f.TxtOpStockKhadya << f.TxtClStockKhadya;
            expected << f.ChkSimple << f.ChkGroup << f.CmdReport;
            QList<QWidget*> passed;
            // The longest way is eight steps, in the stock modes: the To box, four stock boxes,
            // two tick boxes and the button. The limit of 12 ends the loop if the focus gets
            // stuck.
            for (int i = 0; i < 12 && drive::focused() != f.CmdReport; ++i) {
                if (drive::focused() == f.ComboAccountName)
                    f.ComboAccountName->setEditText(QStringLiteral("ba^nk"));
                // The bank's name is set just before this Enter, because the account box is empty
                // until then.
                drive::key(Qt::Key_Return);
                passed << drive::focused();
            }
            EXPECT_EQ(passed, expected) << m.caption;
            drive::key(Qt::Key_Return);
            EXPECT_EQ(m_printed.size(), 1) << m.caption;
        });
    }
}

} // namespace
} // namespace kovrel::test
