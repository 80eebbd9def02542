/*
 * Keeps dated versions of the fat chart and the fat and SNF chart, each version in a table of its
 * own that a dates table lists by FromDate. Editing goes through a work table: a load copies a
 * version in, row saves and generation change it, and a save writes it out under a date. Work
 * tables are handled as numbers, version tables hold short text. In the outer namespace loading,
 * saving and generating keep to one centre; the wholechart functions treat the fat-only chart of
 * all centres as one.
 */
#include "rates/DatedCharts.h"

#include "core/DateText.h"
#include "core/Numbers.h"
#include "rates/ChartText.h"
#include "settings/PerFatRates.h"

#include <QSqlRecord>

namespace kovrel::datedcharts {

namespace {

// Adds the quotes and escapes nothing, so a name must have passed the version name pattern before
// it comes here.
QString quoted(const QString& table)
{
    return QLatin1Char('"') + table + QLatin1Char('"');
}

// A stored table name is used only when it has the form the program builds for that kind of chart;
// empty otherwise.
QString usableTable(const Kind& kind, const QString& stored)
{
    const QString name = stored.trimmed();
    // The prefix is tested as well as the pattern: SNF050324 is a well-formed version name, but
    // the fat chart refuses it because the two kinds have different columns.
    if (!charttext::isVersionTableName(name) || !name.startsWith(kind.prefix))
        return {};
    return name;
}

// The same for a version that is to be read: any other name is refused.
QString checkedTable(const Kind& kind, const QString& stored)
{
    const QString name = usableTable(kind, stored);
    if (name.isEmpty())
        throw DbError("A chart version names a table that is not a chart version: " + stored.toStdString());
    return name;
}

// The order must stay that of the SELECT list in copyIntoWork, which pairs the columns by
// position.
QString columns(const Kind& kind)
{
    return kind.withSnf ? QStringLiteral("City, Fat, Snf, CowRate, BuffRate")
                        : QStringLiteral("City, Fat, CowRate, BuffRate");
}

bool holdsCentre(Database& db, const QString& table, const QString& centre)
{
    // A SELECT from a table that does not exist would fail, so a listed version whose table is
    // gone counts as not holding the centre.
    if (!db.tableExists(table))
        return false;
    return db.record(QStringLiteral("SELECT 1 FROM %1 WHERE City = ? LIMIT 1").arg(quoted(table)), {centre})
        .has_value();
}

struct StoredVersion {
    QDate date;
    QString table;
};

// Oldest first, with rowid settling equal dates; loadVersion and GetFatRate depend on this order.
// One listed name of the wrong form throws, and the caller then gets no list at all.
QList<StoredVersion> versions(Database& db, const Kind& kind)
{
    QList<StoredVersion> out;
    for (const QSqlRecord& r : db.records(
             QStringLiteral("SELECT FromDate, %1 FROM %2 ORDER BY FromDate, rowid").arg(kind.fileColumn, kind.dates)))
        out.append({dates::fromIsoDate(r.value(0).toString()), checkedTable(kind, r.value(1).toString())});
    return out;
}

// Appends without clearing, so the caller must delete the centre's work rows first or they would
// be doubled. The casts turn the version's text back into numbers, which the work table's
// comparisons and multiplications need.
void copyIntoWork(Database& db, const Kind& kind, const QString& centre, const QString& table)
{
    const QString snf = kind.withSnf ? QStringLiteral("CAST(Snf AS REAL), ") : QString();
    db.exec(QStringLiteral("INSERT INTO %1 (%2) SELECT City, CAST(Fat AS REAL), %3CAST(CowRate AS REAL), "
                           "CAST(BuffRate AS REAL) FROM %4 WHERE City = ? ORDER BY rowid")
                .arg(kind.work, columns(kind), snf, quoted(table)),
            {centre});
}

} // namespace

bool isAnimal(const QString& word)
{
    const QString w = word.trimmed();
    return w == Cow || w == Buffalo;
}

const Kind& fatOnly()
{
    // In order: work table, dates table, the dates table's column that holds the version's table
    // name, the name prefix, and whether the chart has an SNF column.
    static const Kind k{QStringLiteral("FatRates"), QStringLiteral("FatDates"), QStringLiteral("FatFileName"),
                        QStringLiteral("Fat"), false};
    return k;
}

const Kind& fatSnf()
{
    static const Kind k{QStringLiteral("NewFatSnfRates"), QStringLiteral("FatSnfDates"), QStringLiteral("SnfFileName"),
                        QStringLiteral("SNF"), true};
    return k;
}

QDate newestDate(Database& db, const Kind& kind)
{
    return dates::fromIsoDate(db.scalar(QStringLiteral("SELECT MAX(FromDate) FROM %1").arg(kind.dates)).toString());
}

// There are three answers to tell apart: nothing when the date has no version, a version with its
// table name, and a version with an empty name when the stored name does not fit this kind.
// Callers have to test for the empty name before using it.
std::optional<Version> versionOn(Database& db, const Kind& kind, const QDate& date)
{
    const auto r = db.record(
        QStringLiteral("SELECT %1 FROM %2 WHERE FromDate = ? ORDER BY rowid LIMIT 1").arg(kind.fileColumn, kind.dates),
        {date});
    if (!r)
        return std::nullopt;
    return Version{date, usableTable(kind, r->value(0).toString())};
}

// The tests run in a fixed order and the first that fails sets the verdict. On acceptance the
// table is the existing version's, or the name a new version would get. Nothing is written or
// reserved, so saveVersion checks the name again.
DateCheck checkVersionDate(Database& db, const Kind& kind, const QString& text, const QDate& newest)
{
    DateCheck c;
    // The second form is the date mask with nothing typed in it.
    if (text.trimmed().isEmpty() || text == QLatin1String("__/__/____")) {
        c.verdict = DateVerdict::Empty;
        return c;
    }
    // Reads the month from the fourth and fifth characters, so 05/13/2024 gets the month verdict
    // before the text is parsed as a date.
    if (text.mid(3, 2).toInt() > 12) {
        c.verdict = DateVerdict::BadMonth;
        return c;
    }
    c.date = dates::parseDateText(text);
    if (!c.date.isValid()) {
        c.verdict = DateVerdict::NotDate;
        return c;
    }
    // The newest date itself passes, so the latest version can be opened again; with a newest of
    // 10/06/2024, 09/06/2024 is turned down. An invalid newest date skips the test.
    if (newest.isValid() && c.date < newest) {
        c.verdict = DateVerdict::BeforeNewest;
        return c;
    }
    // Looked up before the name test below, which would otherwise find this version's own name and
    // report it as taken.
    if (const auto v = versionOn(db, kind, c.date)) {
        if (v->table.isEmpty()) {
            c.verdict = DateVerdict::UnusableName;
            c.message =
                QStringLiteral("The chart of %1 is kept under a name that is not a chart's; choose another date.")
                    .arg(dates::dateText(c.date));
            return c;
        }
        c.versionExists = true;
        c.table = v->table;
        c.verdict = DateVerdict::Accepted;
        return c;
    }
    c.table = charttext::versionTableName(kind.prefix, c.date);
    // Dates a hundred years apart share a name: the older version must not be written over.
    const auto other = db.record(
        QStringLiteral("SELECT FromDate FROM %1 WHERE %2 = ? LIMIT 1").arg(kind.dates, kind.fileColumn), {c.table});
    if (other) {
        c.verdict = DateVerdict::NameTaken;
        c.message = QStringLiteral("The chart of %1 is kept under the same name (%2); choose another date.")
                        .arg(dates::dateText(dates::fromIsoDate(other->value(0).toString())), c.table);
        return c;
    }
    c.verdict = DateVerdict::Accepted;
    return c;
}

// Writes the centre's work rows as its part of the version of that date, creating the version on
// first use. Rows of other centres in the same version stay as they are. The new table, its entry
// in the dates table and the rows all come before the single commit.
void saveVersion(Database& db, const Kind& kind, const QString& centreText, const QDate& date)
{
    const QString centre = centreText.trimmed();
    if (!date.isValid())
        throw DbError("A chart version needs a date.");
    Transaction t(db);
    QString table;
    // An existing version keeps the table name stored for it; a name is built just for a date that
    // has none.
    if (const auto v = versionOn(db, kind, date)) {
        if (v->table.isEmpty())
            throw DbError("The chart of that date is kept under a name that is not a chart's.");
        table = v->table;
    } else {
        table = charttext::versionTableName(kind.prefix, date);
        // Loading accepts nothing but names of this form, so a version saved under another name
        // could not be read back.
        if (!charttext::isVersionTableName(table))
            throw DbError("Not a chart version name: " + table.toStdString());
        // Repeats the test of checkVersionDate, so the save does not rely on the caller having run
        // it. Without it, two dates a century apart would share one table and the later save would
        // replace the centre's rows of the earlier one.
        if (db.record(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(kind.dates, kind.fileColumn), {table}))
            throw DbError("Another chart version already uses the table " + table.toStdString());
        // The columns are TEXT so that a cell keeps the exact short form it is written in;
        // GetFatRate finds a fat by comparing that text.
        db.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)")
                    .arg(quoted(table), kind.withSnf
                                            ? QStringLiteral("City TEXT, Fat TEXT, Snf TEXT, CowRate TEXT, "
                                                             "BuffRate TEXT")
                                            : QStringLiteral("City TEXT, Fat TEXT, CowRate TEXT, BuffRate TEXT")));
        // Readers look a version's rows up by centre and fat.
        db.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (City, Fat)")
                    .arg(quoted(table + QStringLiteral("_Cell")), quoted(table)));
        db.exec(QStringLiteral("INSERT INTO %1 (FromDate, %2) VALUES (?, ?)").arg(kind.dates, kind.fileColumn),
                {date, table});
    }
    // Clearing first makes a second save a replacement. If the centre has no work rows, the
    // version ends up without that centre, and loadVersion will then look for it in other
    // versions.
    db.exec(QStringLiteral("DELETE FROM %1 WHERE City = ?").arg(quoted(table)), {centre});
    const QString select = kind.withSnf ? QStringLiteral("SELECT Fat, Snf, CowRate, BuffRate FROM %1 WHERE City = ? "
                                                         "ORDER BY rowid")
                                        : QStringLiteral("SELECT Fat, CowRate, BuffRate FROM %1 WHERE City = ? "
                                                         "ORDER BY rowid");
    const QString insert = kind.withSnf ? QStringLiteral("INSERT INTO %1 (City, Fat, Snf, CowRate, BuffRate) "
                                                         "VALUES (?, ?, ?, ?, ?)")
                                        : QStringLiteral("INSERT INTO %1 (City, Fat, CowRate, BuffRate) "
                                                         "VALUES (?, ?, ?, ?)");
    for (const QSqlRecord& r : db.records(select.arg(kind.work), {centre})) {
        // Fat and SNF keep one decimal and rates two. A work row of fat 3.5, SNF 8, cow rate 30
        // and buffalo rate 0 is stored as "3.5", "8", "30" and "0".
        QVariantList values{centre, charttext::versionText(r.value(0).toDouble(), 1)};
        // Column 0 is the fat; the index steps over SNF when there is one, so the same lines read
        // the rates for both kinds.
        int i = 1;
        if (kind.withSnf)
            values.append(charttext::versionText(r.value(i++).toDouble(), 1));
        values.append(charttext::versionText(r.value(i++).toDouble(), 2));
        values.append(charttext::versionText(r.value(i).toDouble(), 2));
        db.exec(insert.arg(quoted(table)), values);
    }
    t.commit();
}

