/*
 * Checks the settings rules directly on the engine and its database, with no screen involved:
 * receipt codes and layouts, fixed report names, preparing a preview, field checks on leaving, and
 * saving member settings. Results come back through return values and out-parameters, such as the
 * caller's copy of a setting, the report name and the message. Tests that expect a refusal or a
 * failure take a snapshot first and compare it afterwards, to show that nothing was changed.
 */
#include "engine/EngineTest.h"

#include "platform/reportdata/ReportCatalog.h"
#include "settings/CompanySettings.h"
#include "settings/MemberSettings.h"
#include "settings/ReceiptLayouts.h"

#include <QSqlRecord>

namespace kovrel {
namespace {

// Every row of a table in rowid order, its cells joined with "|".
QStringList rowsOf(Database& db, const QString& table)
{
    // The table name is put into the SQL text because a bound parameter cannot stand for a table.
    // Callers pass fixed names only.
    QStringList rows;
    for (const QSqlRecord& r : db.records(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table))) {
        // A null cell is written as <null>, so a snapshot tells a null from an empty text.
        QStringList cells;
        for (int i = 0; i < r.count(); ++i)
            cells.append(r.value(i).isNull() ? QStringLiteral("<null>") : r.value(i).toString());
        rows.append(cells.join(QLatin1Char('|')));
    }
    return rows;
}

class SettingsEngineTest : public test::EngineTest {
protected:
    QVariant value(const QString& sql, const QVariantList& params = {}) { return db().scalar(sql, params); }
    // The qualification is needed: inside the class the plain name finds this member, which hides
    // the free function.
    QStringList rowsOf(const QString& table) { return kovrel::rowsOf(db(), table); }
};

TEST(ReceiptTypesTest, EachCodeNamesItsReportsAndEachReportHasALayout)
{
    // The preview and collection names differ for keys 6 and 8 only, so mixing up the two lookups
    // would fail on those rows.
    const struct {
        int key;
        const char* preview;
        const char* collection;
    } types[] = {
        {1, "MilkReceipt1.rpt", "MilkReceipt1.rpt"},
        {2, "MilkReceipt2.rpt", "MilkReceipt2.rpt"},
        {3, "MilkReceiptTovan.rpt", "MilkReceiptTovan.rpt"},
        {4, "MilkReceiptPlomir.rpt", "MilkReceiptPlomir.rpt"},
        {5, "MilkReceiptZelk.rpt", "MilkReceiptZelk.rpt"},
        {6, "MilkReceiptZorveni.rpt", "MilkReceiptZorveni Epson LX 300.rpt"},
        {7, "MilkReceiptVostin With Time.rpt", "MilkReceiptVostin With Time.rpt"},
        {8, "MilkReceiptVostin Minimised With Time.rpt", "MilkReceiptVostin Minimised With Time XP.rpt"},
    };
    for (const auto& t : types) {
        const QString code = QStringLiteral("Ta\u0161p %1").arg(t.key);
        EXPECT_EQ(receipts::codeForKey(t.key), code);
        EXPECT_EQ(receipts::previewReportFor(code), QString::fromLatin1(t.preview)) << t.key;
        // The lookup has to ignore blanks around the code.
        EXPECT_EQ(receipts::collectionReportFor(QStringLiteral(" ") + code + QStringLiteral(" ")),
                  QString::fromLatin1(t.collection))
            << t.key;
        for (const char* name : {t.preview, t.collection}) {
            ReportEntry entry;
            EXPECT_TRUE(ReportCatalog::builtIn().find(QString::fromLatin1(name), &entry)) << name;
        }
    }
    // Near misses must give an empty name: the code without its accent, a number past the last
    // one, and no text.
    for (const QString& notACode : {QStringLiteral("Tasp 1"), QStringLiteral("Ta\u0161p 9"), QString()})
        EXPECT_TRUE(receipts::previewReportFor(notACode).isEmpty()) << notACode.toStdString();
    EXPECT_TRUE(receipts::codeForKey(9).isEmpty());
}

TEST_F(SettingsEngineTest, OnlyABareNameFromTheOfferedListIsStored)
{
    // Paths are refused even when they end in an offered name, with either kind of slash. Outer
    // blanks are dropped before the name is compared and stored, and empty text is accepted as
    // clearing the setting.
    const struct {
        const char* typed;
        bool stored;
        const char* expected; // the stored name when stored
    } cases[] = {
        {"MilkReceipt1.rpt", true, "MilkReceipt1.rpt"},
        {"  MilkReceiptZelk.rpt ", true, "MilkReceiptZelk.rpt"},
        {"../MilkReceipt1.rpt", false, nullptr},
        {"..\\MilkReceipt1.rpt", false, nullptr},
        {"C:\\Merovan Works\\KovrelPlus\\MilkReceipt1.rpt", false, nullptr},
        {"/etc/MilkReceipt1.rpt", false, nullptr},
        {"Other.rpt", false, nullptr},
        {"", true, ""},
    };
    // The row starts with the same name as the caller's copy below, so both can be checked against
    // one expected value.
    db().exec(QStringLiteral("UPDATE AutoSettings SET FixedReceiptFile = 'MilkReceipt2.rpt'"));
    // The caller's copy of the setting, which only a stored name replaces.
    QString copy = QStringLiteral("MilkReceipt2.rpt");
    for (const auto& c : cases) {
        // The copy carries over from case to case. The refused names follow MilkReceiptZelk.rpt,
        // so that is the value they must leave in place.
        const QString before = copy;
        QString message;
        const bool ok = receipts::applyFixedReceiptFile(db(), 1, QString::fromLatin1(c.typed), &copy, &message);
        EXPECT_EQ(ok, c.stored) << c.typed;
        const QString stored = value(QStringLiteral("SELECT FixedReceiptFile FROM AutoSettings")).toString();
        // expected is null in the refused cases, so it is read only when the name was stored.
        const QString expected = c.stored ? QString::fromLatin1(c.expected) : before;
        EXPECT_EQ(stored, expected) << c.typed;
        EXPECT_EQ(copy, expected) << c.typed;
        EXPECT_EQ(message.isEmpty(), c.stored) << c.typed;
    }
}

TEST_F(SettingsEngineTest, NoCodeNoPreviewAndNothingWritten)
{
    // This row makes a premature clearing of the table visible; against an empty table the
    // comparison at the end would prove nothing.
    db().exec(QStringLiteral("INSERT INTO MilkReceipt (CompanyId, MemberNo) VALUES (1, 77)"));
    const QStringList before = rowsOf(QStringLiteral("MilkReceipt"));
    QString report;
    QString message;
    EXPECT_FALSE(receipts::preparePreview(db(), 1, QStringLiteral("Ta\u0161p 9"), &report, &message));
    // The report name also stays empty on a refusal, so a caller has no layout to open.
    EXPECT_TRUE(report.isEmpty());
    EXPECT_EQ(rowsOf(QStringLiteral("MilkReceipt")), before);
}

TEST_F(SettingsEngineTest, WithNoCompanyOpenThePreviewHasNoRows)
{
    QString report;
    QString message;
    // Having no company is not a failure: the report is still named, while the table stays without
    // rows.
    EXPECT_TRUE(receipts::preparePreview(db(), 0, QStringLiteral("Ta\u0161p 1"), &report, &message))
        << message.toStdString();
    EXPECT_EQ(report, QStringLiteral("MilkReceipt1.rpt"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM MilkReceipt")).toInt(), 0);
    // The data set is built from the empty table. The society name is handed in by the caller and
    // arrives as a parameter, so it is present even without rows.
    const ReportData data = receipts::receiptData(db(), QStringLiteral("saMsqaa"));
    EXPECT_TRUE(data.rows(ReportData::DefaultRows).isEmpty());
    EXPECT_EQ(data.parameter(ReportData::SocietyName), QStringLiteral("saMsqaa"));
}

TEST(CompanySettingsLeaveTest, ChecksOnLeavingAField)
{
    using CompanySettings::checkChoice;
    using CompanySettings::checkNumber;
    const QStringList yesNo = {QStringLiteral("haoya"), QStringLiteral("naahI")};
    // The checks run while this table is built; the loop below only compares. A true keepFocus
    // means the entry was rejected and the user stays in the field. A rejected choice becomes
    // empty, a rejected number becomes zero, and an accepted choice keeps its blanks as typed. For
    // numbers the second argument is the count of decimals, so 12.345 with 2 gives 12.35. The
    // third is the highest value allowed, itself included: 999 passes and 1000 does not. With -1
    // there is no such limit, as 40.5 passes.
    const struct {
        CompanySettings::LeaveCheck got;
        QString text;
        bool keepFocus;
    } cases[] = {
        {checkChoice(QStringLiteral("haoya"), yesNo), QStringLiteral("haoya"), false},
        {checkChoice(QStringLiteral(" naahI "), yesNo), QStringLiteral(" naahI "), false},
        {checkChoice(QString(), yesNo), QString(), true},
        {checkChoice(QStringLiteral("maybe"), yesNo), QString(), true},
        {checkNumber(QStringLiteral("999"), 2, 999), QStringLiteral("999.00"), false},
        {checkNumber(QStringLiteral("1000"), 2, 999), QStringLiteral("0.00"), true},
        {checkNumber(QStringLiteral("12.345"), 2, 999), QStringLiteral("12.35"), false},
        {checkNumber(QStringLiteral("0"), 3, -1), QStringLiteral("0.000"), false},
        {checkNumber(QStringLiteral("40.5"), 3, -1), QStringLiteral("40.500"), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.got.text, c.text) << c.text.toStdString();
        EXPECT_EQ(c.got.keepFocus, c.keepFocus) << c.text.toStdString();
    }
}

TEST_F(SettingsEngineTest, AFailedMemberSettingInsertKeepsTheMembersOldRow)
{
    db().exec(QStringLiteral("INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName) VALUES (1, 1, 'ramaa')"));
    // The values are given without column names, so their number and order must follow the table
    // definition.
    db().exec(QStringLiteral("INSERT INTO MembersPersonalSetting VALUES (1, 1, 0.5, 0.75, 0.1, 0.2, 3, 4, "
                             "10, 20, 30, 40, 1, 2, 3, 106, 'p`it baIla', 'p`it ila.', '5', '6')"));
    // The trigger aborts every insert into the table but lets deletes through. A save that removes
    // the old row before inserting the new one therefore fails halfway, and only a rollback can
    // bring the old row back.
    db().exec(QStringLiteral("CREATE TRIGGER NoInsert BEFORE INSERT ON MembersPersonalSetting BEGIN "
                             "SELECT RAISE(ABORT, 'disk full'); END"));
    // Taken after the trigger is in place and before either save, so it holds the one row inserted
    // above.
    const QStringList before = rowsOf(QStringLiteral("MembersPersonalSetting"));
    MemberSettingFields f;
    MemberSettings::CalcInstalmentTotal(f);
    QString error;
    EXPECT_EQ(MemberSettings::save(db(), 1, 1, f, &error), MemberSettings::SaveResult::Failed);
    EXPECT_FALSE(error.isEmpty());
    // The result is an optional, and an empty one reports the failure. This path must restore the
    // rows just as the single save does, since the final comparison covers both calls.
    EXPECT_FALSE(MemberSettings::applyToAllMembers(db(), 1, f).has_value());
    EXPECT_EQ(rowsOf(QStringLiteral("MembersPersonalSetting")), before);
}

} // namespace
} // namespace kovrel
