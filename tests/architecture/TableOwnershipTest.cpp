#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#include <map>
#include <vector>

// Each table is written only by the engine of the folder whose schema file creates it, and no screen
// writes at all. The scan reads the SQL texts of the source tree: string literals, with the pieces of one
// expression joined (adjacent literals, QStringLiteral(...) + ..., a value spliced in between).

namespace {

// Every schema file and the folder that owns the tables it creates.
const std::map<QString, QString> kSchemaOwners = {
    {"01-core.sql", "core"},
    {"01-rswords.sql", "core"},
    {"02-company.sql", "company"},
    {"03-member-settings.sql", "settings"},
    {"03-settings-receipts.sql", "settings"},
    {"03-settings.sql", "settings"},
    {"04-accounts.sql", "accounts"},
    {"05-members-extra.sql", "members"},
    {"05-members.sql", "members"},
    {"06-rates.sql", "rates"},
    {"07-collection.sql", "collection"},
    {"08-devices.sql", "devices"},
    {"09-vouchers.sql", "accounts"},
    {"10-billing.sql", "billing"},
    {"12-sms.sql", "sms"},
    {"13-advances.sql", "advances"},
    {"15-feed.sql", "feed"},
    {"16-sales.sql", "sales"},
    {"17-reports.sql", "reports"},
    {"18-bonus.sql", "bonus"},
    {"19-account-reports.sql", "accounts"},
    {"24-statements.sql", "reports"},
    {"25-advances.sql", "advances"},
    {"26-expenses.sql", "expenses"},
    {"27-report-indexes.sql", "reports"},
    {"28-previous-payment.sql", "previous-edition"},
};

struct Allowed {
    const char* file;  // path under src/
    const char* table; // "*" for every table the file writes
    const char* why;
};

// The writes that may sit outside their owner, each with its reason. Keep this list short.
const Allowed kAllowed[] = {
    {"core/NewInstallation.cpp", "*", "a new database's first rows and its cheque-date conversion"},
    {"company/CompanyYears.cpp", "*", "the new year resets its own copy of the whole file"},
};

// Writes whose table name is put in at run time, with the tables the code puts there (read from the code).
struct Resolved {
    const char* file;
    QStringList tables;
};
const Resolved kResolved[] = {
    {"advances/DeductionRates.cpp", {"InstallmentTable", "InstallmentTable1"}},
    {"billing/PreviousRegisters.cpp", {"MilkPaymentsTemp", "MilkPaymentsRegister", "KapatSummary"}},
    {"company/CompanyRecords.cpp", {"CompanyMaster", "CompanySelected"}},
    {"feed/FeedBills.cpp",
     {"OutwardMaster", "OutwardDetails", "OutwardDetailsTemp", "InwardMaster", "InwardDetails", "InwardDetailsTemp"}},
    {"feed/FeedItems.cpp",
     {"AavakMaster", "JavakMaster", "InwardDetails", "OutwardDetails", "InwardDetailsTemp", "OutwardDetailsTemp"}},
    {"feed/OlderEntries.cpp", {"AavakMaster", "JavakMaster"}},
    // The charts and their dated copies, made at run time.
    {"rates/DatedCharts.cpp", {"FatRates", "FatSnfRates", "NewFatSnfRates"}},
    {"rates/OverRateCharts.cpp", {"OverRateCow", "OverRateBuff"}},
    {"rates/PurchaseCharts.cpp", {"FatSnfRateEnglishCow", "FatSnfRateEnglishBuff", "FatSnfRateEnglishCowTemp"}},
    {"sales/CustomerReports.cpp",
     {"MilkSales", "MilkSaleDrCrTable", "PackSalesBooking", "PackSalesTable", "PouchSaleDrCrTable"}},
};

struct Literal {
    int line;
    QString text;
};

bool identStart(QChar c)
{
    return c.isLetter() || c == u'_';
}
bool identChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// The wrappers that only make a string of a literal: their name and brackets join, they do not split.
const QSet<QString> kWrappers = {"QStringLiteral", "QLatin1String", "QLatin1StringView", "QString",
                                 "QStringView",    "fromLatin1",    "fromUtf8",          "tr"};

// The SQL texts of one source: each run of literals of one expression joined, comments skipped. A value
// spliced in with + between two literals stands as "%v".
std::vector<Literal> sqlTexts(const QString& src)
{
    std::vector<Literal> out;
    QString run;
    int start = -1, line = 1;
    bool pendingValue = false; // a "+ value" after the last literal, waiting for a "+ literal"
    bool plusSeen = false;
    const qsizetype n = src.size();
    auto flush = [&] {
        if (start >= 0)
            out.push_back({start, run});
        run.clear();
        start = -1;
        pendingValue = plusSeen = false;
    };
    qsizetype i = 0;
    while (i < n) {
        const QChar c = src[i];
        if (c == u'\n') {
            ++line;
            ++i;
            continue;
        }
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (src.mid(i, 2) == u"//") {
            const qsizetype j = src.indexOf(u'\n', i);
            i = j < 0 ? n : j;
            continue;
        }
        if (src.mid(i, 2) == u"/*") {
            const qsizetype j = src.indexOf(u"*/", i + 2);
            const qsizetype end = j < 0 ? n : j + 2;
            line += int(src.mid(i, end - i).count(u'\n'));
            i = end;
            continue;
        }
        if (c == u'\'' && (i == 0 || !src[i - 1].isLetterOrNumber())) { // a character literal, not a digit mark
            qsizetype j = i + 1;
            while (j < n && src[j] != u'\'' && src[j] != u'\n')
                j += src[j] == u'\\' ? 2 : 1;
            i = j + 1;
            continue;
        }
        if (c == u'"') {
            qsizetype j = i + 1;
            QString piece;
            while (j < n && src[j] != u'"' && src[j] != u'\n') {
                const int step = src[j] == u'\\' ? 2 : 1;
                piece += src.mid(j, step);
                j += step;
            }
            if (start >= 0 && pendingValue)
                run += QStringLiteral("%v");
            if (start < 0)
                start = line;
            run += piece;
            pendingValue = plusSeen = false;
            i = j + 1;
            continue;
        }
        if (start < 0) {
            // Outside a run only literals matter; step over whole words so a prefix is seen as one.
            if (identStart(c)) {
                while (i < n && identChar(src[i]))
                    ++i;
            } else {
                ++i;
            }
            continue;
        }
        if (identStart(c)) {
            qsizetype j = i;
            while (j < n && identChar(src[j]))
                ++j;
            const QString word = src.mid(i, j - i);
            qsizetype k = j;
            while (k < n && src[k] == u' ')
                ++k;
            const bool prefix = j < n && src[j] == u'"' && (word == u"u" || word == u"u8" || word == u"L");
            const bool wrapper = kWrappers.contains(word) && k < n && src[k] == u'(';
            if (prefix || wrapper) {
                i = j;
                continue;
            }
            if (!plusSeen) {
                flush();
                i = j;
                continue;
            }
            // "... " + value + "...": the value runs to the next + at its own bracket depth.
            int depth = 0;
            while (j < n) {
                const QChar d = src[j];
                if (d == u'"' || d == u'\n' || d == u';')
                    break;
                if (d == u'(' || d == u'[') {
                    ++depth;
                } else if (d == u')' || d == u']') {
                    if (depth == 0)
                        break;
                    --depth;
                } else if (depth == 0 && (d == u'+' || d == u',' || d == u'}')) {
                    break;
                }
                ++j;
            }
            if (j < n && src[j] == u'+') {
                pendingValue = true;
                plusSeen = false;
                i = j;
                continue;
            }
            run += QStringLiteral("%v"); // "DELETE FROM " + table
            flush();
            i = j;
            continue;
        }
        if (c == u'+') {
            plusSeen = true;
            ++i;
            continue;
        }
        if (c == u'(' || c == u')') {
            ++i;
            continue;
        }
        flush();
        ++i;
    }
    flush();
    return out;
}

struct Write {
    int line;
    QString verb;
    QString table;
};

std::vector<Write> writesIn(const QString& src)
{
    static const QRegularExpression verb(
        QStringLiteral(
            R"(\b(INSERT\s+(?:OR\s+\w+\s+)?INTO|REPLACE\s+INTO|UPDATE|DELETE\s+FROM)\s+\\?"?([A-Za-z_%][\w%]*))"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression set(QStringLiteral(R"(\bSET\b)"), QRegularExpression::CaseInsensitiveOption);
    std::vector<Write> out;
    for (const Literal& lit : sqlTexts(src)) {
        auto it = verb.globalMatch(lit.text);
        while (it.hasNext()) {
            const auto m = it.next();
            const QString v = m.captured(1).section(QRegularExpression(QStringLiteral("\\s+")), 0, 0).toUpper();
            // "update" is also an English word in messages; a statement sets something.
            if (v == u"UPDATE" && !set.match(lit.text).hasMatch())
                continue;
            out.push_back({lit.line, v, m.captured(2)});
        }
    }
    return out;
}

QString readAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(f.readAll());
}

QDir sourceTree()
{
    return QDir(QStringLiteral(KOVREL_SOURCE_TREE));
}

QDir schemaFolder()
{
    return QDir(QStringLiteral(KOVREL_SCHEMA_FOLDER));
}

std::map<QString, QString> tableOwners()
{
    static const QRegularExpression create(QStringLiteral(R"(CREATE\s+TABLE\s+(?:IF\s+NOT\s+EXISTS\s+)?"?(\w+))"),
                                           QRegularExpression::CaseInsensitiveOption);
    std::map<QString, QString> owners;
    for (const auto& [file, folder] : kSchemaOwners) {
        auto it = create.globalMatch(readAll(schemaFolder().filePath(file)));
        while (it.hasNext())
            owners.emplace(it.next().captured(1), folder);
    }
    return owners;
}

bool allowed(const QString& file, const QString& table)
{
    for (const Allowed& a : kAllowed)
        if (file == QLatin1String(a.file) && (QLatin1String(a.table) == u"*" || table == QLatin1String(a.table)))
            return true;
    return false;
}

// One source file of the tree: its path under src/, its first folder, whether it lies in a screens/
// folder, and its text.
struct Source {
    QString rel;
    QString folder;
    bool inScreens = false;
    QString text;
};

std::vector<Source> sources()
{
    std::vector<Source> out;
    const QDir root = sourceTree();
    QDirIterator it(root.path(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString rel = root.relativeFilePath(path);
        const QStringList parts = rel.split(u'/');
        out.push_back(
            {rel, parts.first(), parts.mid(0, parts.size() - 1).contains(QStringLiteral("screens")), readAll(path)});
    }
    return out;
}

// Every write of the tree that breaks the rule, as "file:line VERB table (why)".
QStringList foreignWrites(const std::map<QString, QString>& owners, bool useAllowList)
{
    QStringList bad;
    for (const Source& source : sources()) {
        const QString& rel = source.rel;
        const QString& folder = source.folder;
        const bool inScreens = source.inScreens;
        for (const Write& w : writesIn(source.text)) {
            QStringList tables{w.table};
            if (w.table.startsWith(u'%')) {
                for (const Resolved& r : kResolved)
                    if (rel == QLatin1String(r.file))
                        tables = r.tables;
            }
            for (const QString& table : tables) {
                const auto own = owners.find(table);
                const bool unresolved = table.startsWith(u'%');
                const bool foreign = (own != owners.end() && own->second != folder) || unresolved;
                if (!inScreens && !foreign)
                    continue;
                if (useAllowList && allowed(rel, table))
                    continue;
                bad << QStringLiteral("%1:%2 %3 %4 (owner %5%6)")
                           .arg(rel)
                           .arg(w.line)
                           .arg(w.verb, table, own == owners.end() ? QStringLiteral("?") : own->second,
                                inScreens ? QStringLiteral(", from a screen") : QString());
            }
        }
    }
    bad.sort();
    return bad;
}

} // namespace

TEST(TableOwnership, EverySchemaFileHasAnOwnerFolder)
{
    const QStringList files = schemaFolder().entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty()) << "no schema files under " << KOVREL_SCHEMA_FOLDER;
    for (const QString& f : files)
        EXPECT_TRUE(kSchemaOwners.count(f)) << f.toStdString() << " has no owner folder in the table";
    for (const auto& [file, folder] : kSchemaOwners) {
        EXPECT_TRUE(files.contains(file)) << file.toStdString() << " is in the table but not in the schema folder";
        EXPECT_TRUE(sourceTree().exists(folder)) << file.toStdString() << " belongs to a folder that does not exist";
    }
}

