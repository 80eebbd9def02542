/*
 * Gives the tool tests their databases and row helpers. ToolsTest opens company 1 in the working
 * database and adds members, pourings and bills to it through plain SQL, while SideDatabase
 * creates a second file that a tool reads or writes by its path. The two make functions lay out
 * the tables of such a file and must run before rows are inserted in it. Table contents come back
 * as text lines, so a test can compare whole rows with string lists.
 */
#pragma once

#include "core/CompanyYear.h"
#include "engine/EngineTest.h"
#include "engine/Rows.h"
#include "platform/db/Database.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <ostream>

// GoogleTest finds a printer through the namespace of the argument's type, so this one stands in
// the global namespace beside QString and not in kovrel::test.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace kovrel::test {

// A database file of another program made from plain SQL: the previous edition's (its tables as that
// edition keeps them) or a station's transfer file.
class SideDatabase {
public:
    // The name handed to the Database comes from the file name without its folder, so two side
    // databases alive at once need different file names to get different names.
    explicit SideDatabase(const QString& path) : m_db(QStringLiteral("side_") + QFileInfo(path).fileName())
    {
        QFile f(path);
        // WriteOnly creates the file or empties one already there, so a side database starts
        // without tables. SQLite takes a file of zero length as an empty database.
        f.open(QIODevice::WriteOnly);
        f.close();
        m_db.openWithoutPassword(path, false);
    }
    ~SideDatabase() { m_db.close(); }
    Database& db() { return m_db; }
    void exec(const QString& sql, const QVariantList& params = {}) { m_db.execute(sql, params); }
    QStringList rows(const QString& table) { return rowsOf(m_db, table); }

private:
    Database m_db;
};

// The tables of a previous-edition database with the columns the migration reads.
inline void makePreviousEditionTables(SideDatabase& old)
{
    // Unlike the transfer file's table of the same name, this one has no City and no EntryMode
    // column.
    old.exec(
        QStringLiteral("CREATE TABLE MilkCollections (CompanyId INTEGER, CollectionDate TEXT, CollectionTime TEXT, "
                       "CollectionNo INTEGER, MemberNo INTEGER, MemberName TEXT, Animal TEXT, Liters REAL, Fat REAL, "
                       "Rate REAL, Amount REAL, TranId INTEGER, ActualCollectionTime TEXT, CLR REAL, Snf REAL)"));
    old.exec(QStringLiteral("CREATE TABLE MembersMaster (CompanyId INTEGER, MemberNo INTEGER, MemberName TEXT, "
                            "AccountId INTEGER, Address TEXT, City TEXT, Animal TEXT, PaymentType TEXT, BankName TEXT, "
                            "BankAccountNo TEXT)"));
    old.exec(QStringLiteral("CREATE TABLE CityMaster (CompanyID INTEGER, CityName TEXT)"));
    old.exec(
        QStringLiteral("CREATE TABLE AutoSettings (CompanyId INTEGER, AutoLiters TEXT, AutoFat TEXT, PrintStatus TEXT, "
                       "MSRPrintStatus TEXT, CanLimitBuff TEXT, CanLimitCow TEXT, ReceiptType TEXT, "
                       "RepeatCollection TEXT, PaymentDuration TEXT, PurchaseEntry TEXT, UchalEntry TEXT, "
                       "DecimalPayment TEXT, ThevKapatCow REAL, ThevKapatBuff REAL, SalesRateCow TEXT, "
                       "SalesRateBuff TEXT, SalesRateMix TEXT, WeighScale TEXT, FixedKapat REAL)"));
    old.exec(QStringLiteral("CREATE TABLE PortTable (LComPortNo INTEGER, LSetting TEXT, LHandShaking INTEGER, "
                            "LReceiverCommand TEXT, LTareCommand TEXT, LCounter INTEGER, FComPortNo INTEGER, "
                            "FSetting TEXT, FHandShaking INTEGER, FReceiverCommand TEXT, FTareCommand TEXT, "
                            "FCounter INTEGER)"));
}

