// A morning shift of 2,000 members typed into the pouring screen as the operator types it (number, member,
// litres, fat, the rate offered, the save key), into a database that holds a year of pourings behind the shift
// (two shifts a day) and the year's ten-day bills and payments, beside bare SQLite C-API code doing the same work:
// the shift load and its grid read once, then per pouring the look-up of a pouring saved under the typed number
// (recalled for correction), the member's look-up, his transport rate, the chart rate, the number check, the save
// in one transaction (the pouring rule's checks, the member's closing litres worked out from every pouring of
// his), the saved row read back for the grid and the next number. The shift's totals are kept in memory on both
// sides. Every written row of the pourings, their can lines, the expense rows, the receipt row and the members'
// balance and litres columns must agree. The sides take turns to run first, and each run is timed by the
// measuring thread's processor time beside the wall time; the ratios are by processor time. Prints `ratio
// pouring_screen_shift <v>`; and `ratio pouring_screen_plain_window <v>` beside the same statements in a plain Qt
// window typed the same way, which shows what the screen costs above the toolkit's own key handling.

#include "Bench.h"
#include "Society.h"

#include "collection/Pricing.h"
#include "collection/QualityRules.h"
#include "collection/Words.h"
#include "collection/screens/frmCollectionSNF.h"
#include "core/Clock.h"
#include "core/NewInstallation.h"
#include "core/Numbers.h"
#include "core/screens/CoreScreens.h"
#include "core/screens/RunTimeState.h"
#include "devices/Brands.h"
#include "platform/db/SchemaLoader.h"
#include "platform/ui/MessageService.h"
#include "rates/PurchaseCharts.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QAbstractTableModel>
#include <QTableView>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <deque>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

using namespace kovrel;
using namespace kovrel::collection;

