/*
 * Moves the program from one company-year's database file to another, and makes the file when the
 * year has none. OpenCompanyYear copies the company rows out of the open file, looks for the
 * wanted year's file, and hands over to openExisting or createYear; an unanswered question sends
 * it back to the caller to be run again. Both work through one ConnectionGuard, because a single
 * shared connection visits the files in turn and must end on the right one. Figures from the
 * previous year are recomputed and held in memory or in the copied file, then written as openings.
 * The pointer file is written last, after the data is committed and the file is in place.
 */
#include "company/CompanyYears.h"

#include "accounts/AccountBalances.h"
#include "collection/MemberLitres.h"
#include "core/DateText.h"
#include "feed/FeedStock.h"
#include "core/Installation.h"
#include "core/NewInstallation.h"
#include "core/Numbers.h"
#include "platform/db/SchemaLoader.h"
#include "platform/files/DatabaseFiles.h"
#include "platform/files/InstallFolder.h"
#include "platform/files/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlRecord>

namespace kovrel::companyyears {

using namespace dates;

namespace {

// Returns a reference, so setStepHook can assign through it; the hook itself is made on first use
// and then lives as long as the program.
std::function<void(int)>& stepHook()
{
    static std::function<void(int)> hook;
    return hook;
}

// Counts the steps of the current run. OpenCompanyYear sets it back to 0, so the numbers a hook
// sees depend on the path taken and not on earlier runs.
int g_step = 0;

// Marks a point where a run can be interrupted. Opening an existing year without carrying or
// adding rows passes 7 of them, 8 when the previous year is read as well, and making a new year
// passes 11. Adding, removing or moving a call shifts the numbers a hook receives.
void step()
{
    ++g_step;
    if (stepHook())
        stepHook()(g_step);
}

// The shared connection a run moves between files, and the password every file of ours opens with.
struct Files {
    Database& connection;
    const QString& password;
};

// A file that ends a run of ours half-made, with the journal SQLite may have left beside it.
void removeDatabaseFile(const QString& file)
{
    // The first tail is empty and stands for the database itself. A journal left behind could be
    // taken by SQLite as belonging to the next file made under this name. Files that do not exist
    // are passed over, because the result of the removal is not looked at.
    for (const char* tail : {"", "-journal", "-wal", "-shm"})
        QFile::remove(file + QString::fromLatin1(tail));
}

// Opens a file for a run and throws DbError when it cannot be opened or does not pass the check,
// so callers need no return value to test. It can write: the schema step may add tables, even to a
// previous year opened just for its figures.
void openChecked(Database& db, const QString& file, const QString& password)
{
    QString error;
    if (!db.open(file, password, &error))
        throw DbError((file + QStringLiteral(": ") + error).toStdString());
    // quick_check answers with the single word "ok" when it finds nothing, otherwise with a
    // description of the first problem, which goes into the message.
    const QString check = db.scalar(QStringLiteral("PRAGMA quick_check")).toString();
    if (check != QLatin1String("ok"))
        throw DbError((file + QStringLiteral(" is damaged: ") + check).toStdString());
    // A year made by an earlier version gets the tables added since.
    NewInstallation::addMissingSchema(db);
}

// The shared connection follows the run to the files it works on; unless the run ends with a
// company-year open, it goes back to the file that was open before. It never touches a file.
class ConnectionGuard {
public:
    // The path is copied now, because the connection's own path changes with each move. With no
    // file open the home stays empty and the destructor has nothing to go back to. The Files
    // object is held by reference and must outlive the guard.
    explicit ConnectionGuard(const Files& files)
        : m_files(files), m_home(files.connection.isOpen() ? files.connection.path() : QString())
    {}
    // Runs on every way out, exceptions included. A run that ended before its first move is still
    // on its home file, so the connection is not closed and opened again for nothing.
    ~ConnectionGuard()
    {
        if (m_keep || m_home.isEmpty())
            return;
        Database& c = m_files.connection;
        if (c.isOpen() && c.path() == m_home)
            return;
        c.close();
        // A plain open and not openChecked, whose DbError would end the program if it left a
        // destructor.
        c.open(m_home, m_files.password);
    }
    ConnectionGuard(const ConnectionGuard&) = delete;
    ConnectionGuard& operator=(const ConnectionGuard&) = delete;