TEST(TableOwnership, EveryTableIsWrittenOnlyByItsOwnersEngine)
{
    const auto owners = tableOwners();
    ASSERT_GT(owners.size(), 50u) << "the schema's tables were not found";
    const QStringList bad = foreignWrites(owners, true);
    EXPECT_TRUE(bad.isEmpty()) << "writes outside the table's owner:\n" << bad.join(u'\n').toStdString();
}

TEST(TableOwnership, TheScanFindsTheAllowedWrites)
{
    // Without the allow-list the scan must see the writes it names; an entry that matches nothing is stale.
    const auto owners = tableOwners();
    const QStringList all = foreignWrites(owners, false);
    for (const Allowed& a : kAllowed) {
        const QString prefix = QLatin1String(a.file) + u':';
        bool seen = false;
        for (const QString& b : all)
            if (b.startsWith(prefix) &&
                (QLatin1String(a.table) == u"*" || b.contains(u' ' + QLatin1String(a.table) + u' ')))
                seen = true;
        EXPECT_TRUE(seen) << a.file << " " << a.table << " is allowed but writes nothing there any more";
    }
}

TEST(TableOwnership, TheScanReadsTheWaysSqlIsWritten)
{
    struct Case {
        const char* source;
        const char* verb; // "" when no write is there
        const char* table;
    };
    const Case cases[] = {
        {R"x(db.execute("UPDATE MilkCollections SET Rate = ? WHERE Id = ?", {r, id});)x", "UPDATE", "MilkCollections"},
        {R"x(db.execute(QStringLiteral("DELETE FROM MilkSalesTemp"));)x", "DELETE", "MilkSalesTemp"},
        {"db.execute(\"INSERT INTO \"\n  \"ReportDataTable (A) VALUES (?)\", {a});", "INSERT", "ReportDataTable"},
        {R"x(db.execute(QStringLiteral("INSERT OR REPLACE INTO ") + QStringLiteral("AutoSettings VALUES (1)"));)x",
         "INSERT", "AutoSettings"},
        {R"x(db.exec("REPLACE INTO MilkReceipt VALUES (?)", {n});)x", "REPLACE", "MilkReceipt"},
        {R"x(db.exec(QStringLiteral("UPDATE %1 SET City = ?").arg(table), {c});)x", "UPDATE", "%1"},
        {R"x(db.exec(QStringLiteral("UPDATE ") + name + QStringLiteral(" SET City = ?"), {c});)x", "UPDATE", "%v"},
        {R"x(db.exec("UPDATE \"MilkSales\" SET Rate = 1");)x", "UPDATE", "MilkSales"},
        {R"x(db.execute(QStringLiteral("DELETE FROM ") + QLatin1String(table));)x", "DELETE", "%v"},
        {R"x(// db.execute("DELETE FROM MilkSales");)x", "", ""},
        {R"x(/* db.execute("DELETE FROM MilkSales"); */)x", "", ""},
        {R"x(error(u"Could not update the rates");)x", "", ""},
        {R"x(char q = '"'; db.execute("DELETE FROM UchalMaster");)x", "DELETE", "UchalMaster"},
    };
    for (const Case& c : cases) {
        const auto writes = writesIn(QString::fromUtf8(c.source));
        if (!*c.verb) {
            EXPECT_TRUE(writes.empty()) << c.source;
            continue;
        }
        ASSERT_EQ(writes.size(), 1u) << c.source;
        EXPECT_EQ(writes[0].verb.toStdString(), c.verb) << c.source;
        EXPECT_EQ(writes[0].table.toStdString(), c.table) << c.source;
    }
}

