/*
 * Maps receipt codes to report files, offers and stores the fixed report names, and fills the
 * MilkReceipt table that receipt reports are built from. A code becomes an index into kTypes,
 * which gives the preview or the collection layout. MilkReceipt is a shared scratch table:
 * preparePreview or storeReceipt replaces its contents first, then receiptData turns whatever it
 * holds into report rows. The two apply functions check a name against the report catalogue before
 * they write it to AutoSettings.
 */
#include "settings/ReceiptLayouts.h"

#include "core/DateText.h"
#include "core/Numbers.h"
#include "platform/reportdata/ReportCatalog.h"

#include <QRegularExpression>
#include <QSqlRecord>

namespace kovrel::receipts {

namespace {

// A code's position in receiptCodes is its index in kTypes, so the two must keep the same order
// and length. "Tašp 6" is index 5: it previews with MilkReceiptZorveni.rpt but collects with the
// Epson LX 300 layout.
struct ReceiptType {
    const char* preview;
    const char* collection;
};

// By receipt code, "Tašp 1" first.
constexpr ReceiptType kTypes[] = {
    {"MilkReceipt1.rpt", "MilkReceipt1.rpt"},
    {"MilkReceipt2.rpt", "MilkReceipt2.rpt"},
    {"MilkReceiptTovan.rpt", "MilkReceiptTovan.rpt"},
    {"MilkReceiptPlomir.rpt", "MilkReceiptPlomir.rpt"},
    {"MilkReceiptZelk.rpt", "MilkReceiptZelk.rpt"},
    {"MilkReceiptZorveni.rpt", "MilkReceiptZorveni Epson LX 300.rpt"},
    {"MilkReceiptVostin With Time.rpt", "MilkReceiptVostin With Time.rpt"},
    {"MilkReceiptVostin Minimised With Time.rpt", "MilkReceiptVostin Minimised With Time XP.rpt"},
};

// Gives -1 for an unknown code, which callers must test before indexing kTypes. Outer blanks are
// ignored, but case counts.
int typeIndex(const QString& code)
{
    return static_cast<int>(receiptCodes().indexOf(code.trimmed()));
}

// The wildcard expression is anchored, so the whole name has to fit: "*MilkReceipt*.rpt" takes
// "MilkReceipt1.rpt" but not "MilkReceipt1.rpt.bak".
QStringList offered(const QString& pattern)
{
    const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(pattern),
                                QRegularExpression::CaseInsensitiveOption);
    QStringList names;
    for (const ReportEntry& e : ReportCatalog::builtIn().entries())
        if (re.match(e.name).hasMatch())
            names.append(e.name);
    names.sort(Qt::CaseInsensitive);
    return names;
}

// Shared by the receipt and bill variants. The column goes into the SQL text because a column name
// cannot be bound; both callers pass a literal. stored is written after the commit, so a refused
// name or a database error leaves the caller's copy as it was.
bool applyFixedFile(Database& db, int companyId, const QString& text, const QStringList& list, const char* column,
                    QString* stored, QString* message)
{
    QString name;
    if (!acceptFixedFile(text, list, &name, message))
        return false;
    try {
        Transaction t(db);
        db.exec(QStringLiteral("UPDATE AutoSettings SET %1 = ? WHERE CompanyId = ?").arg(QLatin1String(column)),
                {name, companyId});
        t.commit();
    } catch (const DbError& e) {
        if (message)
            *message = QString::fromUtf8(e.what());
        return false;
    }
    if (stored)
        *stored = name;
    return true;
}

// NULL or text that is not a number converts to 0, so it is formatted as a zero amount.
QString number(const QVariant& v, int decimals)
{
    return numbers::format(v.toDouble(), decimals);
}

} // namespace

// Built once and kept for the life of the program, so the returned reference stays valid. Code n
// sits at index n - 1.
const QStringList& receiptCodes()
{
    static const QStringList codes = [] {
        QStringList list;
        for (int i = 1; i <= 8; ++i)
            list.append(QStringLiteral("Ta\u0161p %1").arg(i));
        return list;
    }();
    return codes;
}

// Key 3 gives at(2), "Tašp 3". The range test keeps at() within the list.
QString codeForKey(int digit)
{
    return digit >= 1 && digit <= 8 ? receiptCodes().at(digit - 1) : QString();
}

QString previewReportFor(const QString& code)
{
    const int i = typeIndex(code);
    return i < 0 ? QString() : QString::fromLatin1(kTypes[i].preview);
}

QString collectionReportFor(const QString& code)
{
    const int i = typeIndex(code);
    return i < 0 ? QString() : QString::fromLatin1(kTypes[i].collection);
}

const QStringList& paymentDurations()
{
    static const QStringList words = {QStringLiteral("1 idvasa"), QStringLiteral("7 idvasa"),
                                      QStringLiteral("10 idvasa"), QStringLiteral("15 idvasa"),
                                      QStringLiteral("1 maihnaa")};
    return words;
}

QStringList offeredReceiptFiles()
{
    return offered(QStringLiteral("*MilkReceipt*.rpt"));
}