namespace {

constexpr int kMembers = 2000;
// One side's runs swing by a tenth, at times by a third, from one repetition to the next on a shared machine,
// although the two sides' instructions differ by a few hundredths; the median of nine holds the ratio steadier
// than that of five.
constexpr int kRepeats = 9;
const QDate kFirstDay(2026, 4, 1);
const QDate kShiftDay(2027, 3, 31); // the year's last morning, a year of pourings behind it
const QString kPassword = QStringLiteral("bench");

// What each member pours: litres and fat with one decimal, as typed.
double litresOf(int member, int day)
{
    return 2 + (member * 7 + day * 3) % 90 / 10.0;
}
double fatOf(int member)
{
    return 3.5 + member % 30 / 10.0;
}
bool cowOf(int member)
{
    return member % 3 != 0;
}
double rateOf(double fat, bool cow)
{
    return (cow ? 20 : 30) + std::round(fat * 10) * 0.3;
}
QString nameOf(int member)
{
    return QStringLiteral("saBaasad %1").arg(member);
}

void generate(const QString& path)
{
    Database& db = runtime().gConnection;
    db.close();
    QFile::remove(path);
    QString error;
    if (!db.create(path, kPassword, &error))
        throw DbError(error.toStdString());
    createSchema(db, QString::fromLatin1(NewInstallation::kSchemaFolder),
                 QString::fromLatin1(NewInstallation::kDeliveredFolder), NewInstallation::kSchemaVersion);
    Transaction t(db);
    if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM AutoSettings WHERE CompanyId = 1")).toInt() == 0)
        db.execute(QStringLiteral("INSERT INTO AutoSettings (CompanyId) VALUES (1)"));
    db.execute(QStringLiteral("UPDATE AutoSettings SET PurchaseEntry = ?, RepeatCollection = ?, PrintStatus = ?, "
                              "ShowCollectionDetails = ? WHERE CompanyId = 1"),
               {PurchaseAtCollection, No, No, Yes});
    db.execute(QStringLiteral("UPDATE CompanyMaster SET FromDate = ?, ToDate = ? WHERE CompanyId = 1"),
               {kFirstDay, QDate(2027, 3, 31)});
    for (int tenth = 35; tenth < 65; ++tenth)
        for (bool cow : {true, false})
            rates::WriteChartCell(db, cow ? rates::kCowChart : rates::kBuffaloChart, kFirstDay, QStringLiteral("gaava"),
                                  tenth / 10.0, 0, rateOf(tenth / 10.0, cow));
    t.commit();
    bench::addBills(db, 1, kMembers, kFirstDay, int(kFirstDay.daysTo(kShiftDay)));
    db.close();

    // Members and the year's pourings straight in, to keep the set-up short.
    sqlite3* bare = bench::openBare(path);
    bench::bareExec(bare, "PRAGMA synchronous=OFF");
    bench::bareExec(bare, "BEGIN");
    {
        bench::Stmt member(bare, "INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName, City, Animal, "
                                 "ClosingBalance, ClosingDorC, CowOpeningLits, BuffOpeningLits) "
                                 "VALUES (1, ?, ?, 'gaava', ?, 0, 'C', 10, 5)");
        for (int m = 1; m <= kMembers; ++m) {
            member.bind(1, (long long)m)
                .bind(2, nameOf(m).toStdString())
                .bind(3, (cowOf(m) ? Cow : Buffalo).toStdString());
            member.run();
        }
        bench::Stmt pouring(bare,
                            "INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, "
                            "CollectionNo, MemberNo, MemberName, Animal, Liters, Fat, Rate, Amount, TranId, "
                            "ActualCollectionTime, City, CLR, SNF, CowTransport, BuffTransport, CowCommission, "
                            "BuffCommission, CowDep, BuffDep, ExtraAmount, EntryMode) VALUES (1, ?, ?, ?, ?, ?, ?, "
                            "?, ?, ?, ?, 0, '7.05', 'gaava', 0, 0, 0, 0, 0, 0, 0, 0, 0, 'Mannual')");
        for (int d = 0; kFirstDay.addDays(d) < kShiftDay; ++d)
            for (const QString& shift : {Morning, Evening})
                for (int m = 1; m <= kMembers; ++m) {
                    const double litres = litresOf(m, d);
                    const double rate = rateOf(fatOf(m), cowOf(m));
                    pouring.bind(1, kFirstDay.addDays(d).toString(Qt::ISODate).toStdString())
                        .bind(2, shift.toStdString())
                        .bind(3, (long long)m)
                        .bind(4, (long long)m)
                        .bind(5, nameOf(m).toStdString())
                        .bind(6, (cowOf(m) ? Cow : Buffalo).toStdString())
                        .bind(7, litres)
                        .bind(8, fatOf(m))
                        .bind(9, rate)
                        .bind(10, litres * rate);
                    pouring.run();
                }
        bench::settleClosingLitres(bare, 1, kMembers);
    }
    bench::bareExec(bare, "COMMIT");
    bench::closeBare(bare);
}

// ---- through the screen ----

void settle()
{
    for (int i = 0; i < 4; ++i)
        QApplication::processEvents();
}

// Types into the box with the focus, presses Enter and lets the handlers' posted calls run.
void type(const QString& text)
{
    if (!text.isEmpty())
        QTest::keyClicks(QApplication::focusWidget(), text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    settle();
}

void openProgramSide(const QString& path)
{
    Database& db = runtime().gConnection;
    QString error;
    if (!db.open(path, kPassword, &error))
        throw DbError(error.toStdString());
    RunTimeState& rt = runtime();
    rt.gCompanyId = 1;
    rt.gAppDate = kShiftDay;
    rt.gAccountingYear = QStringLiteral("2026-2027");
    rt.gSocietyName = QStringLiteral("saMsqaa");
    rt.gInstallRole = QStringLiteral("SERVER");
    rt.gSnfMode = QStringLiteral("NOSNF");
    rt.gAutoFat = No;
    rt.gAutoLiters = No;
    // No analyser: the operator types the fat. Start-up sets this word when the settings name none.
    rt.gLactoScanner = QString::fromLatin1(devices::kNoStream);
}

void throughScreen()
{
    auto screen = std::make_unique<frmCollectionSNF>();
    screen->show();
    QApplication::setActiveWindow(screen.get());
    (void)QTest::qWaitForWindowActive(screen.get(), 1000);
    settle();
    // The window is not painted while the shift is typed: painting is the toolkit's work, the same for any
    // design, and the bare side draws nothing. It is drawn once at the end.
    screen->setUpdatesEnabled(false);
    type({});                  // the date as it stands
    type(QStringLiteral("1")); // morning
    for (int m = 1; m <= kMembers; ++m) {
        type({}); // the number offered
        type(QString::number(m));
        type(QString::number(litresOf(m, kFirstDay.daysTo(kShiftDay)), 'f', 1));
        type(QString::number(fatOf(m), 'f', 1));
        type({}); // the rate offered
        if (QApplication::focusWidget() != screen->cmdGo)
            throw DbError(("pouring " + std::to_string(m) + " did not reach the save key").c_str());
        type({}); // save
    }
    screen->setUpdatesEnabled(true);
    settle();
    if (screen->DataGridInwards->rows() != kMembers)
        throw DbError("the grid does not show the shift");
    screen->reject();
    screen.reset();
    runtime().gConnection.close();
}

// ---- bare ----

// What the boxes hand on: the typed text read back as a number, the rate and amount as shown.
double shown(double v, int decimals)
{
    return numbers::val(numbers::format(v, decimals));
}

struct BareMember {
    std::string name, city, animal;
};

// The shift's statements, prepared once, and the work of one pouring.
class BareShift {
public:
    explicit BareShift(sqlite3* db)
        : m_db(db), day(kShiftDay.toString(Qt::ISODate).toStdString()), morning(Morning.toStdString()),
          time(pouringTimeText(7, 5).toStdString()), clear(db, "DELETE FROM MilkCollectionsTemp"),
          load(db, "INSERT INTO MilkCollectionsTemp SELECT * FROM MilkCollections WHERE CollectionDate = ? "
                   "AND CollectionTime = ? AND CollectionNo <> 0"),
          next(db, "SELECT MAX(CollectionNo) FROM MilkCollections WHERE CollectionDate = ? AND CollectionTime = ?"),
          grid(
              db,
              (std::string("SELECT ") + kGridColumns + " FROM MilkCollectionsTemp ORDER BY CollectionNo DESC").c_str()),
          savedRow(db,
                   (std::string("SELECT ") + kGridColumns +
                    " FROM MilkCollectionsTemp WHERE CollectionDate = ? AND CollectionTime = ? AND CollectionNo = ?")
                       .c_str()),
          member(db, "SELECT MemberName, City, Animal FROM MembersMaster WHERE CompanyId = 1 AND MemberNo = ?"),
          cowRate(db, "SELECT Rate FROM FatSnfRateEnglishCow WHERE RateGrp = ? AND Fat = ? AND Snf = 0 AND "
                      "ToDate <= ? ORDER BY ToDate DESC LIMIT 1"),
          buffRate(db, "SELECT Rate FROM FatSnfRateEnglishBuff WHERE RateGrp = ? AND Fat = ? AND Snf = 0 AND "
                       "ToDate <= ? ORDER BY ToDate DESC LIMIT 1"),
          find(db, "SELECT 1 FROM MilkCollectionsTemp WHERE CollectionDate = ? AND CollectionTime = ? AND "
                   "CollectionNo = ?"),
          expense(db, "SELECT 1 FROM DailyExpenses WHERE CompanyId = 1 AND ExpShift = ? AND ExpDate = ?"),
          earlier(db, "SELECT Exp1, Exp2, Exp3, Exp4, Exp5, Exp6, Exp7, Exp8, Exp9, Exp10 FROM DailyExpenses "
                      "WHERE CompanyId = 1 AND ExpShift = ? AND ExpDate < ? ORDER BY ExpDate DESC LIMIT 1"),
          addExpense(db, "INSERT INTO DailyExpenses (CompanyId, ExpDate, ExpShift, Exp1, Exp2, Exp3, Exp4, "
                         "Exp5, Exp6, Exp7, Exp8, Exp9, Exp10) VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
          duplicate(db, "SELECT 1 FROM MilkCollectionsTemp WHERE CollectionDate = ? AND CollectionTime = ? AND "
                        "CollectionNo <> ? AND MemberNo = ? AND trim(Animal) = ?"),
          insertSaved(db, (std::string("INSERT INTO MilkCollections") + kValues).c_str()),
          insertWorking(db, (std::string("INSERT INTO MilkCollectionsTemp") + kValues).c_str()),
          dropLines(db, "DELETE FROM MilkCollectionsDetails WHERE CollectionDate = ? AND CollectionTime = ? AND "
                        "CollectionNo = ?"),
          copyLines(db, "INSERT INTO MilkCollectionsDetails SELECT * FROM MilkCollectionsDetailsTemp WHERE "
                        "CollectionDate = ? AND CollectionTime = ? AND CollectionNo = ?"),
          balance(db, "UPDATE MembersMaster SET ClosingBalance = ClosingBalance + ?, ClosingDorC = CASE WHEN "
                      "ClosingBalance + ? > 0 THEN 'C' ELSE 'D' END WHERE CompanyId = 1 AND MemberNo = ?"),
          rule(db), litres(db), dropZero(db, "DELETE FROM MilkCollectionsTemp WHERE CollectionNo = 0"),
          dropReceipt(db, "DELETE FROM MilkReceipt"),
          receipt(db, "INSERT INTO MilkReceipt (CompanyId, CollectionDate, CollectionTime, CollectionNo, "
                      "MemberNo, MemberName, Animal, Liters, Fat, Rate, Amount, ActualCollectionTime, City) "
                      "VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
          dropEntryLines(db, "DELETE FROM MilkCollectionsDetailsTemp"),
          cowTransport(db, "SELECT CowVikasNidhiFatCondition, CowTransport FROM MembersPersonalSetting WHERE "
                           "MemberNo = ? LIMIT 1"),
          buffTransport(db, "SELECT BuffVikasNidhiFatCondition, BuffTransport FROM MembersPersonalSetting WHERE "
                            "MemberNo = ? LIMIT 1")
    {}

    using Row = std::vector<std::string>;

    // The shift: its working copy, its grid read once; gives the number to start from.
    long long open(std::vector<Row>& shiftGrid)
    {
        bench::bareExec(m_db, "BEGIN");
        clear.run();
        load.bind(1, day).bind(2, morning);
        load.run();
        bench::bareExec(m_db, "COMMIT");
        long long number = 1;
        next.bind(1, day).bind(2, morning);
        if (next.step() && !next.null(0))
            number = next.integer(0) + 1;
        next.reset();
        while (grid.step())
            shiftGrid.push_back(rowOf(grid));
        grid.reset();
        return number;
    }

    BareMember memberOf(long long m)
    {
        member.bind(1, m);
        if (!member.step())
            throw DbError("bare: no member");
        BareMember found{member.text(0), member.text(1), member.text(2)};
        member.reset();
        return found;
    }

    double rate(const BareMember& who, double fat)
    {
        bench::Stmt& chart = who.animal == Cow.toStdString() ? cowRate : buffRate;
        chart.bind(1, who.city).bind(2, fat).bind(3, day);
        const double r = chart.step() ? shown(chart.real(0), 2) : 0;
        chart.reset();
        return r;
    }

    // A pouring already saved under the typed number, recalled for correction (none in a new shift).
    bool recall(long long number)
    {
        savedRow.bind(1, day).bind(2, morning).bind(3, number);
        const bool found = savedRow.step();
        savedRow.reset();
        return found;
    }

    // The member's transport rate, shown once his litres pass his threshold.
    double transport(long long m, const BareMember& who, double liters)
    {
        bench::Stmt& s = who.animal == Cow.toStdString() ? cowTransport : buffTransport;
        s.bind(1, m);
        double r = 0;
        if (s.step() && !s.null(1)) {
            const QString threshold = QString::fromStdString(s.text(0)).trimmed();
            if (!threshold.isEmpty() && liters >= numbers::val(threshold))
                r = s.real(1);
        }
        s.reset();
        return r;
    }

    // The next free number, read back from the file after a save.
    long long nextNumber()
    {
        next.bind(1, day).bind(2, morning);
        const long long n = next.step() && !next.null(0) ? next.integer(0) + 1 : 1;
        next.reset();
        return n;
    }

    void checkFree(long long number)
    {
        find.bind(1, day).bind(2, morning).bind(3, number);
        if (find.step())
            throw DbError("bare: the number is taken");
        find.reset();
    }

    // The save in one transaction; gives the saved row as the grid shows it.
    Row save(long long number, long long m, const BareMember& who, double liters, double fat, double rate,
             double amount)
    {
        bench::bareExec(m_db, "BEGIN");
        rule.admit(m, day);
        expense.bind(1, morning).bind(2, day);
        if (!expense.step()) {
            double carried[10] = {};
            earlier.bind(1, morning).bind(2, day);
            if (earlier.step())
                for (int i = 0; i < 10; ++i)
                    carried[i] = earlier.real(i);
            earlier.reset();
            addExpense.bind(1, day).bind(2, morning);
            for (int i = 0; i < 10; ++i)
                addExpense.bind(3 + i, carried[i]);
            addExpense.run();
        }
        expense.reset();
        duplicate.bind(1, day).bind(2, morning).bind(3, number).bind(4, m).bind(5, who.animal);
        if (duplicate.step())
            throw DbError("bare: a duplicate");
        duplicate.reset();
        for (bench::Stmt* s : {&insertSaved, &insertWorking}) {
            s->bind(1, day).bind(2, morning).bind(3, number).bind(4, m).bind(5, who.name).bind(6, who.animal);
            s->bind(7, liters).bind(8, fat).bind(9, rate).bind(10, amount).bind(11, time).bind(12, who.city);
            s->bind(13, EntryManual.toStdString());
            s->run();
        }
        for (bench::Stmt* s : {&dropLines, &copyLines}) {
            s->bind(1, day).bind(2, morning).bind(3, number);
            s->run();
        }
        balance.bind(1, amount).bind(2, amount).bind(3, m);
        balance.run();
        litres.workOut(m);
        dropZero.run();
        dropReceipt.run();
        receipt.bind(1, day).bind(2, morning).bind(3, number).bind(4, m).bind(5, who.name).bind(6, who.animal);
        receipt.bind(7, liters).bind(8, fat).bind(9, rate).bind(10, amount).bind(11, time).bind(12, who.city);
        receipt.run();
        dropEntryLines.run();
        bench::bareExec(m_db, "COMMIT");

        // The grid takes the saved row alone.
        Row saved;
        savedRow.bind(1, day).bind(2, morning).bind(3, number);
        if (savedRow.step())
            saved = rowOf(savedRow);
        savedRow.reset();
        return saved;
    }

private:
    static constexpr const char* kGridColumns = "CompanyId, CollectionDate, CollectionTime, CollectionNo, MemberNo, "
                                                "MemberName, Animal, Liters, Fat, CLR, SNF, Rate, Amount, TranId, "
                                                "ActualCollectionTime, City";
    static constexpr const char* kValues =
        " VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, 0, 0, 0, 0, 0, 0, 0, 0, 0, ?)";

    static Row rowOf(bench::Stmt& s)
    {
        Row row;
        for (int c = 0; c < s.columns(); ++c)
            row.push_back(s.text(c));
        return row;
    }

    sqlite3* m_db;
    const std::string day, morning, time;
    bench::Stmt clear, load, next, grid, savedRow, member, cowRate, buffRate, find, expense, earlier, addExpense,
        duplicate, insertSaved, insertWorking, dropLines, copyLines, balance;
    bench::BarePouringRule rule;
    bench::BareLitres litres;
    bench::Stmt dropZero, dropReceipt, receipt, dropEntryLines, cowTransport, buffTransport;
};

void bareSide(const QString& path)
{
    sqlite3* db = bench::openBare(path);
    {
        BareShift shift(db);
        std::vector<BareShift::Row> shiftGrid;
        long long number = shift.open(shiftGrid);
        // The totals panel: litres and litre-weighted fat per animal, kept in memory.
        double litresSum[2] = {0, 0}, fatSum[2] = {0, 0}, transport = 0;
        for (int m = 1; m <= kMembers; ++m) {
            if (shift.recall(number))
                throw DbError("bare: the number is taken");
            const BareMember who = shift.memberOf(m);
            const bool cow = who.animal == Cow.toStdString();
            const double liters = shown(litresOf(m, kFirstDay.daysTo(kShiftDay)), 2);
            transport += shift.transport(m, who, liters);
            const double fat = shown(fatOf(m), 1);
            const double rate = shift.rate(who, fat);
            const double amount = numbers::val(amountText(rate, liters));
            shift.checkFree(number);
            shiftGrid.insert(shiftGrid.begin(), shift.save(number, m, who, liters, fat, rate, amount));
            litresSum[cow ? 0 : 1] += liters;
            fatSum[cow ? 0 : 1] += fat * liters;
            number = shift.nextNumber();
        }
        if (shiftGrid.size() != size_t(kMembers) || litresSum[0] + litresSum[1] <= 0 || fatSum[0] <= 0 || transport < 0)
            throw DbError("bare: the shift's grid or totals are wrong");
    }
    bench::closeBare(db);
}

// ---- bare SQLite in a plain Qt window ----

// The same shift typed into a plain Qt dialog a careful engineer would write for it: the boxes of the row, an
// editable list of the members' names, the totals, a grid of the shift, the focus colour, Enter moving on as Tab
// does (so the number and the rate offered stand selected, and what is typed replaces them) and each box's check
// made on its Enter, with the bare statements above. What the toolkit itself costs per key
// and per move of the focus is on both sides.
// The shift's rows, newest first, as a small table model over the rows read.
class PlainShiftModel : public QAbstractTableModel {
public:
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 16; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        const BareShift::Row& r = m_rows[size_t(index.row())];
        return size_t(index.column()) < r.size() ? QString::fromStdString(r[size_t(index.column())]) : QString();
    }
    void load(std::vector<BareShift::Row> rows)
    {
        beginResetModel();
        m_rows.assign(rows.begin(), rows.end());
        endResetModel();
    }
    void prepend(BareShift::Row row)
    {
        beginInsertRows({}, 0, 0);
        m_rows.push_front(std::move(row));
        endInsertRows();
    }

private:
    std::deque<BareShift::Row> m_rows;
};

class PlainShiftWindow : public QDialog {
public:
    explicit PlainShiftWindow(sqlite3* db) : m_shift(db)
    {
        auto* form = new QGridLayout(this);
        const QStringList captions = {QStringLiteral("No"),  QStringLiteral("Member"), QStringLiteral("Litres"),
                                      QStringLiteral("Fat"), QStringLiteral("Rate"),   QStringLiteral("Amount")};
        for (QLineEdit** box : {&number, &memberNo, &litres, &fat, &rate, &amount}) {
            *box = new QLineEdit(this);
            m_boxes.push_back(*box);
        }
        names = new QComboBox(this);
        names->setEditable(true);
        names->setCompleter(nullptr);
        save = new QPushButton(QStringLiteral(" >"), this);
        amount->setReadOnly(true);
        amount->setFocusPolicy(Qt::NoFocus);
        int column = 0;
        for (QWidget* w : {static_cast<QWidget*>(number), static_cast<QWidget*>(memberNo), static_cast<QWidget*>(names),
                           static_cast<QWidget*>(litres), static_cast<QWidget*>(fat), static_cast<QWidget*>(rate),
                           static_cast<QWidget*>(amount), static_cast<QWidget*>(save)}) {
            form->addWidget(w, 1, column++);
            w->installEventFilter(this);
        }
        for (int c = 0; c < captions.size(); ++c)
            form->addWidget(new QLabel(captions[c], this), 0, c);
        city = new QLabel(this);
        cowTotal = new QLabel(this);
        buffTotal = new QLabel(this);
        form->addWidget(city, 2, 0);
        form->addWidget(cowTotal, 2, 1);
        form->addWidget(buffTotal, 2, 2);
        view = new QTableView(this);
        view->setModel(&model);
        view->setFocusPolicy(Qt::ClickFocus);
        view->verticalHeader()->hide();
        form->addWidget(view, 3, 0, 1, column);
        for (int m = 1; m <= kMembers; ++m)
            names->addItem(nameOf(m));
        std::vector<BareShift::Row> rows;
        next = m_shift.open(rows);
        model.load(std::move(rows));
        number->setText(QString::number(next));
    }

    QLineEdit* number;
    QPushButton* save;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* w = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            QPalette p = w->palette();
            p.setColor(qobject_cast<QPushButton*>(w) ? QPalette::Button : QPalette::Base,
                       event->type() == QEvent::FocusIn ? QColor(255, 255, 192) : QColor(Qt::white));
            w->setPalette(p);
        } else if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                enter(w);
                return true;
            }
        }
        return QDialog::eventFilter(watched, event);
    }