// Fills the centre's work rows from the named version, or, when that one has no rows for the
// centre, from the newest version that has. The version used can therefore be later than the one
// asked for. When no version holds the centre it returns false and leaves the work table alone; a
// name of the wrong form throws.
bool loadVersion(Database& db, const Kind& kind, const QString& centreText, const QString& tableText)
{
    const QString centre = centreText.trimmed();
    QString table = checkedTable(kind, tableText);
    if (!holdsCentre(db, table, centre)) {
        table.clear();
        const QList<StoredVersion> all = versions(db, kind);
        // The list is oldest first, so walking it backwards meets the newest version first.
        for (auto it = all.crbegin(); it != all.crend(); ++it) {
            if (holdsCentre(db, it->table, centre)) {
                table = it->table;
                break;
            }
        }
        if (table.isEmpty())
            return false;
    }
    Transaction t(db);
    db.exec(QStringLiteral("DELETE FROM %1 WHERE City = ?").arg(kind.work), {centre});
    copyIntoWork(db, kind, centre, table);
    // This has to follow the copy. CAST gives 0 for text that does not begin with a number, so
    // rows with an empty or unreadable fat go too.
    db.exec(QStringLiteral("DELETE FROM %1 WHERE City = ? AND Fat = 0").arg(kind.work), {centre});
    t.commit();
    return true;
}