// The lines of the sources that match, as "file:line: text"; only the screens' folders when asked.
QStringList linesMatching(const std::vector<Source>& all, const QRegularExpression& re, bool screensOnly = true)
{
    QStringList found;
    for (const Source& source : all) {
        if (screensOnly && !source.inScreens)
            continue;
        const QStringList lines = source.text.split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (re.match(lines[i]).hasMatch())
                found << QStringLiteral("%1:%2: %3").arg(source.rel).arg(i + 1).arg(lines[i].trimmed());
    }
    return found;
}

// A transaction opened in any form: a named one, a copy of one made in place, or a temporary.
const QRegularExpression& opensTransaction()
{
    static const QRegularExpression opens(QStringLiteral(R"(\bTransaction\s*(\w+\s*)?[({])"));
    return opens;
}

// Focus events read or filtered by hand: the events themselves, the application's focus signal, and an
// event filter installed on anything (the screen itself or a helper object of its own).
const QRegularExpression& readsFocusEvents()
{
    static const QRegularExpression reads(
        QStringLiteral(R"(QEvent::Focus(In|Out)\b|\bQFocusEvent\b|\bfocus(In|Out)Event\s*\(|\bFocusCheck\b|)"
                       R"(\bfocusChanged\b|\binstallEventFilter\s*\()"));
    return reads;
}