private:
    void enter(QWidget* w)
    {
        if (w == number) {
            if (number->text().toLongLong() == 0)
                number->setText(QString::number(next));
            m_shift.recall(number->text().toLongLong());
            memberNo->setFocus(Qt::TabFocusReason);
        } else if (w == memberNo) {
            m_member = m_shift.memberOf(memberNo->text().toLongLong());
            names->setEditText(QString::fromStdString(m_member.name));
            city->setText(QString::fromStdString(m_member.city));
            litres->setFocus(Qt::TabFocusReason);
        } else if (w == names) {
            litres->setFocus(Qt::TabFocusReason);
        } else if (w == litres) {
            litres->setText(QString::number(litres->text().toDouble(), 'f', 2));
            m_transport = m_shift.transport(memberNo->text().toLongLong(), m_member, litres->text().toDouble());
            fat->setFocus(Qt::TabFocusReason);
        } else if (w == fat) {
            rate->setText(QString::number(m_shift.rate(m_member, fat->text().toDouble()), 'f', 2));
            rate->setFocus(Qt::TabFocusReason);
        } else if (w == rate) {
            amount->setText(amountText(rate->text().toDouble(), litres->text().toDouble()));
            save->setFocus(Qt::TabFocusReason);
        } else if (w == save) {
            saveRow();
        }
    }

    void saveRow()
    {
        const long long no = number->text().toLongLong();
        const long long m = memberNo->text().toLongLong();
        const double l = shown(litres->text().toDouble(), 2);
        const double f = shown(fat->text().toDouble(), 1);
        const double r = rate->text().toDouble();
        m_shift.checkFree(no);
        model.prepend(m_shift.save(no, m, m_member, l, f, r, numbers::val(amount->text())));
        const bool cow = m_member.animal == Cow.toStdString();
        m_litres[cow ? 0 : 1] += l;
        cowTotal->setText(QString::number(m_litres[0], 'f', 2));
        buffTotal->setText(QString::number(m_litres[1], 'f', 2));
        for (QLineEdit* box : m_boxes)
            box->clear();
        names->setEditText(QString());
        city->clear();
        next = m_shift.nextNumber();
        number->setText(QString::number(next));
        number->setFocus(Qt::TabFocusReason);
    }

    BareShift m_shift;
    QLineEdit *memberNo, *litres, *fat, *rate, *amount;
    QComboBox* names;
    QLabel *city, *cowTotal, *buffTotal;
    QTableView* view;
    PlainShiftModel model;
    std::vector<QLineEdit*> m_boxes;
    BareMember m_member;
    long long next = 1;
    double m_litres[2] = {0, 0};
    double m_transport = 0; // shown beside the litres on the screen
};