QStringList offeredBillFiles()
{
    return offered(QStringLiteral("*Bill*.rpt"));
}

// Blank text succeeds with an empty name, which clears the fixed file. Otherwise the trimmed text
// must have no path characters and equal an offered name exactly, case included. name is left
// untouched on refusal.
bool acceptFixedFile(const QString& text, const QStringList& offeredNames, QString* name, QString* message)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        *name = QString();
        return true;
    }
    const bool bare = !trimmed.contains(QLatin1Char('/')) && !trimmed.contains(QLatin1Char('\\')) &&
                      !trimmed.contains(QLatin1Char(':')) && trimmed != QLatin1String("..");
    if (!bare || !offeredNames.contains(trimmed)) {
        if (message)
            *message = QStringLiteral("\"%1\" is not one of the report files offered.").arg(trimmed);
        return false;
    }
    *name = trimmed;
    return true;
}

bool applyFixedReceiptFile(Database& db, int companyId, const QString& text, QString* stored, QString* message)
{
    return applyFixedFile(db, companyId, text, offeredReceiptFiles(), "FixedReceiptFile", stored, message);
}

bool applyFixedBillFile(Database& db, int companyId, const QString& text, QString* stored, QString* message)
{
    return applyFixedFile(db, companyId, text, offeredBillFiles(), "FixedBillFile", stored, message);
}

// The table is emptied first because receiptData reads every row and would print leftovers as
// well. The values are bound by position: shift goes to CollectionTime, while time goes to
// ActualCollectionTime.
void storeReceipt(Database& db, const ReceiptPouring& p)
{
    db.execute(QStringLiteral("DELETE FROM MilkReceipt"));
    db.execute(QStringLiteral("INSERT INTO MilkReceipt (CompanyId, CollectionDate, CollectionTime, CollectionNo, "
                              "MemberNo, MemberName, Animal, Liters, Fat, Rate, Amount, ActualCollectionTime, City) "
                              "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)"),
               {p.companyId, p.date, p.shift, p.number, p.memberNo, p.memberName, p.animal, p.liters, p.fat, p.rate,
                p.amount, p.time, p.city});
}

void dropScratchReceipts(Database& db)
{
    db.execute(QStringLiteral("DELETE FROM MilkReceipt WHERE CompanyId = 0"));
}

// Rows come in insertion order with no company filter. The r.value indexes follow the SELECT list,
// so a column added in the middle shifts the ones after it. Fat gets one decimal; liters, rate and
// amount get two. An empty table gives a report with no rows.
ReportData receiptData(Database& db, const QString& societyName)
{
    ReportData data;
    data.setParameter(ReportData::SocietyName, societyName);
    QList<QVariantMap> rows;
    for (const QSqlRecord& r : db.records(QStringLiteral(
             "SELECT CollectionDate, CollectionTime, CollectionNo, MemberNo, MemberName, Animal, Liters, Fat, "
             "Rate, Amount, ActualCollectionTime, City FROM MilkReceipt ORDER BY rowid"))) {
        QVariantMap row;
        row.insert(QStringLiteral("date"), dates::dateText(dates::fromIsoDate(r.value(0).toString())));
        row.insert(QStringLiteral("shift"), r.value(1).toString());
        row.insert(QStringLiteral("collectionNo"), r.value(2).toString());
        row.insert(QStringLiteral("memberNo"), r.value(3).toString());
        row.insert(QStringLiteral("memberName"), r.value(4).toString());
        row.insert(QStringLiteral("animal"), r.value(5).toString());
        row.insert(QStringLiteral("liters"), number(r.value(6), 2));
        row.insert(QStringLiteral("fat"), number(r.value(7), 1));
        row.insert(QStringLiteral("rate"), number(r.value(8), 2));
        row.insert(QStringLiteral("amount"), number(r.value(9), 2));
        row.insert(QStringLiteral("time"), r.value(10).toString());
        row.insert(QStringLiteral("city"), r.value(11).toString());
        rows.append(row);
    }
    data.setRows(ReportData::DefaultRows, rows);
    return data;
}

// An unknown code returns before the transaction and leaves message alone, so the caller can tell
// it from a database error. The table changes are committed together, and report is set only after
// that.
bool preparePreview(Database& db, int companyId, const QString& code, QString* report, QString* message)
{
    const QString name = previewReportFor(code);
    if (name.isEmpty())
        return false;
    try {
        Transaction t(db);
        db.exec(QStringLiteral("DELETE FROM MilkReceipt"));
        // SELECT * matches by position, so MRView must have the columns of MilkReceipt in the same
        // order.
        db.exec(QStringLiteral("INSERT INTO MilkReceipt SELECT * FROM MRView"));
        db.exec(QStringLiteral("UPDATE MilkReceipt SET CompanyId = ?"), {companyId});
        db.exec(QStringLiteral("DELETE FROM MilkReceipt WHERE CompanyId = 0"));
        t.commit();
    } catch (const DbError& e) {
        if (message)
            *message = QString::fromUtf8(e.what());
        return false;
    }
    if (report)
        *report = name;
    return true;
}

} // namespace kovrel::receipts