// False means either that the date has no version or that no version holds the centre. A date
// listed under an unusable name throws, since its empty table name fails checkedTable.
bool loadVersionOn(Database& db, const Kind& kind, const QString& centre, const QDate& date)
{
    const auto v = versionOn(db, kind, date);
    return v && loadVersion(db, kind, centre, v->table);
}

// Empties the centre's part of the work table. Saved versions are not touched, so loading one
// brings the chart back.
void discardEdit(Database& db, const Kind& kind, const QString& centre)
{
    Transaction t(db);
    db.exec(QStringLiteral("DELETE FROM %1 WHERE City = ?").arg(kind.work), {centre.trimmed()});
    t.commit();
}

// One row carries the rates of both animals. An existing row has just this animal's column
// changed; a new row gets 0 for the other animal, which workingRateOf treats as no rate. Any word
// other than the cow's is taken as buffalo.
void saveFatRow(Database& db, const QString& centreText, const QString& animal, double fat, double rate)
{
    const QString centre = centreText.trimmed();
    const bool cow = animal.trimmed() == Cow;
    Transaction t(db);
    const auto row =
        db.record(QStringLiteral("SELECT rowid FROM FatRates WHERE City = ? AND Fat = ? LIMIT 1"), {centre, fat});
    if (!row)
        db.exec(QStringLiteral("INSERT INTO FatRates (City, Fat, CowRate, BuffRate) VALUES (?, ?, ?, ?)"),
                {centre, fat, cow ? rate : 0.0, cow ? 0.0 : rate});
    else
        db.exec(QStringLiteral("UPDATE FatRates SET %1 = ? WHERE rowid = ?")
                    .arg(cow ? QStringLiteral("CowRate") : QStringLiteral("BuffRate")),
                {rate, row->value(0)});
    // Runs after the write, so saving a rate for fat 0 leaves no row behind.
    db.exec(QStringLiteral("DELETE FROM FatRates WHERE City = ? AND Fat = 0"), {centre});
    t.commit();
}