// The main menu puts its section lists away when the focus comes back to its main list from anywhere,
// another screen included: the one use of the application's focus signal, which no control's event shows.
const char* const kFocusSignalAllowance = "core/screens/MainMenuFrm.cpp";

QStringList focusReadersIn(const std::vector<Source>& all, int* allowed = nullptr)
{
    QStringList found;
    int allowances = 0;
    for (const QString& line : linesMatching(all, readsFocusEvents())) {
        if (line.startsWith(QLatin1String(kFocusSignalAllowance) + u':') && line.contains(u"focusChanged") &&
            !line.contains(u"installEventFilter")) {
            ++allowances;
            continue;
        }
        found << line;
    }
    if (allowed)
        *allowed = allowances;
    return found;
}

Source screenSource(const char* rel, const char* text)
{
    return {QString::fromLatin1(rel), QString::fromLatin1(rel).section(u'/', 0, 0), true, QString::fromUtf8(text)};
}

// An insert names its columns, so a column added to the table breaks none of them.
TEST(TableOwnership, EveryInsertNamesItsColumns)
{
    static const QRegularExpression bare(QStringLiteral(R"x(INSERT\s+(OR\s+\w+\s+)?INTO\s+"?[\w%]+"?\s+VALUES\b)x"));
    const QStringList found = linesMatching(sources(), bare, false);
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
    EXPECT_EQ(
        linesMatching({screenSource("members/X.cpp", R"x(db.exec("INSERT INTO MembersMaster VALUES (?)");)x")}, bare)
            .size(),
        1);
    EXPECT_TRUE(linesMatching(
                    {screenSource("members/X.cpp", R"x(db.exec("INSERT INTO MembersMaster (A) VALUES (?)");)x")}, bare)
                    .isEmpty());
}

