/*
 * Runs the making, switching and carrying of company-years over real files in an installation
 * folder made anew for the test. A test queues the answers, calls create or open, then looks at
 * the outcome returned, at the shared connection db(), which after a successful run is on the year
 * just opened, and at the files in the folder. fillYear writes a small set of books with known
 * sums, and figures, stock and rows read them back as short texts or counts. Answers must be
 * queued before the run that asks for them. The last suite repeats one run, broken off one step
 * later each time.
 */
#include "CompanyFixture.h"

#include "core/screens/StartUp.h"

#include <QFile>
#include <QTemporaryDir>

using namespace kovrel;
using namespace kovrel::test;
using companyyears::Outcome;

namespace {

TEST(CompanyYearText, OnlyFourDigitsFrom1991To2099Pass)
{
    // Zero can stand for a refusal because it lies outside the accepted range: value_or(0) below
    // turns an empty result into 0, which no accepted year could give.
    const struct {
        const char* typed;
        int year; // 0: refused
    } cases[] = {
        {"2021", 2021},   {" 2021 ", 2021},
        {"1991", 1991},   {"2099", 2099},
        {"1990", 0},      {"2100", 0},
        {"2021abc", 0},   {"2021.6", 0},
        {"", 0},          {"abc", 0},
        {"20 21", 0},     {"021", 0},
        {"+2021", 0},     {"20210", 0},
        {"2021-2022", 0}, {"\xd9\xa2\xd9\xa0\xd9\xa2\xd9\xa1", 0}, // Arabic-Indic digits
    };
    for (const auto& c : cases) {
        const auto year = companyyears::parseFirstYear(QString::fromUtf8(c.typed));
        EXPECT_EQ(year.value_or(0), c.year) << c.typed;
    }
    // The company comes first in the call but last in the name: (3, 2021) gives years 2021-2022,
    // then C3.
    EXPECT_EQ(companyyears::fileName(3, 2021), QStringLiteral("Y2021-2022C3.db"));
}

using CompanyYears = CompanyTest;

TEST_F(CompanyYears, AYearIsMadeSwitchedToAndBackAndStaysOpenAcrossStarts)
{
    create(1, 2027);
    EXPECT_EQ(openYear(), QStringLiteral("1:2027-2028"));
    EXPECT_TRUE(QFile::exists(file("Y2027-2028C1.db")));
    // The first file keeps its year where it lies.
    withFile(QStringLiteral("FinalAccounts.db"),
             [](Database& d) { EXPECT_EQ(selectedIn(d), QStringLiteral("1:2026-2027")); });
    // The choice of year must outlive the run-time state: restartedYear resets it, starts up again
    // and also has SQLite check the file's integrity before it names the year.
    EXPECT_EQ(restartedYear(), QStringLiteral("1:2027-2028"));

    // Year 2026-2027 lies in FinalAccounts.db and not under a Y name, so opening it has to find
    // the file by the year it holds. No answer is queued, as nothing needs to be made or carried.
    auto r = open(1, 2026);
    EXPECT_EQ(r.outcome, Outcome::Opened);
    EXPECT_EQ(r.file, file("FinalAccounts.db"));
    EXPECT_EQ(openYear(), QStringLiteral("1:2026-2027"));
    EXPECT_EQ(restartedYear(), QStringLiteral("1:2026-2027"));

    r = open(1, 2027);
    EXPECT_EQ(r.outcome, Outcome::Opened);
    EXPECT_EQ(restartedYear(), QStringLiteral("1:2027-2028"));

    // Both years are listed, each once, even when the second is opened again.
    EXPECT_EQ(open(1, 2027).outcome, Outcome::Opened);
    CompanyDirectory dir;
    ASSERT_TRUE(dir.open(db(), runtime().gDbPassword));
    QStringList years;
    for (const CompanyRow& row : dir.ListCompanyYears())
        years << QString::number(row.CompanyId) + QStringLiteral(":") + row.AccountingYear;
    // The inner parentheses keep the commas of the braced list from being read as further macro
    // arguments.
    EXPECT_EQ(years, (QStringList{QStringLiteral("1:2026-2027"), QStringLiteral("1:2027-2028")}));
}

// The directory row has to be there before create, since a year is made for a company the
// directory knows. Company 2 has no earlier year to copy accounts or vouchers from, yet its first
// file must still be usable.
TEST_F(CompanyYears, ASecondCompanyStartsFromAnEmptyFirstYearAndIsKnownEverywhere)
{
    CompanyRow second = company(2, QStringLiteral("ramaa'ca saMsqaa"), 2026);
    second.Address = QStringLiteral("Main road");
    addToDirectory(second);

    create(2, 2026);
    EXPECT_EQ(openYear(), QStringLiteral("2:2026-2027"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT CompanyName FROM CompanySelected")).toString(), second.CompanyName);
    // The new file knows both companies, and it is a working database: rights and groups came with it.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT count(DISTINCT CompanyId) FROM CompanyMaster")).toInt(), 2);
    EXPECT_GT(db().scalar(QStringLiteral("SELECT count(*) FROM MenuAccessTable")).toInt(), 0);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT count(*) FROM OtherPaymentReceipt")).toInt(), 0);
    EXPECT_EQ(restartedYear(), QStringLiteral("2:2026-2027"));

    // Back to company 1: its file now knows company 2 as well, name and address intact.
    ASSERT_EQ(open(1, 2026).outcome, Outcome::Opened);
    EXPECT_EQ(openYear(), QStringLiteral("1:2026-2027"));
    // Name and address are compared with what the test entered. RepeatMemo was never set here, so
    // its N shows that a field left alone arrives with a usable value.
    const auto row =
        db().record(QStringLiteral("SELECT CompanyName, Address, RepeatMemo FROM CompanyMaster WHERE CompanyId = 2"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->value(0).toString(), second.CompanyName);
    EXPECT_EQ(row->value(1).toString(), QStringLiteral("Main road"));
    EXPECT_EQ(row->value(2).toString(), QStringLiteral("N"));
}

TEST_F(CompanyYears, AYearWithoutItsPreviousYearIsNotMadeAndADeclinedYearLeavesAllAsItWas)
{
    // Yes is queued, and the run is still refused: 2030-2031 can only follow 2029-2030, and the
    // message must name that file, Y2029-2030C1.db.
    MessageService::queueAnswer(true);
    auto r = open(1, 2030);
    EXPECT_EQ(r.outcome, Outcome::Refused);
    EXPECT_TRUE(r.message.contains(QStringLiteral("Y2029-2030C1.db"))) << r.message.toStdString();

    MessageService::queueAnswer(false);
    r = open(1, 2027);
    EXPECT_EQ(r.outcome, Outcome::Declined);

    // FinalAccounts.db does not match Y*, so an empty list means that neither the refused nor the
    // declined run left a year file behind.
    EXPECT_EQ(QDir(home()).entryList({QStringLiteral("Y*")}), QStringList());
    EXPECT_EQ(openYear(), QStringLiteral("1:2026-2027"));
    EXPECT_TRUE(db().isOpen());
}

// A small year: accounts in debit and credit groups, a sales account, two accounts of one name, a
// journal, and a feed item with purchase and sale lines. The stored closing figures are stale on purpose.
void fillYear(Database& d, const char* itemName = "pond")
{
    // The accounts of the new installation go first, so that codes 101 to 105 are free and a later
    // count of exactly 5 accounts holds.
    d.exec(QStringLiteral("DELETE FROM AccountMaster"));
    const struct {
        int code;
        const char* name;
        const char* group;
        double opening;
    } accounts[] = {
        {101, "raokD", "Current Assets", 1000},   {102, "dUQa saMGa", "Current Liabilities", 500},
        {103, "dUQa ivaRI", "Sales", 0},          {104, "rama", "Current Assets", 10},
        {105, "rama", "Current Liabilities", 20},
    };
    // Each closing balance is stored as 1 and both side columns as blank. A carry that copied the
    // stored closing would therefore give 1 and not the worked-out sum.
    for (const auto& a : accounts)
        d.exec(QStringLiteral("INSERT INTO AccountMaster (CompanyID, Ac_Code, Ac_Name, Ac_Gr_Name, Ac_Op_Bal, "
                              "Ac_Cl_Bal, Ac_Op_CrDr, Ac_Cl_CrDr) VALUES (1, ?, ?, ?, ?, 1, '', '')"),
               {a.code, QString::fromUtf8(a.name), QString::fromLatin1(a.group), a.opening});
    // The closings follow from these rows. Account 101: 1000 + 300 + 200 - 50 = 1450 on the debit
    // side. Account 102: 500 + 300 - 50 = 750 on the credit side. The last voucher moves 4 between
    // the two accounts named rama, giving 10 + 4 = 14 and 20 + 4 = 24, so matching by name instead
    // of code would mix them up.
    const struct {
        int dr, cr;
        double amount;
    } vouchers[] = {{101, 102, 300}, {101, 103, 200}, {102, 101, 50}, {104, 105, 4}};
    int id = 0;
    for (const auto& v : vouchers)
        d.exec(QStringLiteral("INSERT INTO OtherPaymentReceipt (CompanyID, OPR_TransactionID, OPR_Date, OPR_DR_Code, "
                              "OPR_CR_Code, OPR_Amount) VALUES (1, ?, '2026-05-01', ?, ?, ?)"),
               {++id, v.dr, v.cr, v.amount});
    // ClQty is stored as 0 while the stock works out at 100 + 50 + 25 - 30 = 145, so a copied
    // closing quantity would show at once.
    d.exec(QStringLiteral("INSERT INTO KhadyaMaster (CompanyID, KhadyaNo, KhadyaName, PurchaseRate, SalesRate, OpQty, "
                          "ClQty) VALUES (1, 1, ?, 20, 22, 100, 0)"),
           {QString::fromLatin1(itemName)});
    // The lines name the item 'pond' whatever itemName is. With "pond " in the item master, the
    // stock comes out right only if the match ignores the trailing blank.
    for (double q : {50.0, 25.0})
        d.exec(QStringLiteral("INSERT INTO InwardDetails (CompanyId, Out_Item_Name, Out_Qty) VALUES (1, 'pond', ?)"),
               {q});
    d.exec(QStringLiteral("INSERT INTO OutwardDetails (CompanyId, Out_Item_Name, Out_Qty) VALUES (1, 'pond', 30)"));
}

QString figures(Database& d, int code)
{
    // The text reads opening, side, slash, closing, side. A blank side leaves its space standing,
    // so an account at zero reads "0  / 0 " with two spaces before the slash; the expected texts
    // depend on that.
    const auto r = d.record(QStringLiteral("SELECT Ac_Op_Bal, Ac_Op_CrDr, Ac_Cl_Bal, Ac_Cl_CrDr FROM AccountMaster "
                                           "WHERE Ac_Code = ?"),
                            {code});
    return r ? QStringLiteral("%1 %2 / %3 %4")
                   .arg(r->value(0).toDouble())
                   .arg(r->value(1).toString())
                   .arg(r->value(2).toDouble())
                   .arg(r->value(3).toString())
             : QStringLiteral("missing");
}

QString stock(Database& d, int number)
{
    const auto r = d.record(QStringLiteral("SELECT OpQty, ClQty FROM KhadyaMaster WHERE KhadyaNo = ?"), {number});
    return r ? QStringLiteral("%1 / %2").arg(r->value(0).toDouble()).arg(r->value(1).toDouble())
             : QStringLiteral("missing");
}

int rows(Database& d, const char* table)
{
    // A table name cannot be bound as a parameter, so it is put into the SQL text itself; the
    // callers here pass fixed names.
    return d.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table))).toInt();
}

// One way of making the new year, with the figures expected in it. The texts are in the form that
// figures and stock return.
struct CarryCase {
    const char* name;
    bool prevBal;
    // Has an effect only when prevBal is set, since create queues the carry answer in that case
    // alone.
    bool answer;
    const char* cash;   // account 101
    // The trailing underscore is needed because union is a C++ keyword.
    const char* union_; // account 102
    const char* ram104; // the two accounts of one name keep their own figures
    const char* ram105;
    const char* feed;
    const char* itemName = "pond"; // as the item master stored it
};

class NewYearCarry : public CompanyTest, public ::testing::WithParamInterface<CarryCase> {};

TEST_P(NewYearCarry, OpeningsAreThePreviousClosingsWorkedOutFromTheJournal)
{
    const CarryCase& c = GetParam();
    fillYear(db(), c.itemName);
    // Counted before create, because db() afterwards reads the new year's file. Both counts must
    // be above zero, or the comparison further down would pass on empty tables.
    const int ports = rows(db(), "PortTable"), previews = rows(db(), "MRView");
    ASSERT_GT(ports, 0);
    ASSERT_GT(previews, 0);

    create(1, 2027, {c.prevBal, false}, c.answer);
    Database& d = db();
    EXPECT_EQ(figures(d, 101), QString::fromLatin1(c.cash));
    EXPECT_EQ(figures(d, 102), QString::fromLatin1(c.union_));
    // The sales account took 200 in the journal, yet it carries nothing, even in the cases where
    // the carry is accepted.
    EXPECT_EQ(figures(d, 103), QStringLiteral("0  / 0 ")); // a sales account starts every year at zero
    EXPECT_EQ(figures(d, 104), QString::fromLatin1(c.ram104));
    EXPECT_EQ(figures(d, 105), QString::fromLatin1(c.ram105));
    EXPECT_EQ(stock(d, 1), QString::fromLatin1(c.feed));
    for (const char* emptied : {"OtherPaymentReceipt", "InwardDetails", "OutwardDetails", "MilkCollections"})
        EXPECT_EQ(rows(d, emptied), 0) << emptied;
    // Kept: the masters, the serial ports and the receipt preview.
    EXPECT_EQ(rows(d, "AccountMaster"), 5);
    EXPECT_GT(rows(d, "GroupMaster"), 0);
    EXPECT_EQ(rows(d, "PortTable"), ports);
    EXPECT_EQ(rows(d, "MRView"), previews);
    // The previous year is untouched.
    withFile(QStringLiteral("FinalAccounts.db"), [](Database& prev) {
        // The old file keeps its four vouchers and even its stale closing of 1: the carry works
        // the sums out without writing them back to the year they come from.
        EXPECT_EQ(rows(prev, "OtherPaymentReceipt"), 4);
        EXPECT_EQ(figures(prev, 101), QStringLiteral("1000  / 1 "));
    });
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NewYearCarry,
    ::testing::Values(CarryCase{"carried", true, true, "1450 DR / 1450 DR", "750 CR / 750 CR", "14 DR / 14 DR",
                                "24 CR / 24 CR", "145 / 145"},
                      CarryCase{"declined", true, false, "0  / 0 ", "0  / 0 ", "0  / 0 ", "0  / 0 ", "0 / 0"},
                      CarryCase{"not asked", false, false, "0  / 0 ", "0  / 0 ", "0  / 0 ", "0  / 0 ", "0 / 0"},
                      // An item name stored with a blank after it by an older version still carries its stock.
                      CarryCase{"carried untrimmed item", true, true, "1450 DR / 1450 DR", "750 CR / 750 CR",
                                "14 DR / 14 DR", "24 CR / 24 CR", "145 / 145", "pond "}),
    [](const auto& info) {
        // GoogleTest takes no blanks in a parameter's name, so "not asked" becomes "notasked".
        // Names must still differ once the blanks are gone.
        QString n = QString::fromLatin1(info.param.name);
        n.remove(QLatin1Char(' '));
        return n.toStdString();
    });

// The carry runs a second time, into a year that already has entries, after both years have
// changed. Accounts that match get new openings, this year's own accounts keep theirs, and late
// rows of the previous year are added under free numbers.
TEST_F(CompanyYears, CarryingIntoAnExistingYearMatchesByNumberAndKeepsThisYearsOwnOpenings)
{
    fillYear(db());
    create(1, 2027, {true, false}, true);
    // This year: a voucher of its own, an account of its own, and another account that took number 106.
    db().exec(QStringLiteral("INSERT INTO OtherPaymentReceipt (CompanyID, OPR_TransactionID, OPR_Date, OPR_DR_Code, "
                             "OPR_CR_Code, OPR_Amount) VALUES (1, 1, '2027-04-02', 101, 102, 10)"));
    db().exec(QStringLiteral(
        "INSERT INTO AccountMaster (CompanyID, Ac_Code, Ac_Name, Ac_Gr_Name, Ac_Op_Bal, Ac_Op_CrDr) "
        "VALUES (1, 106, 'navaa', 'Current Assets', 5, 'DR'), (1, 107, 'svata', 'Current Assets', 40, 'DR')"));
    // The previous year, after the new one was made: a late voucher and a late account, number 106.
    withFile(QStringLiteral("FinalAccounts.db"), [](Database& prev) {
        // This voucher raises last year's closings by 100: account 101 from 1450 to 1550 and
        // account 102 from 750 to 850.
        prev.exec(
            QStringLiteral("INSERT INTO OtherPaymentReceipt (CompanyID, OPR_TransactionID, OPR_Date, OPR_DR_Code, "
                           "OPR_CR_Code, OPR_Amount) VALUES (1, 9, '2027-03-30', 101, 102, 100)"));
        prev.exec(QStringLiteral("INSERT INTO AccountMaster (CompanyID, Ac_Code, Ac_Name, Ac_Gr_Name, Ac_Op_Bal) "
                                 "VALUES (1, 106, 'jaIra', 'Current Assets', 70)"));
        prev.exec(QStringLiteral("INSERT INTO KhadyaMaster (CompanyID, KhadyaNo, KhadyaName, OpQty, ClQty) "
                                 "VALUES (1, 2, 'gaohU', 8, 8)"));
    });

    // One answer is enough here: the year's file exists, so only the carry is asked about.
    MessageService::queueAnswer(true);
    const auto r = open(1, 2027, {true, true});
    ASSERT_EQ(r.outcome, Outcome::Opened) << r.message.toStdString();
    Database& d = db();
    // The opening is last year's new closing, 1550, and the closing adds this year's own voucher
    // of 10, giving 1560. Account 102 moves the same way on the credit side, 850 to 860.
    EXPECT_EQ(figures(d, 101), QStringLiteral("1550 DR / 1560 DR"));
    EXPECT_EQ(figures(d, 102), QStringLiteral("850 CR / 860 CR"));
    // Number 106 is 'navaa' here and 'jaIra' last year, so the number alone does not make a match.
    // Had it done so, the opening would have become 70 instead of staying 5.
    EXPECT_EQ(figures(d, 106), QStringLiteral("5 DR / 0 "));  // not the late account of the same number
    EXPECT_EQ(figures(d, 107), QStringLiteral("40 DR / 0 ")); // its own opening stays
    const auto added =
        d.record(QStringLiteral("SELECT Ac_Code, Ac_Op_Bal, Ac_Cl_Bal FROM AccountMaster WHERE Ac_Name = ?"),
                 {QStringLiteral("jaIra")});
    ASSERT_TRUE(added);
    // Its old number 106 is taken, and 107 is the highest in use, so the late account becomes 108.
    // With no vouchers, its opening and closing are both 70.
    EXPECT_EQ(added->value(0).toLongLong(), 108);
    EXPECT_EQ(added->value(1).toDouble(), 70);
    EXPECT_EQ(added->value(2).toDouble(), 70);
    EXPECT_EQ(stock(d, 1), QStringLiteral("145 / 145"));
    EXPECT_EQ(stock(d, 2), QStringLiteral("8 / 8"));
    QStringList notes;
    // Other kinds of message, such as the questions, are shown in the same run, so the two notes
    // are picked out by kind. The account's note comes before the feed item's.
    for (const auto& s : MessageService::shown())
        if (s.kind == MessageService::Kind::Inform)
            notes << s.text;
    ASSERT_EQ(notes.size(), 2);
    EXPECT_EQ(notes[0], QStringLiteral("navaIna AkaOMT \u2014 AkaOMT naava \u00C4'jaIra'  jaUnaa AkaOMT naMbar "
                                       "\u00C4'106'  navaIna AkaOMT naMbar \u00C4'108'"));
    EXPECT_TRUE(notes[1].startsWith(QStringLiteral("navaIna KaV \u2014 KaV naava \u00C4'gaohU'")));
}

TEST_F(CompanyYears, AYearListedTwiceIsAddedOnce)
{
    // The directory is used directly, without making a year file. AddDirectoryYear returns true
    // only when it adds a row, so the repeat and the unknown company 9 both give false.
    CompanyDirectory dir;
    ASSERT_TRUE(dir.open(db(), runtime().gDbPassword));
    EXPECT_TRUE(dir.AddDirectoryYear(1, 2027));
    EXPECT_FALSE(dir.AddDirectoryYear(1, 2027));
    EXPECT_FALSE(dir.AddDirectoryYear(9, 2027)); // a company the directory does not know
    EXPECT_EQ(dir.db()
                  .scalar(QStringLiteral("SELECT count(*) FROM CompanyMaster WHERE AccountingYear = '2027-2028'"))
                  .toInt(),
              1);
}

// A failure or a crash at any step: the company-year open before stays open, now and at the next start,
// and nothing half-made is left to be found. Trying again then works.
struct InterruptCase {
    const char* name;
    bool newYear; // else a switch to an existing year with the carry
    bool crash;   // else a failing statement
};

// Shares no base with DbError or std::exception, so handlers for those types let it through. It
// leaves the run as an exception, skipping the tidying that a reported failure gets.
struct Crash {};

class Interrupted : public CompanyTest, public ::testing::WithParamInterface<InterruptCase> {
protected:
    // Sets the stage; returns the company-year open before the run.
    QString prepare()
    {
        fillYear(db());
        if (!GetParam().newYear) {
            // The year to switch to must exist first. Opening 2026 again then makes the first year
            // the one that has to survive the interruption.
            create(1, 2027);
            EXPECT_EQ(open(1, 2026).outcome, Outcome::Opened);
        }
        return openYear();
    }
    companyyears::Result run()
    {
        // A switch asks one question, the carry; a new year asks two, first whether to make it and
        // then the carry. Both answers are yes, so their order does not matter here.
        MessageService::queueAnswer(true);
        if (GetParam().newYear)
            MessageService::queueAnswer(true);
        // Adding missing rows is asked for only when switching; a new year starts as a copy of the
        // previous one.
        return open(1, 2027, {true, GetParam().newYear ? false : true});
    }
};

TEST_P(Interrupted, LeavesThePreviousCompanyYearOpen)
{
    const InterruptCase& c = GetParam();
    const QString before = prepare();
    // Every run starts from the same folder.
    QTemporaryDir stage;
    // The run-time state is reset before the files are copied. The copy in stage is then the
    // starting point for every pass, so what one broken run leaves behind cannot help or spoil the
    // next.
    resetRunTime();
    for (const QString& name : QDir(home()).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(file(name), QDir(stage.path()).filePath(name)));
    // Puts the folder back to the stage and starts up again. The files now in the folder are
    // removed first, because QFile::copy does not overwrite and a leftover file would otherwise
    // stay in place of the staged one.
    const auto restore = [&] {
        resetRunTime();
        MessageService::reset();
        MessageService::setBatchMode(true);
        for (const QString& name : QDir(home()).entryList(QDir::Files))
            QFile::remove(file(name));
        for (const QString& name : QDir(stage.path()).entryList(QDir::Files))
            QFile::copy(QDir(stage.path()).filePath(name), file(name));
        return startUp();
    };

    int steps = 0;
    // Pass n breaks the run at step n. The loop ends at the first n the run never reaches: with 10
    // steps, pass 11 goes through undisturbed and steps becomes 10. The steps need no list here,
    // and a new one is covered as soon as it calls the hook.
    for (int n = 1;; ++n) {
        ASSERT_TRUE(restore());
        bool reached = false;
        companyyears::setStepHook([&](int step) {
            if (step != n)
                return;
            reached = true;
            if (c.crash)
                throw Crash{};
            throw DbError("disk full");
        });
        // A failed statement must come back as the outcome Failed, not as an exception; DbError is
        // not caught here, so one that escaped would fail the test. A Crash skips these checks and
        // is judged by the restart below.
        try {
            const auto r = run();
            if (reached) {
                EXPECT_EQ(r.outcome, Outcome::Failed) << n;
                EXPECT_EQ(openYear(), before) << n;
            }
        } catch (const Crash&) {
        }
        // The hook refers to locals of this pass and would also fire in the retry, so it is taken
        // out before anything else runs.
        companyyears::setStepHook({});
        if (!reached) {
            steps = n - 1;
            break;
        }
        if (c.crash) {
            // The restart reads what is on disk, as the broken run left it, so the old year must
            // still be the one recorded there.
            EXPECT_EQ(restartedYear(), before) << "interrupted at step " << n;
        } else {
            // The next start opens the file open now, which is still the one from before.
            EXPECT_EQ(paths::workingDatabase(), db().path()) << n;
        }
        // A failure tidies up after itself; a crash may leave a half-made file, which nothing takes for a year.
        if (!c.crash) {
            EXPECT_EQ(QDir(home()).entryList({QStringLiteral("*.new*")}), QStringList()) << n;
        }
        // Until the file has its final name, a search for the year must find nothing, even when a
        // half-made file lies in the folder.
        if (c.newYear && !QFile::exists(file("Y2027-2028C1.db"))) {
            EXPECT_EQ(companyyears::findFile(db(), runtime().gDbPassword, 1, 2027), QString()) << n;
        }

        // After a crash, again without interruption: the year opens with the right figures.
        if (!c.crash)
            continue;
        // The broken run may have stopped before using its queued answers, so the message service
        // is reset before run queues them again.
        MessageService::reset();
        MessageService::setBatchMode(true);
        const auto again = run();
        // Both outcomes are right: a crash before the file was in place means that the year is
        // made now, a later one that it is found and opened.
        ASSERT_TRUE(again.outcome == Outcome::Created || again.outcome == Outcome::Opened) << n;
        EXPECT_EQ(openYear(), QStringLiteral("1:2027-2028")) << n;
        // The same sums as in an undisturbed carry, 1450 and 145, show that the half-done work was
        // not counted twice.
        EXPECT_EQ(figures(db(), 101), QStringLiteral("1450 DR / 1450 DR")) << n;
        EXPECT_EQ(stock(db(), 1), QStringLiteral("145 / 145")) << n;
    }
    // Guards the loop itself: if the hook were no longer called, the first pass would end it with
    // steps at 0 and the checks above would never have run.
    EXPECT_GE(steps, c.newYear ? 10 : 7);
}

INSTANTIATE_TEST_SUITE_P(Cases, Interrupted,
                         ::testing::Values(InterruptCase{"NewYearCrash", true, true},
                                           InterruptCase{"NewYearFailure", true, false},
                                           InterruptCase{"SwitchCrash", false, true},
                                           InterruptCase{"SwitchFailure", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