// Works as saveFatRow does, but a row is found by fat and SNF together, so each SNF of a fat has
// its own rates.
void saveFatSnfRow(Database& db, const QString& centreText, const QString& animal, double fat, double snf, double rate)
{
    const QString centre = centreText.trimmed();
    const bool cow = animal.trimmed() == Cow;
    Transaction t(db);
    const auto row =
        db.record(QStringLiteral("SELECT rowid FROM NewFatSnfRates WHERE City = ? AND Fat = ? AND Snf = ? LIMIT 1"),
                  {centre, fat, snf});
    if (!row)
        db.exec(QStringLiteral("INSERT INTO NewFatSnfRates (City, Fat, Snf, CowRate, BuffRate) VALUES (?, ?, ?, ?, ?)"),
                {centre, fat, snf, cow ? rate : 0.0, cow ? 0.0 : rate});
    else
        db.exec(QStringLiteral("UPDATE NewFatSnfRates SET %1 = ? WHERE rowid = ?")
                    .arg(cow ? QStringLiteral("CowRate") : QStringLiteral("BuffRate")),
                {rate, row->value(0)});
    // Not limited to the centre: rows of fat 99 go for all centres, including one written just
    // above.
    db.exec(QStringLiteral("DELETE FROM NewFatSnfRates WHERE Fat = 99"));
    t.commit();
}