// The four tables of a station's transfer file, in the working database's layout.
inline void makeTransferTables(SideDatabase& t)
{
    // The member export test compares a full row of this table, 39 cells in this order, so a
    // column added or moved here changes its expected text.
    t.exec(QStringLiteral(
        "CREATE TABLE MembersMaster (CompanyId INTEGER, MemberNo INTEGER, MemberName TEXT, AccountId INTEGER, "
        "Address TEXT, City TEXT, Animal TEXT, PaymentType TEXT, BankName TEXT, BankAccountNo TEXT, OpeningBalance "
        "REAL, "
        "OpeningDorC TEXT, ClosingBalance REAL, ClosingDorC TEXT, CowOpeningThev REAL, CowClosingThev REAL, "
        "BuffOpeningThev REAL, BuffClosingThev REAL, OpeningUchal REAL, ClosingUchal REAL, CowOpeningLits REAL, "
        "CowClosingLits REAL, BuffOpeningLits REAL, BuffClosingLits REAL, FixFatCow REAL, FixSnfCow REAL, "
        "FixFatBuff REAL, FixSnfBuff REAL, BranchName TEXT, PayTo TEXT, RTGS TEXT, IFSC TEXT, MemberType TEXT, "
        "AccThevNo INTEGER, AccDudhPurchaseNo INTEGER, AccAdvanceNo INTEGER, AccKhadyaSaleNo INTEGER, "
        "AccDudhSaleNo INTEGER, FixTransport TEXT)"));
    t.exec(
        QStringLiteral("CREATE TABLE MilkCollections (CompanyId INTEGER, CollectionDate TEXT, CollectionTime TEXT, "
                       "CollectionNo INTEGER, MemberNo INTEGER, MemberName TEXT, Animal TEXT, Liters REAL, Fat REAL, "
                       "Rate REAL, Amount REAL, TranId INTEGER, ActualCollectionTime TEXT, City TEXT, CLR REAL, "
                       "SNF REAL, EntryMode TEXT)"));
    // Both charts share one layout. The rate chart test inserts without naming columns, so their
    // order here matters.
    for (const char* table : {"FatSnfRateEnglishCow", "FatSnfRateEnglishBuff"})
        t.exec(
            QStringLiteral("CREATE TABLE %1 (FromDate TEXT, ToDate TEXT, RateGrp TEXT, Fat REAL, Snf REAL, Rate REAL)")
                .arg(QString::fromLatin1(table)));
}

// The engine fixture with company 1 open, and helpers for the tools' rows.
class ToolsTest : public EngineTest {
protected:
    // A fatal failure here keeps the test body from running, but a derived SetUp that called this
    // one still goes on to its next line.
    void SetUp() override
    {
        EngineTest::SetUp();
        cy = year();
        ASSERT_TRUE(cy.isOpen());
    }

    QString path(const QString& name) const { return QDir(home()).filePath(name); }
    QVariant value(const QString& sql, const QVariantList& params = {}) { return db().scalar(sql, params); }
    QStringList rows(const QString& table) { return rowsOf(db(), table); }
    // Returns one string per row with the cells joined by a bar, such as 4|1|mhOsa|6|<null>. A
    // null is written out as <null>, which keeps it apart from an empty text.
    QStringList column(const QString& sql, const QVariantList& params = {})
    {
        QStringList out;
        QSqlQuery q = db().exec(sql, params);
        while (q.next()) {
            QStringList cells;
            for (int i = 0; i < q.record().count(); ++i)
                cells << (q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
            out << cells.join(u'|');
        }
        return out;
    }
    // Columns not named here, the account numbers among them, are left to the table, so a test
    // that needs accounts sets them itself.
    void addMember(int company, qint64 no, const QString& name, const QString& city = QStringLiteral("gaava"))
    {
        db().execute(
            QStringLiteral("INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName, City) VALUES (?, ?, ?, ?)"),
            {company, no, name, city});
    }
    // Fat is fixed at 4.5 and the rate at 30, so 6 litres give an amount of 180. Entry mode,
    // actual time and TranId are not set, which is why such a pouring shows <null> as its entry
    // mode.
    void addPouring(int company, const QDate& date, const QString& shift, int number, qint64 member,
                    const QString& animal, double liters, const QString& city = QStringLiteral("gaava"))
    {
        db().execute(
            QStringLiteral("INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, CollectionNo, "
                           "MemberNo, MemberName, Animal, Liters, Fat, Rate, Amount, City) "
                           "VALUES (?, ?, ?, ?, ?, 'naava', ?, ?, 4.5, 30, ?, ?)"),
            {company, date, shift, number, member, animal, liters, liters * 30, city});
    }
    // The payment date is set to the last day of the billed period.
    void addBill(int company, qint64 member, const QDate& from, const QDate& to, const QString& city = QString())
    {
        db().execute(
            QStringLiteral("INSERT INTO DudhBillTable (CompanyId, FromDate, ToDate, PaymentDate, TranId, MemberNo, "
                           "City) VALUES (?, ?, ?, ?, 1, ?, ?)"),
            {company, from, to, to, member, city});
    }

    // Filled in SetUp, after the engine fixture is ready, and passed to the tools as the company
    // they work on.
    CompanyYear cy;
};

} // namespace kovrel::test