    // Closes the current file first, so after a throw from openChecked the connection is no longer
    // on the file it came from; the destructor then brings it home.
    void moveTo(const QString& file)
    {
        Database& c = m_files.connection;
        c.close();
        openChecked(c, file, m_files.password);
    }
    // Called once the outcome is Opened or Created; without it the destructor would undo a
    // successful switch.
    void keep() { m_keep = true; }
    QString home() const { return m_home; }
    const Files& files() const { return m_files; }
    Database& connection() const { return m_files.connection; }

private:
    const Files& m_files;
    QString m_home;
    bool m_keep = false;
};

// The last act of a switch: the pointer names the file that is open now.
void pointAt(const QString& file)
{
    QString error;
    // Only the bare name is written, such as Y2024-2025C1.db, without its folder. A failed write
    // throws, so the run ends as Failed and the guard returns to the former file.
    if (!safeReplace(paths::openCompanyYearFile(), QFileInfo(file).fileName().toUtf8(), &error))
        throw DbError(error.toStdString());
}

// A NULL column, or one the record lacks, reads as empty text, so callers can trim and compare
// without testing for NULL first.
QString textOf(const QSqlRecord& r, const char* column)
{
    const QVariant v = r.value(QString::fromLatin1(column));
    return v.isNull() ? QString(QLatin1String("")) : v.toString();
}

// Whether the file's CompanySelected row is the company (and year, when given); read on the shared
// connection when the file is the one open, else through a connection of its own.
bool fileHolds(const Files& files, const QString& file, qint64 companyId, std::optional<int> firstYear)
{
    if (!QFileInfo(file).isFile())
        return false;
    // Takes the connection as a parameter so that the same test serves the shared connection and
    // the separate one. A file without the CompanySelected table holds no company.
    const auto holds = [&](Database& d) {
        if (!d.tableExists(QStringLiteral("CompanySelected")))
            return false;
        return firstYear
                   ? d.scalar(QStringLiteral("SELECT count(*) FROM CompanySelected WHERE CompanyId = ? AND "
                                             "AccountingYear = ?"),
                              {companyId, accountingYearText(*firstYear)})
                             .toInt() > 0
                   : d.scalar(QStringLiteral("SELECT count(*) FROM CompanySelected WHERE CompanyId = ?"), {companyId})
                             .toInt() > 0;
    };
    // A file that cannot be opened or queried counts as not holding the company, so the search
    // goes on instead of ending the run.
    try {
        Database& open = files.connection;
        if (open.isOpen() && QFileInfo(open.path()) == QFileInfo(file))
            return holds(open);
        Database peek(QStringLiteral("companyYearPeek"));
        return peek.open(file, files.password) && holds(peek);
    } catch (const DbError&) {
        return false;
    }
}

// Tells a company that has never had a year from one whose previous year's file is missing;
// createYear builds an empty first year just for the former.
bool companyHasAnyFile(const Files& files, qint64 companyId)
{
    // The id is anchored between C and .db, so for company 1 the name Y2024-2025C1.db matches and
    // Y2024-2025C12.db does not. The wildcard in the loop below narrows the list but cannot make
    // that distinction.
    const QRegularExpression pattern(QStringLiteral("^Y\\d{4}-\\d{4}C%1\\.db$").arg(companyId));
    for (const QString& name : QDir(installationFolder()).entryList({QStringLiteral("Y*.db")}, QDir::Files))
        if (pattern.match(name).hasMatch())
            return true;
    // The installed database has no company id in its name, so it has to be looked into; any year
    // of the company counts here.
    return fileHolds(files, paths::installedDatabase(), companyId, std::nullopt);
}

// The previous year's figures, worked out afresh from its journal and bill lines.
struct PrevAccount {
    // The whole record is kept because the connection has moved to another file by the time an
    // account has to be inserted there with its group, address and other columns.
    QSqlRecord row;
    qint64 code = 0;
    QString name;
    // Balance and side belong together: both are written as the opening, since the amount alone
    // does not tell which side it stands on.
    AccountBalance closing;
};
struct PrevItem {
    QSqlRecord row;
    // The number as text, for the note about added rows; the queries bind the value from the
    // record instead.
    QString number;
    QString name;
    double closing = 0;
};

// On the open connection: every account of the company outside the never-carried groups with its
// recomputed closing balance, and every feed item with its recomputed stock. Recomputing writes the
// closing columns, so the caller decides whether to keep them.
QList<PrevAccount> recomputeAccounts(Database& db, qint64 companyId)
{
    QList<PrevAccount> out;
    QSet<qint64> codes;
    for (const QSqlRecord& r :
         db.records(QStringLiteral("SELECT * FROM AccountMaster WHERE CompanyID = ? ORDER BY rowid"), {companyId})) {
        // Left out before the codes are collected, so these accounts are neither recomputed nor
        // matched nor added to another year.
        if (isNeverCarriedGroup(textOf(r, "Ac_Gr_Name")))
            continue;
        PrevAccount a;
        a.row = r;
        a.code = r.value(QStringLiteral("Ac_Code")).toLongLong();
        a.name = textOf(r, "Ac_Name").trimmed();
        codes.insert(a.code);
        out.append(a);
    }
    // One call works out all the collected codes together. Rows sharing a code get the same
    // figure, and a code missing from the answer gets a default AccountBalance.
    const QHash<qint64, AccountBalance> closing = UpdateClosingBalances(db, companyId, codes);
    for (PrevAccount& a : out)
        a.closing = closing.value(a.code);
    return out;
}

QList<PrevItem> recomputeItems(Database& db, qint64 companyId)
{
    QList<PrevItem> out;
    // A file without the feed table has no items to carry, which is not an error.
    if (!db.tableExists(QStringLiteral("KhadyaMaster")))
        return out;
    for (const QSqlRecord& r :
         db.records(QStringLiteral("SELECT * FROM KhadyaMaster WHERE CompanyID = ? ORDER BY rowid"), {companyId})) {
        PrevItem i;
        i.row = r;
        i.number = textOf(r, "KhadyaNo");
        i.name = textOf(r, "KhadyaName").trimmed();
        // Stock is worked out by item name, not by number. When no figure comes back, the item's
        // opening quantity stands as its closing: an item opened at 25 is carried on as 25.
        const auto stock = UpdateFeedClosingStock(db, i.name);
        i.closing = stock ? *stock : r.value(QStringLiteral("OpQty")).toDouble();
        out.append(i);
    }
    return out;
}

// A new year is a copy: each carried account and item is its own row, opening at the closing figure
// the copied journal and bill lines give; everything else starts at zero. Returns what was carried,
// for closeCarried once the copied journal and bill lines are gone.
struct Carried {
    QSet<qint64> accounts;
    QStringList items;
};

// Runs on the copy while it still holds the previous year's journal and bill lines. Without carry
// both lists stay empty, so the openings and closings are just zeroed and the returned Carried is
// empty.
Carried carryIntoNewFile(Database& db, qint64 companyId, bool carry)
{
    QList<PrevAccount> accounts;
    QList<PrevItem> items;
    if (carry) {
        // Must come before the updates below, which wipe the opening figures the recomputation
        // starts from.
        accounts = recomputeAccounts(db, companyId);
        items = recomputeItems(db, companyId);
    }
    // No WHERE clause: every row goes to zero, including the accounts of the never-carried groups,
    // which are not in the list and so get no opening back.
    db.exec(QStringLiteral("UPDATE AccountMaster SET Ac_Op_Bal = 0, Ac_Cl_Bal = 0"));
    if (db.tableExists(QStringLiteral("KhadyaMaster")))
        db.exec(QStringLiteral("UPDATE KhadyaMaster SET OpQty = 0, ClQty = 0"));
    Carried carried;
    for (const PrevAccount& a : accounts) {
        // Writes to the first row with this code. If two rows share a code, both passes set that
        // same row to the same figure and the second row stays at zero, so the balance is not
        // opened twice.
        db.exec(QStringLiteral("UPDATE AccountMaster SET Ac_Op_Bal = ?, Ac_Op_CrDr = ? WHERE rowid = ?"),
                {a.closing.balance, a.closing.side,
                 db.scalar(QStringLiteral("SELECT rowid FROM AccountMaster WHERE CompanyID = ? AND Ac_Code = ? "
                                          "ORDER BY rowid LIMIT 1"),
                           {companyId, a.code})});
        carried.accounts.insert(a.code);
    }
    for (const PrevItem& i : items) {
        // Name and number are bound as stored, since the trimmed name would miss a row saved with
        // blanks around it. IS is used because = never matches a NULL name.
        db.exec(
            QStringLiteral(
                "UPDATE KhadyaMaster SET OpQty = ? WHERE CompanyID = ? AND KhadyaNo = ? AND KhadyaName IS ?"),
            {i.closing, companyId, i.row.value(QStringLiteral("KhadyaNo")), i.row.value(QStringLiteral("KhadyaName"))});
        carried.items.append(i.name);
    }
    return carried;
}

// With the year's journal and bill lines emptied, the ledger works out each carried closing afresh:
// it equals the opening.
void closeCarried(Database& db, qint64 companyId, const Carried& carried)
{
    // Has to follow NewYearReset. An account carried in at 1500 has no entries left to add, so its
    // closing comes out as 1500 again.
    if (!carried.accounts.isEmpty())
        UpdateClosingBalances(db, companyId, carried.accounts);
    for (const QString& name : carried.items)
        UpdateFeedClosingStock(db, name);
}

// The row of this year that stands for a previous year's row: the same number and name, else the one
// row of that name (and, for accounts, group). None when there is no such row or several.
QVariant matchAccount(Database& db, qint64 companyId, const PrevAccount& a)
{
    // Number and name must both agree, because the same number can belong to another account in a
    // year that was edited on its own. If Cash was 12 last year and 12 is now Bank while Cash is
    // 15, this finds nothing and the search by name below finds 15.
    const QVariant same = db.scalar(QStringLiteral("SELECT rowid FROM AccountMaster WHERE CompanyID = ? AND "
                                                   "Ac_Code = ? AND trim(Ac_Name) = ? LIMIT 1"),
                                    {companyId, a.code, a.name});
    if (same.isValid() && !same.isNull())
        return same;
    // LIMIT 2 is enough to tell one row from several. Two accounts of the same name and group
    // leave it open which one is meant, so neither is taken.
    const QList<QSqlRecord> named =
        db.records(QStringLiteral("SELECT rowid FROM AccountMaster WHERE CompanyID = ? AND trim(Ac_Name) = ? AND "
                                  "trim(Ac_Gr_Name) = ? LIMIT 2"),
                   {companyId, a.name, textOf(a.row, "Ac_Gr_Name").trimmed()});
    return named.size() == 1 ? named.first().value(0) : QVariant();
}

// Works like matchAccount, but with the name alone in the second search, as no group is compared
// for items.
QVariant matchItem(Database& db, qint64 companyId, const PrevItem& i)
{
    const QVariant same = db.scalar(QStringLiteral("SELECT rowid FROM KhadyaMaster WHERE CompanyID = ? AND "
                                                   "KhadyaNo = ? AND trim(KhadyaName) = ? LIMIT 1"),
                                    {companyId, i.row.value(QStringLiteral("KhadyaNo")), i.name.trimmed()});
    if (same.isValid() && !same.isNull())
        return same;
    const QList<QSqlRecord> named = db.records(
        QStringLiteral("SELECT rowid FROM KhadyaMaster WHERE CompanyID = ? AND trim(KhadyaName) = ? LIMIT 2"),
        {companyId, i.name.trimmed()});
    return named.size() == 1 ? named.first().value(0) : QVariant();
}

// Into an existing year (the open connection): matched accounts and items take the previous closing
// as their opening and have their closing worked out again; missing ones are added when asked for.
// Accounts and items this year has of its own keep the openings typed for them.
void carryIntoExistingFile(Database& db, qint64 companyId, const QList<PrevAccount>& accounts,
                           const QList<PrevItem>& items, bool carry, bool addMissing, QList<AddedRow>& added)
{
    // Expects the caller's transaction around it, so that a failure halfway leaves no account with
    // a new opening and an old closing.
    for (const PrevAccount& a : accounts) {
        const QVariant row = matchAccount(db, companyId, a);
        if (row.isValid() && !row.isNull()) {
            if (!carry)
                continue;
            db.exec(QStringLiteral("UPDATE AccountMaster SET Ac_Op_Bal = ?, Ac_Op_CrDr = ? WHERE rowid = ?"),
                    {a.closing.balance, a.closing.side, row});
            // The code is read back from the matched row and not taken from the previous year,
            // because a match by name can carry a different number. The opening has to be written
            // first, as the closing is worked out from it.
            UpdateAccountClosingBalance(
                db, db.scalar(QStringLiteral("SELECT Ac_Code FROM AccountMaster WHERE rowid = ?"), {row}).toLongLong());
        } else if (addMissing) {
            // The old number may be taken in this year, so a new one is drawn for each row. Each
            // insert is seen by the next call: with 40 as the largest code, two added accounts get
            // 41 and 42.
            const qint64 code = GenerateNewNo(db);
            // Opening and closing are the same figure, as nothing in this year has been booked
            // under the new number yet. The figure is the previous closing, whether or not
            // balances are carried for the matched accounts.
            db.exec(QStringLiteral(
                        "INSERT INTO AccountMaster (CompanyID, Ac_Code, Ac_Name, Ac_Gr_Code, Ac_Gr_Name, "
                        "Ac_Op_Bal, Ac_Cl_Bal, Ac_Op_CrDr, Ac_Cl_CrDr, Ac_Gr_Base_Group, Ac_Gr_Statement, "
                        "Ac_Gr_Location, Ac_Address, Ac_City, Ac_Mobile, Ac_VatTinNo, Ac_CstTinNo, "
                        "Ac_FoodRegNo, CustType) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {companyId, code, a.name, a.row.value(QStringLiteral("Ac_Gr_Code")),
                     a.row.value(QStringLiteral("Ac_Gr_Name")), a.closing.balance, a.closing.balance, a.closing.side,
                     a.closing.side, a.row.value(QStringLiteral("Ac_Gr_Base_Group")),
                     a.row.value(QStringLiteral("Ac_Gr_Statement")), a.row.value(QStringLiteral("Ac_Gr_Location")),
                     a.row.value(QStringLiteral("Ac_Address")), a.row.value(QStringLiteral("Ac_City")),
                     a.row.value(QStringLiteral("Ac_Mobile")), a.row.value(QStringLiteral("Ac_VatTinNo")),
                     a.row.value(QStringLiteral("Ac_CstTinNo")), a.row.value(QStringLiteral("Ac_FoodRegNo")),
                     a.row.value(QStringLiteral("CustType"))});
            // Keeps the old and the new number together, so the user can be told under which
            // number the account now stands.
            added.append({false, a.name, QString::number(a.code), code});
        }
    }
    if (!db.tableExists(QStringLiteral("KhadyaMaster")))
        return;
    for (const PrevItem& i : items) {
        const QVariant row = matchItem(db, companyId, i);
        if (row.isValid() && !row.isNull()) {
            if (!carry)
                continue;
            db.exec(QStringLiteral("UPDATE KhadyaMaster SET OpQty = ? WHERE rowid = ?"), {i.closing, row});
            // The stock is looked up by name, and the match ignored blanks around it, so the name
            // is read back exactly as this year's row stores it.
            UpdateFeedClosingStock(
                db, db.scalar(QStringLiteral("SELECT KhadyaName FROM KhadyaMaster WHERE rowid = ?"), {row}).toString());
        } else if (addMissing) {
            const qint64 number = GenerateNewKhadyaNo(db);
            // The stock the previous year closed with is this year's opening, and its closing until
            // this year's bills are counted.
            db.exec(
                QStringLiteral("INSERT INTO KhadyaMaster (CompanyID, KhadyaNo, KhadyaName, PurchaseRate, SalesRate, "
                               "OpQty, ClQty) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                {companyId, number, i.name, i.row.value(QStringLiteral("PurchaseRate")).toDouble(),
                 i.row.value(QStringLiteral("SalesRate")).toDouble(), i.closing, i.closing});
            added.append({true, i.name, i.number, number});
        }
    }
}

// The carry question comes up only when balances are to be carried and there is a year to carry from.
Result askCarry()
{
    Result r;
    r.outcome = Outcome::Ask;
    r.question = Question::Carry;
    return r;
}

// Order matters here: settle the question, read the previous year, move to the target, commit the
// changes there, then update the directory and the pointer. Until the first move the shared
// connection stays on the file that was open.
Result openExisting(ConnectionGuard& guard, qint64 companyId, int firstYear, const Options& options,
                    const Answers& answers, const QList<CompanyRow>& carried, const QString& target)
{
    const Files& files = guard.files();
    // The previous year is looked for only when an option needs it. Without it there is nothing to
    // carry or add, and the run becomes a plain switch.
    const QString previous = (options.prevBal || options.accItem)
                                 ? findFile(files.connection, files.password, companyId, firstYear - 1)
                                 : QString();
    if (!previous.isEmpty() && options.prevBal && !answers.carry)
        return askCarry();
    // The answer is read only if there is a previous year and prevBal is set, and in that case an
    // unanswered question has already returned above.
    const bool carry = !previous.isEmpty() && options.prevBal && *answers.carry;
    const bool addMissing = !previous.isEmpty() && options.accItem;
    step();

    QList<PrevAccount> accounts;
    QList<PrevItem> items;
    // Added rows need a closing figure too, so the previous year is read even when the user
    // declined to carry balances.
    if (carry || addMissing) {
        guard.moveTo(previous);
        Database& prev = guard.connection();
        // The previous year is only read: its recomputed closing figures are not kept.
        Transaction readOnly(prev);
        // Both lists are plain copies in memory, which lets them outlive the move to the target
        // file. The transaction is left without a commit.
        accounts = recomputeAccounts(prev, companyId);
        items = recomputeItems(prev, companyId);
        step();
    }

    guard.moveTo(target);
    step();
    Database& db = guard.connection();
    Result result;
    result.outcome = Outcome::Opened;
    result.file = target;
    {
        // The refreshed company records and the carried rows are committed as one, so the target
        // has both or neither.
        Transaction t(db);
        RefreshCompanyRecords(db, carried, companyId, firstYear);
        step();
        if (carry || addMissing)
            carryIntoExistingFile(db, companyId, accounts, items, carry, addMissing, result.added);
        step();
        t.commit();
    }
    step();
    // The year is added only if the directory opens; otherwise the switch goes on without that
    // entry.
    CompanyDirectory directory;
    if (directory.open(db, files.password))
        directory.AddDirectoryYear(companyId, firstYear);
    directory.close();
    step();
    // From here on the next start opens the target. A throw earlier in this method leaves the
    // pointer on the former file, even though changes in the target may already be committed.
    pointAt(target);
    return result;
}

// A company's first year, when it has no year at all: the shipped schema and delivered rows.
void buildFirstYear(const QString& temp, const CompanyRow& company, const QString& password)
{
    // Uses a connection of its own and closes it at the end, so createYear can open the finished
    // file on the shared one.
    Database fresh(QStringLiteral("newCompanyYear"));
    QString error;
    if (!fresh.create(temp, password, &error))
        throw DbError(error.toStdString());
    createSchema(fresh, QString::fromLatin1(NewInstallation::kSchemaFolder),
                 QString::fromLatin1(NewInstallation::kDeliveredFolder), NewInstallation::kSchemaVersion);
    // The same company row goes into both tables. Its dates and accounting year may belong to
    // another year; createYear overwrites those in CompanySelected afterwards.
    Transaction t(fresh);
    insertCompanyRow(fresh, QStringLiteral("CompanyMaster"), company);
    insertCompanyRow(fresh, QStringLiteral("CompanySelected"), company);
    t.commit();
    fresh.close();
}

Result refused(const QString& message, const QString& file)
{
    Result r;
    r.outcome = Outcome::Refused;
    r.message = message;
    r.file = file;
    return r;
}

// Builds the year under a temporary name and renames it when complete, so a file under the year's
// proper name is a finished one. Nothing is written before the refusals and the carry question are
// dealt with.
Result createYear(ConnectionGuard& guard, qint64 companyId, int firstYear, const Options& options,
                  const Answers& answers, const QList<CompanyRow>& carried)
{
    const Files& files = guard.files();
    const QString previous = findFile(files.connection, files.password, companyId, firstYear - 1);
    std::optional<CompanyRow> company;
    if (previous.isEmpty()) {
        // Refuses to start over with an empty year when the company has files but not the one
        // needed. With only Y2022-2023C1.db present, asking for 2024 looks for 2023, finds no file
        // and is refused, since a blank year would lose the balances without a word.
        if (companyHasAnyFile(files, companyId))
            return refused(
                QStringLiteral("The file of the year %1 (%2) is missing, so the year %3 cannot be made from it.")
                    .arg(accountingYearText(firstYear - 1), fileName(companyId, firstYear - 1),
                         accountingYearText(firstYear)),
                guard.home());
        CompanyDirectory directory;
        QString error;
        if (!directory.open(files.connection, files.password, &error))
            throw DbError(error.toStdString());
        // Being set also serves as the switch further down: with a company row the file is built
        // from the schema, without one it is copied from the previous year.
        company = directory.firstRowOf(companyId);
        directory.close();
        if (!company)
            return refused(QStringLiteral("The company %1 is not in the company list.").arg(companyId), guard.home());
    }
    if (!previous.isEmpty() && options.prevBal && !answers.carry)
        return askCarry();
    const bool carry = !previous.isEmpty() && options.prevBal && *answers.carry;

    const QString target = installPath(fileName(companyId, firstYear));
    // In the same folder as the target, so the rename needs no copying between drives. The ending
    // also keeps a half-made file out of findFile and companyHasAnyFile, which look for names
    // ending in .db.
    const QString temp = target + QStringLiteral(".new");
    // A run cut off by a crash can leave this file behind, and VACUUM INTO fails if its target
    // already exists with content.
    removeDatabaseFile(temp);
    try {
        step();
        if (company) {
            buildFirstYear(temp, *company, files.password);
        } else {
            // A consistent copy of the previous year, whether or not it is the file open now.
            Database source(QStringLiteral("previousCompanyYear"));
            // A separate connection reads the source, so the shared one can stay on its file while
            // the copy is made.
            openChecked(source, previous, files.password);
            source.exec(QStringLiteral("VACUUM INTO ?"), {temp});
            source.close();
        }
        step();
        guard.moveTo(temp);
        Database& db = guard.connection();
        {
            Transaction t(db);
            // The copy still carries the previous year's dates, and a first year carries those of
            // the directory row. findFile recognises the installed database by this accounting
            // year, so the row must name the right one.
            db.exec(QStringLiteral("UPDATE CompanySelected SET FromDate = ?, ToDate = ?, AccountingYear = ?"),
                    {yearFrom(firstYear), yearTo(firstYear), accountingYearText(firstYear)});
            step();
            RefreshCompanyRecords(db, carried, companyId, firstYear);
            step();
            // These three calls depend on their order. Say an account opened at 1000 and its
            // entries add 500: carrying reads the entries and sets the opening to 1500, the reset
            // deletes them, and closing then gives 1500. Closing before the reset would count the
            // 500 again and give 2000; resetting before the carry would lose it.
            const Carried carriedRows = carryIntoNewFile(db, companyId, carry);
            step();
            NewYearReset(db);
            closeCarried(db, companyId, carriedRows);
            step();
            t.commit();
        }
        step();
        // The file must be closed before the rename: SQLite has to be done with its journal, and
        // Windows does not rename a database that is held open.
        db.close();
        QString why;
        if (!renameDatabaseIntoPlace(temp, target, &why))
            throw DbError(
                QStringLiteral("The new year's file cannot be put in place at %1: %2").arg(target, why).toStdString());
    } catch (const std::exception&) {
        // Closed first so that the file can be deleted. The rethrown exception becomes
        // Outcome::Failed in OpenCompanyYear. Anything that is not a std::exception passes by and
        // leaves the file for the removal at the start of the next attempt.
        guard.connection().close();
        removeDatabaseFile(temp);
        throw;
    }
    step();
    // Outside the try block, because the year is complete by now and must not be removed. If
    // something fails from here on, the pointer keeps the former file, and a later run finds this
    // one through findFile and takes the openExisting path.
    guard.moveTo(target);
    step();
    CompanyDirectory directory;
    if (directory.open(guard.connection(), files.password))
        directory.AddDirectoryYear(companyId, firstYear);
    directory.close();
    step();
    pointAt(target);
    Result result;
    result.outcome = Outcome::Created;
    result.file = target;
    return result;
}

} // namespace

std::optional<int> parseFirstYear(const QString& typed)
{
    const QString t = typed.trimmed();
    if (t.size() != 4)
        return std::nullopt;
    // Compares with the ASCII digits only, so signs, inner blanks and digits of other scripts are
    // turned away before the conversion.
    for (const QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    const int year = t.toInt();
    int parsed = 0;
    // The year must also survive being written as an accounting year and read back, so no year is
    // accepted whose file name or CompanySelected row could not be understood later.
    if (year <= 1990 || year > 2099 || !parseAccountingYear(accountingYearText(year), &parsed) || parsed != year)
        return std::nullopt;
    return year;
}

// For company 1 and 2024 this gives Y2024-2025C1.db. companyHasAnyFile matches the same shape, so
// the two must be changed together.
QString fileName(qint64 companyId, int firstYear)
{
    return QStringLiteral("Y%1C%2.db").arg(accountingYearText(firstYear)).arg(companyId);
}

QString findFile(Database& connection, const QString& password, qint64 companyId, int firstYear)
{
    const QString named = installPath(fileName(companyId, firstYear));
    // A file with the year's own name is taken on its name alone; its content is not looked at
    // here.
    if (QFileInfo(named).isFile())
        return named;
    // A new installation's first file keeps its name when other years are made.
    const QString first = paths::installedDatabase();
    // The installed database's name says nothing about company or year, so its CompanySelected row
    // has to show both.
    return fileHolds({connection, password}, first, companyId, firstYear) ? first : QString();
}

bool isNeverCarriedGroup(const QString& groupName)
{
    static const QStringList groups = {QStringLiteral("Purchase"),        QStringLiteral("Sales"),
                                       QStringLiteral("Indirect Income"), QStringLiteral("Indirect Expenses"),
                                       QStringLiteral("Trading Incomes"), QStringLiteral("Trading Expenses")};
    // Compares without the blanks around the name, but with upper and lower case as written.
    return groups.contains(groupName.trimmed());
}

// AccountMaster and KhadyaMaster are not listed, because a new year keeps their rows and resets
// the figures in them. AccountsMaster, one letter longer, is a different table and is emptied.
// Leaving a table out means its rows go along into each new year.
const QStringList& resetTables()
{
    // The serial-port settings (PortTable) and the receipt preview rows (MRView) stay: nothing but the
    // migration tool could fill them again.
    static const QStringList tables = {
        "AavakMaster",
        "AccountsMasterOld",
        "AdvanceReceipt",
        "BankRTGSMaster",
        "BonusPayments",
        "BonusPaymentsConditional",
        "DailyExpenses",
        "DailyExpensesMaster",
        "DudhBillNaveTable",
        "DudhBillTable",
        "InwardDetails",
        "InwardMaster",
        "JavakMaster",
        "MilkCollections",
        "MilkCollectionsDetails",
        "MilkCollectionsOld",
        "MilkPayments",
        "MilkPaymentsDetails",
        "MilkPaymentsOld",
        "MilkSales",
        "OtherPaymentReceipt",
        "OutwardDetails",
        "OutwardMaster",
        "PackSalesBooking",
        "TransactionsDetails",
        "TransactionsMaster",
        "TransactionsMasterOld",
        "UchalMaster",
        "AccountsMaster",
        "CustomersMaster",
        "ExpensesMaster",
        "FatSnfRateEnglishBuff",
        "FatSnfRateEnglishCow",
        "InstallmentTable",
        "NarrationMaster",
        "NewFatSnfRates",
        "OverRateBuff",
        "OverRateCow",
        "OverRates",
        "PartyPackSaleRate",
        "VendorMaster",
        "AccountReport",
        "AdvanceTemp",
        "BalanceSheetReport",
        "CustomerRemainingPayment",
        "DayBookReport",
        "DudhBillCollectionDetails",
        "DudhBillNaveTableTemp",
        "FatSnfRateEnglishCowTemp",
        "InwardDetailsTemp",
        "KapatDetails",
        "KapatSummary",
        "KhadyaStockReport",
        "LedgersMaster",
        "MembersListReport",
        "MembersPersonalSettingTemp",
        "MilkCollectionsDetailsTemp",
        "MilkCollectionsME",
        "MilkCollectionsTemp",
        "MilkPaymentsDetailsTemp",
        "MilkPaymentsRegister",
        "MilkPaymentsTemp",
        "MilkPurchaseAnalysis",
        "MilkReceipt",
        "MilkSalesReceipt",
        "MilkSalesTemp",
        "OutwardDetailsTemp",
        "ReportDataTable",
        "ReportDates",
        "SankalanReport",
        "ShortMemberList",
        "TradingReport",
        "TransactionsDetailsTemp",
        "TransactionsMasterTemp",
        "VadhTootReport",
        "VendorRemainingPayment",
        "BillPaymentDetails",
        "BillPaymentTemp",
        "BillReceiptDetails",
        "BillReceiptTemp",
        "BonusPaymentsOld",
        "BonusPaymentsTempOld",
        "BrandsMaster",
        "CategoryMaster",
        "ChequeIssueRegister",
        "CostCenterMaster",
        "CreditorsMaster",
        "DebitCreditNoteRegister",
        "DebtorsMaster",
        "EssentialAccounts",
        "InOutBalance",
        "InwardDailyReport",
        "InwardsMaster",
        "InwardsTemp",
        "LedgerDetails",
        "LocationsMaster",
        "LogInOutTracks",
        "ManufacturersMaster",
        "MemosMaster",
        "MilkPaymentsDetailsOld",
        "MonthlyMaster",
        "OutstandingRP",
        "OutwardDailyReport",
        "OutwardsMaster",
        "OutwardsTemp",
        "PackingTypesMaster",
        "PackSalesBookingTemp",
        "PartyWisePackRate",
        "PurchaseDailyReport",
        "PurchaseMaster",
        "PurchaseOrder",
        "PurchaseOrderReport",
        "PurchaseOrderTemp",
        "PurchaseReturnReport",
        "RateList",
        "RouteBalance",
        "RouteMaster",
        "RPBills",
        "SaleDailyReport",
        "SalesBillData",
        "SalesMaster",
        "SalesReturnReport",
        "SalesStatusReport",
        "StatsPSDailyReport",
        "StockReport",
        "TransactionsDetailsOld",
        "TransactionsMasterEntpStru",
        "TransportCharges",
        "TransportChargesTemp",
        "TransTemp",
        "UchalLedgersReport",
        "UnitsMaster",
        "UsersMaster",
    };
    return tables;
}

void NewYearReset(Database& db)
{
    // The deletions and the litres belong together: closing litres worked out before the
    // collections are gone would still count last year's milk.
    Transaction t(db);
    // Table names come from the list above, never from outside.
    for (const QString& table : resetTables())
        if (db.tableExists(table))
            db.exec(QStringLiteral("DELETE FROM \"%1\"").arg(table));
    // The members stay and their pourings go: each one's closing litres come back to his opening litres.
    if (collection::keepsClosingLitres(db))
        collection::recomputeAllClosingLitres(db);
    t.commit();
}

qint64 GenerateNewNo(Database& db)
{
    // Takes the largest code over all companies in the file, so a new number does not clash with
    // another company's account. Numbers freed below the largest are not used again.
    return db.scalar(QStringLiteral("SELECT coalesce(max(Ac_Code), 0) + 1 FROM AccountMaster")).toLongLong();
}

qint64 GenerateNewKhadyaNo(Database& db)
{
    // Compared as numbers, because as text 9 would rank above 10 and the next number would be 10 a
    // second time; with the cast, 10 is the largest and 11 follows.
    return numbers::nextCode(db.scalar(QStringLiteral("SELECT max(CAST(KhadyaNo AS INTEGER)) FROM KhadyaMaster")),
                             "item");
}

MessageText addedRowNote(const AddedRow& row)
{
    // Chosen once and put into the sentence at four places, so both kinds of row share the same
    // wording.
    const QString kind = row.item ? QStringLiteral("KaV") : QStringLiteral("AkaOMT");
    return MessageText()
        .legacy(QStringLiteral("navaIna ") + kind + QStringLiteral(" \u2014 ") + kind +
                QStringLiteral(" naava \u00C4'") + row.name + QStringLiteral("'  jaUnaa ") + kind +
                QStringLiteral(" naMbar \u00C4'"))
        .plain(row.oldNumber)
        .legacy(QStringLiteral("'  navaIna ") + kind + QStringLiteral(" naMbar \u00C4'"))
        .plain(QString::number(row.newNumber))
        .legacy(QStringLiteral("'"));
}

// The caller repeats the call with one more answer each time. Making a new year with prevBal set
// can take three calls: the first asks MakeYear, the second asks Carry, the third does the work.
// Earlier answers have to be passed again, as nothing is remembered between calls.
Result OpenCompanyYear(Database& connection, const QString& password, qint64 companyId, int firstYear,
                       const Options& options, const Answers& answers)
{
    g_step = 0;
    // Turning the number back into text lets parseFirstYear apply the same range as for typed
    // years: 1990 and 2100 are both refused.
    if (companyId <= 0 || !parseFirstYear(QString::number(firstYear)))
        return refused(QStringLiteral("No company or no valid year is chosen."), connection.path());
    const Files files{connection, password};
    Result result;
    {
        // The inner block ends the guard's life before the file of the result is read below. The
        // catch lies inside it, so after a failure the guard still puts the connection back.
        ConnectionGuard guard(files);
        try {
            step();
            // Must come before the guard's first move, while the connection is still on the file
            // these rows are taken from.
            const QList<CompanyRow> carried = CopyCompanyToScratch(connection);
            const QString target = findFile(connection, password, companyId, firstYear);
            if (!target.isEmpty()) {
                result = openExisting(guard, companyId, firstYear, options, answers, carried, target);
            } else if (!answers.makeYear) {
                result.outcome = Outcome::Ask;
                result.question = Question::MakeYear;
            } else if (!*answers.makeYear) {
                result.outcome = Outcome::Declined;
                result.file = guard.home();
            } else {
                result = createYear(guard, companyId, firstYear, options, answers, carried);
            }
        } catch (const std::exception& e) {
            result = Result();
            result.outcome = Outcome::Failed;
            result.message = QString::fromUtf8(e.what());
        }
        // With any other outcome the guard goes back to the file it started from.
        if (result.outcome == Outcome::Opened || result.outcome == Outcome::Created)
            guard.keep();
    }
    // Read after the guard has finished, so it names the file that is really open. Declined and
    // Refused have already set their file.
    if (result.outcome == Outcome::Failed || result.outcome == Outcome::Ask)
        result.file = connection.path();
    return result;
}

void setStepHook(std::function<void(int step)> hook)
{
    // The hook stays in place for later runs until it is replaced; an empty function turns it off.
    stepHook() = std::move(hook);
}

} // namespace kovrel::companyyears