// Sets both animals' rates to fat times the rate per point: at 7 per point, fat 4.5 gives 31.5.
// Only rows already in the work table are priced, replacing rates typed earlier, and SNF plays no
// part. Nothing is rounded here; saveVersion cuts the rates to two decimals.
void generateFromPerFatRates(Database& db, const Kind& kind, const QString& centreText, double perFatCow,
                             double perFatBuff)
{
    const QString centre = centreText.trimmed();
    Transaction t(db);
    db.exec(QStringLiteral("UPDATE %1 SET CowRate = Fat * ?, BuffRate = Fat * ? WHERE City = ?").arg(kind.work),
            {perFatCow, perFatBuff, centre});
    db.exec(QStringLiteral("DELETE FROM %1 WHERE City = ? AND Fat = 0").arg(kind.work), {centre});
    // Stored before the commit, together with the rates worked out from them.
    perfatrates::store(db, perFatCow, perFatBuff);
    t.commit();
}

// The date itself counts and there is no upper end. One row is enough for an answer, so the query
// stops at the first.
bool hasPouringsFrom(Database& db, int companyId, const QString& centre, const QDate& date)
{
    return db
        .record(QStringLiteral("SELECT 1 FROM MilkCollections WHERE CompanyId = ? AND City = ? AND CollectionDate >= ? "
                               "LIMIT 1"),
                {companyId, centre.trimmed(), date})
        .has_value();
}

// Returns SQL text, not a rate: a subquery for use inside a statement on MilkCollections, whose
// current row it refers to. It has one placeholder, and the caller must bind the centre at that
// position. Of several rows with the same fat the one added last wins, and with no rate above 0
// the subquery yields NULL.
QString workingRateOf(const Kind& kind, bool cow)
{
    const QString match = kind.withSnf ? QStringLiteral("w.Fat = MilkCollections.Fat AND w.Snf = MilkCollections.SNF")
                                       : QStringLiteral("w.Fat = MilkCollections.Fat");
    return QStringLiteral("SELECT w.%1 FROM %2 w WHERE w.City = ? AND %3 AND w.%1 > 0 ORDER BY w.rowid DESC LIMIT 1")
        .arg(cow ? QStringLiteral("CowRate") : QStringLiteral("BuffRate"), kind.work, match);
}

// Uses the latest version on or before the date among those that hold the centre, or the oldest of
// them when the date lies before all. With versions of 1 April and 1 June, 15 May takes April's,
// and so does 1 March. No version with the centre gives no value; a fat without a row, or an
// unknown animal, gives a rate of zero as text.
std::optional<QString> GetFatRate(Database& db, const QDate& date, double fat, const QString& animal,
                                  const QString& centreText)
{
    const QString centre = centreText.trimmed();
    QString chosen;
    QString oldest;
    for (const StoredVersion& v : versions(db, fatOnly())) {
        if (!holdsCentre(db, v.table, centre))
            continue;
        if (oldest.isEmpty())
            oldest = v.table;
        // The list ascends by date, so the last assignment that passes is the latest version not
        // after the date.
        if (v.date <= date)
            chosen = v.table;
    }
    if (chosen.isEmpty())
        chosen = oldest;
    if (chosen.isEmpty())
        return std::nullopt;
    // Must produce the same text saveVersion stores: fat 4 is formatted as "4.0" and shortened to
    // "4", while "4.0" itself would match no row.
    const QString fatText = charttext::shortestText(numbers::formatPattern(fat, QStringLiteral("#########0.0")));
    const auto row =
        db.record(QStringLiteral("SELECT CowRate, BuffRate FROM %1 WHERE City = ? AND Fat = ? ORDER BY rowid LIMIT 1")
                      .arg(quoted(chosen)),
                  {centre, fatText});
    const QString word = animal.trimmed();
    double rate = 0;
    if (row && word == Cow)
        rate = numbers::val(row->value(0).toString());
    else if (row && word == Buffalo)
        rate = numbers::val(row->value(1).toString());
    return numbers::formatPattern(rate, QStringLiteral("#########0.00"));
}