// A screen hands each write to one engine function, which opens the transaction itself; a screen that
// opens one is doing its engine's work.
TEST(TableOwnership, NoScreenOpensATransaction)
{
    const QStringList found = linesMatching(sources(), opensTransaction());
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}

TEST(TableOwnership, TheTransactionScanSeesEveryWayOfOpeningOne)
{
    const char* const opens[] = {"Transaction t(db);", "Transaction t{db};", "auto t = Transaction(db);",
                                 "const auto t = Transaction{db};", "Transaction(db).commit();"};
    for (const char* text : opens)
        EXPECT_EQ(linesMatching({screenSource("sales/screens/X.cpp", text)}, opensTransaction()).size(), 1) << text;
    for (const char* text : {"// the engine opens its Transaction itself", "openTransaction(db);",
                             "db.exec(\"DELETE FROM TransactionsMaster\");"})
        EXPECT_TRUE(linesMatching({screenSource("sales/screens/X.cpp", text)}, opensTransaction()).isEmpty()) << text;
}

// Entry and leave work goes through Form's focus contract (one triage of popups, other windows and
// redirects); a screen that reads focus events itself would judge them apart, and one that filters its own
// controls' events sees each of them twice, once outside the guard.
TEST(ScreenFocus, NoScreenReadsFocusEventsItself)
{
    int allowed = 0;
    const QStringList found = focusReadersIn(sources(), &allowed);
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
    EXPECT_EQ(allowed, 1) << "the main menu's use of the focus signal is allowed once";
}