void plainWindowSide(const QString& path)
{
    sqlite3* db = bench::openBare(path);
    {
        PlainShiftWindow window(db);
        window.show();
        QApplication::setActiveWindow(&window);
        (void)QTest::qWaitForWindowActive(&window, 1000);
        window.number->setFocus();
        settle();
        window.setUpdatesEnabled(false);
        for (int m = 1; m <= kMembers; ++m) {
            type({});
            type(QString::number(m));
            type(QString::number(litresOf(m, kFirstDay.daysTo(kShiftDay)), 'f', 1));
            type(QString::number(fatOf(m), 'f', 1));
            type({});
            if (QApplication::focusWidget() != window.save)
                throw DbError("plain window: the save key was not reached");
            type({});
        }
        window.setUpdatesEnabled(true);
        settle();
    }
    bench::closeBare(db);
}

std::string memberBalances(sqlite3* db)
{
    bench::Stmt s(db, "SELECT MemberNo, ClosingBalance, ClosingDorC, CowClosingLits, BuffClosingLits FROM "
                      "MembersMaster ORDER BY rowid");
    std::string out;
    while (s.step()) {
        for (int c = 0; c < s.columns(); ++c)
            out += s.text(c) + '|';
        out += '\n';
    }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The installation folder and the databases, removed however the bench ends.
    QTemporaryDir folder(QDir(bench::folder()).filePath(QStringLiteral("kovrel-bench-screen-XXXXXX")));
    if (!folder.isValid()) {
        std::fprintf(stderr, "bench_pouring_screen: no folder for the databases\n");
        return 1;
    }
    const QString home = folder.path();
    qputenv("KOVREL_HOME", QFile::encodeName(home));
    try {
        registerCoreScreens();
        MessageService::setBatchMode(true);
        Clock::setFixed(QDateTime(kShiftDay, QTime(7, 5)));
        const QString seed = QDir(home).filePath(QStringLiteral("Seed.db"));
        const QString program = QDir(home).filePath(QStringLiteral("Screen.db"));
        const QString bare = QDir(home).filePath(QStringLiteral("Bare.db"));
        const QString plain = QDir(home).filePath(QStringLiteral("Plain.db"));
        generate(seed);
        auto fresh = [&seed](const QString& path) {
            QFile::remove(path);
            if (!QFile::copy(seed, path))
                throw DbError("copy failed");
        };
        bench::alternatedPair(
            "pouring_screen_shift", kRepeats, [] { throughScreen(); }, [&] { bareSide(bare); },
            [&] {
                fresh(program);
                openProgramSide(program);
            },
            [&] { fresh(bare); });
        // Every row each side wrote, compared before the folder goes (a failed check ends the program).
        std::vector<std::pair<bool, std::string>> checks;
        const auto compare = [&checks, &program](const QString& other, const char* side) {
            sqlite3* a = bench::openBare(program);
            sqlite3* b = bench::openBare(other);
            for (const char* table :
                 {"MilkCollections", "MilkCollectionsTemp", "MilkCollectionsDetails", "DailyExpenses", "MilkReceipt"})
                checks.emplace_back(bench::dumpTable(a, table) == bench::dumpTable(b, table),
                                    std::string(side) + ' ' + table);
            checks.emplace_back(memberBalances(a) == memberBalances(b), std::string(side) + " MembersMaster balances");
            bench::closeBare(a);
            bench::closeBare(b);
        };
        compare(bare, "bare");
        bench::alternatedPair(
            "pouring_screen_plain_window", kRepeats, [] { throughScreen(); }, [&] { plainWindowSide(plain); },
            [&] {
                fresh(program);
                openProgramSide(program);
            },
            [&] { fresh(plain); });
        compare(plain, "plain window");
        folder.remove();
        for (const auto& [same, what] : checks)
            bench::check("pouring_screen_shift", same, what);
        bench::printRatios();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_pouring_screen: %s\n", e.what());
        return 1;
    }
    return 0;
}