// Unlike the overload above, this one takes no account of centres: the version is chosen by date
// alone, and the first row with the fat is used whichever centre it belongs to.
FatOnlyRate GetFatRate(Database& db, const QDate& date, double fat, const QString& animal)
{
    QString chosen;
    QString oldest;
    for (const StoredVersion& v : versions(db, fatOnly())) {
        if (oldest.isEmpty())
            oldest = v.table;
        if (v.date <= date)
            chosen = v.table;
    }
    if (chosen.isEmpty())
        chosen = oldest;
    FatOnlyRate out;
    // Only the chosen version is tried. If its table is missing, the result goes back as it was
    // constructed, with no search through other versions.
    if (chosen.isEmpty() || !db.tableExists(chosen))
        return out;
    const QString fatText = charttext::shortestText(numbers::formatPattern(fat, QStringLiteral("#########0.0")));
    const auto row = db.record(
        QStringLiteral("SELECT CowRate, BuffRate FROM %1 WHERE Fat = ? ORDER BY rowid LIMIT 1").arg(quoted(chosen)),
        {fatText});
    // Set before the row is tested, so a fat missing from the chart still reports the Rate
    // outcome, with the rate left at its initial value. NoRate is for a row that was found but an
    // animal that is neither word.
    out.outcome = FatOnlyRate::Outcome::Rate;
    if (!row)
        return out;
    if (animal == Cow)
        out.rate = numbers::val(row->value(0).toString());
    else if (animal == Buffalo)
        out.rate = numbers::val(row->value(1).toString());
    else
        out.outcome = FatOnlyRate::Outcome::NoRate;
    return out;
}

namespace wholechart {

// Finds or creates the version as the centre-wise save does, then replaces its whole content with
// FatRates.
void saveVersion(Database& db, const QDate& date)
{
    if (!date.isValid())
        throw DbError("A chart version needs a date.");
    const Kind& kind = fatOnly();
    Transaction t(db);
    QString table;
    if (const auto v = versionOn(db, kind, date)) {
        if (v->table.isEmpty())
            throw DbError("The chart of that date is kept under a name that is not a chart's.");
        table = v->table;
    } else {
        table = charttext::versionTableName(kind.prefix, date);
        if (!charttext::isVersionTableName(table))
            throw DbError("Not a chart version name: " + table.toStdString());
        if (db.record(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(kind.dates, kind.fileColumn), {table}))
            throw DbError("Another chart version already uses the table " + table.toStdString());
        // The same layout as every other version, so every reader finds its columns.
        db.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (City TEXT, Fat TEXT, CowRate TEXT, BuffRate TEXT)")
                    .arg(quoted(table)));
        db.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (City, Fat)")
                    .arg(quoted(table + QStringLiteral("_Cell")), quoted(table)));
        db.exec(QStringLiteral("INSERT INTO %1 (FromDate, %2) VALUES (?, ?)").arg(kind.dates, kind.fileColumn),
                {date, table});
    }
    // Clears the rows of all centres, so a centre missing from the work table also disappears from
    // this version.
    db.exec(QStringLiteral("DELETE FROM %1").arg(quoted(table)));
    const QString insert =
        QStringLiteral("INSERT INTO %1 (City, Fat, CowRate, BuffRate) VALUES (?, ?, ?, ?)").arg(quoted(table));
    // The centre is copied as it stands, and rowid order is kept because lookups take the first
    // matching row.
    for (const QSqlRecord& r :
         db.records(QStringLiteral("SELECT City, Fat, CowRate, BuffRate FROM FatRates ORDER BY rowid")))
        db.exec(insert,
                {r.value(0), charttext::versionText(r.value(1).toDouble(), 1),
                 charttext::versionText(r.value(2).toDouble(), 2), charttext::versionText(r.value(3).toDouble(), 2)});
    t.commit();
}