// Screens are told what they take by the hand-over and answer their opener through their result; no
// value passes between them through the run-time state.
TEST(ScreenHandOver, NoCodeReadsTheRetiredHandOverValues)
{
    static const QRegularExpression retired(
        QStringLiteral(R"(\bg(VoucherKind|OpenMode|ReportType|CallerMode|OpenCollectionNo)\b)"));
    const QStringList found = linesMatching(sources(), retired, false);
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}

// The scale and analyser brands devices/Brands knows: its table's rows and its named analysers. "NO", the
// setting without a scale, is a word of every setting and no brand to look for.
QStringList knownBrands()
{
    QStringList out;
    static const QRegularExpression row(QStringLiteral(R"x(^\s*\{"([^"]+)",)x"), QRegularExpression::MultilineOption);
    static const QRegularExpression named(QStringLiteral(R"x(inline constexpr const char\* k\w+ = "([^"]+)")x"));
    for (const char* file : {"devices/Brands.cpp", "devices/Brands.h"})
        for (const auto& re : {row, named})
            for (auto it = re.globalMatch(readAll(sourceTree().filePath(QString::fromLatin1(file)))); it.hasNext();)
                out << it.next().captured(1);
    out.removeAll(QStringLiteral("NO"));
    out.removeDuplicates();
    return out;
}

// A brand's name compared, or kept as a constant to compare, on one line.
QRegularExpression comparesABrand(const QStringList& brands)
{
    QStringList names;
    for (const QString& b : brands)
        names << QRegularExpression::escape(b);
    return QRegularExpression(
        QStringLiteral(R"x(("(%1)".*(==|!=))|((==|!=).*"(%1)")|(\bconst\s+(QString|char)\b.*"(%1)"))x")
            .arg(names.join(u'|')));
}

// What a brand does is asked of devices/Brands, so a new brand is one row there; no screen compares a
// brand's name.
TEST(ScreenDevices, NoScreenComparesABrandName)
{
    const QStringList brands = knownBrands();
    ASSERT_TRUE(brands.contains(QStringLiteral("SEIGNORLAC")) && brands.contains(QStringLiteral("MILKOTRONIC")))
        << brands.join(u' ').toStdString();
    const QRegularExpression compares = comparesABrand(brands);
    const QStringList found = linesMatching(sources(), compares);
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
    const char* const caught[] = {R"x(if (rt.gWeighScale == QLatin1String("SEIGNORLAC")))x",
                                  R"x(const QString kCanScale = QStringLiteral("QUIRDELECT");)x",
                                  R"x(if (QStringLiteral("MILKOTRONIC") != scanner))x"};
    for (const char* text : caught)
        EXPECT_EQ(linesMatching({screenSource("collection/screens/X.cpp", text)}, compares).size(), 1) << text;
    EXPECT_TRUE(
        linesMatching({screenSource("settings/screens/X.cpp", R"x(box->setEditText(QStringLiteral("MILKOTRONIC"));)x")},
                      compares)
            .isEmpty());
}

TEST(ScreenFocus, TheFocusScanSeesTheSignalAndFiltersOnHelpers)
{
    struct Case {
        const char* file;
        const char* text;
        bool caught;
    };
    const Case cases[] = {
        {"sales/screens/X.cpp", "on(qApp, &QApplication::focusChanged, [this](QWidget*, QWidget*) {});", true},
        {"sales/screens/X.cpp", "connect(qApp, SIGNAL(focusChanged(QWidget*, QWidget*)), this, SLOT(f()));", true},
        {"sales/screens/X.cpp", "txtName->installEventFilter(m_helper);", true},
        {"sales/screens/X.cpp", "installEventFilter(this);", true},
        {"sales/screens/X.cpp", "void focusInEvent(QFocusEvent* e) override;", true},
        {"core/screens/MainMenuFrm.cpp", "m_w = on(qApp, &QApplication::focusChanged, [this] {});", false},
        {"core/screens/MainMenuFrm.cpp", "ListMain->installEventFilter(m_helper);", true},
        {"sales/screens/X.cpp", "onFocusMove(txtName, [this](FocusMove m) {});", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(focusReadersIn({screenSource(c.file, c.text)}).size(), c.caught ? 1 : 0) << c.file << " " << c.text;
}

// A file put in place by a rename reaches the disk only with its folder: every rename goes through the one
// helper that syncs the folder after it. Qt's save file renames too; besides that helper, the PDF writer and
// the FTP module (whose caller syncs the folder, as the module links nothing of ours) use it.
const QRegularExpression& renamesAFile()
{
    static const QRegularExpression renames(QStringLiteral(
        R"((\bQFile::rename|\bfilesystem::rename|(^|[^\w:.>])::rename|\bstd::rename|\bQDir\b.*\.rename|\bMoveFileEx\w*)\s*\(|\bQSaveFile\b)"));
    return renames;
}

QStringList renamesOutsideTheHelper(const std::vector<Source>& all)
{
    const QStringList helpers = {QStringLiteral("platform/files/SafeFile.cpp"),
                                 QStringLiteral("platform/reporting/ReportOutput.cpp"),
                                 QStringLiteral("platform/ftpmodule/FtpClient.cpp")};
    QStringList found;
    for (const QString& line : linesMatching(all, renamesAFile(), false))
        if (!helpers.contains(line.section(u':', 0, 0)))
            found << line;
    return found;
}

TEST(DiskWrites, EveryRenameSyncsItsFolder)
{
    const QStringList found = renamesOutsideTheHelper(sources());
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}

TEST(DiskWrites, TheRenameScanSeesEveryWayOfRenaming)
{
    const struct {
        const char* text;
        bool caught;
    } cases[] = {
        {"if (!QFile::rename(part, target))", true},
        {"std::filesystem::rename(from, to, ec);", true},
        {"(void)::rename(a, b);", true},
        {"QDir(folder).rename(a, b);", true},
        {"QSaveFile out(target);", true},
        {"LedgerAccounts::rename(db, code, name);", false},
        {"Journal::renameMemberAccount(db, code, a, b, n);", false},
        {"if (!renameDurably(fresh, target, &error))", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(renamesOutsideTheHelper({screenSource("tools/X.cpp", c.text)}).size(), c.caught ? 1 : 0) << c.text;
}