// Does not fall back on another version: a missing table returns false with the work table
// unchanged. A table that exists but is empty still counts as loaded and leaves FatRates empty.
bool loadVersion(Database& db, const QString& tableText)
{
    const QString table = checkedTable(fatOnly(), tableText);
    if (!db.tableExists(table))
        return false;
    Transaction t(db);
    db.exec(QStringLiteral("DELETE FROM FatRates"));
    db.exec(QStringLiteral("INSERT INTO FatRates (City, Fat, CowRate, BuffRate) SELECT City, CAST(Fat AS REAL), "
                           "CAST(CowRate AS REAL), CAST(BuffRate AS REAL) FROM %1 ORDER BY rowid")
                .arg(quoted(table)));
    db.exec(QStringLiteral("DELETE FROM FatRates WHERE Fat = 0"));
    t.commit();
    return true;
}

bool loadVersionOn(Database& db, const QDate& date)
{
    const auto v = versionOn(db, fatOnly(), date);
    return v && loadVersion(db, v->table);
}

void discardEdit(Database& db)
{
    Transaction t(db);
    db.exec(QStringLiteral("DELETE FROM FatRates"));
    t.commit();
}

// Updates and never inserts: a fat without a row stays absent. Where several centres have the fat,
// all of them get the new rates, for both animals at once.
void saveFatRow(Database& db, double fat, double cowRate, double buffRate)
{
    Transaction t(db);
    db.exec(QStringLiteral("UPDATE FatRates SET CowRate = ?, BuffRate = ? WHERE Fat = ?"), {cowRate, buffRate, fat});
    db.exec(QStringLiteral("DELETE FROM FatRates WHERE Fat = 0"));
    t.commit();
}

void generateFromPerFatRates(Database& db, double perFatCow, double perFatBuff)
{
    Transaction t(db);
    // With no centre in the condition, every row of FatRates is repriced.
    db.exec(QStringLiteral("UPDATE FatRates SET CowRate = Fat * ?, BuffRate = Fat * ?"), {perFatCow, perFatBuff});
    db.exec(QStringLiteral("DELETE FROM FatRates WHERE Fat = 0"));
    perfatrates::store(db, perFatCow, perFatBuff);
    t.commit();
}

// Gives the cow rate first, then the buffalo rate, from the earliest row with that fat in any
// centre.
std::optional<std::pair<double, double>> fatRow(Database& db, double fat)
{
    const auto row =
        db.record(QStringLiteral("SELECT CowRate, BuffRate FROM FatRates WHERE Fat = ? ORDER BY rowid LIMIT 1"), {fat});
    if (!row)
        return std::nullopt;
    return std::pair{row->value(0).toDouble(), row->value(1).toDouble()};
}

bool hasPouringsFrom(Database& db, int companyId, const QDate& date)
{
    return db
        .record(QStringLiteral("SELECT 1 FROM MilkCollections WHERE CompanyId = ? AND CollectionDate >= ? LIMIT 1"),
                {companyId, date})
        .has_value();
}

// The centre is not compared and there is no placeholder, so a caller must not bind a value for it
// as it does with the centre-wise version.
QString workingRateOf(bool cow)
{
    return QStringLiteral("SELECT w.%1 FROM FatRates w WHERE w.Fat = MilkCollections.Fat AND w.%1 > 0 "
                          "ORDER BY w.rowid DESC LIMIT 1")
        .arg(cow ? QStringLiteral("CowRate") : QStringLiteral("BuffRate"));
}

} // namespace wholechart

} // namespace kovrel::datedcharts
