#include "settings/CompanySettings.h"

#include "core/Numbers.h"

#include <QSqlRecord>

namespace kovrel {

namespace settingwords {

const QStringList& yesNo()
{
    static const QStringList w = {Yes, No};
    return w;
}
const QStringList& printStatuses()
{
    static const QStringList w = {PrintNone, PrintScreen, PrintPrinter};
    return w;
}
const QStringList& salePrintStatuses()
{
    static const QStringList w = {SaleSave, SaleSaveShow, SaleSavePrint};
    return w;
}
const QStringList& decimalPayments()
{
    static const QStringList w = {QStringLiteral("AddThev"), QStringLiteral("Payable"), QStringLiteral("PayIt"),
                                  QStringLiteral("Discount")};
    return w;
}
const QStringList& fatRateTypes()
{
    static const QStringList w = {FatOnly, FatAndSnf};
    return w;
}
const QStringList& lactoScanners()
{
    static const QStringList w = {QStringLiteral("LACTOSURE"), QStringLiteral("MILKOTRONIC"), ScannerNone};
    return w;
}
const QStringList& portNumbers()
{
    static const QStringList w = [] {
        QStringList l;
        for (int i = 1; i <= 10; ++i)
            l.append(QString::number(i));
        return l;
    }();
    return w;
}
const QStringList& portSettings()
{
    static const QStringList w = {QStringLiteral("2400,n,8,1"), QStringLiteral("4800,n,8,1"),
                                  QStringLiteral("9600,n,8,1")};
    return w;
}

} // namespace settingwords

namespace CompanySettings {

namespace {

QString text(const QSqlRecord& r, const char* column)
{
    return r.value(QString::fromLatin1(column)).toString();
}

QString formatted(const QSqlRecord& r, const char* column, int decimals)
{
    return numbers::format(r.value(QString::fromLatin1(column)).toDouble(), decimals);
}

QString orDefault(const QString& value, const QString& fallback)
{
    return value.isEmpty() ? fallback : value;
}

std::optional<bool> tickFor(const QString& word, const QString& ticked, const QString& unticked)
{
    if (word == ticked)
        return true;
    if (word == unticked)
        return false;
    return std::nullopt;
}

// The words the save writes for a tick.
QString word(const std::optional<bool>& tick, const QString& ticked, const QString& unticked)
{
    return tick.value_or(false) ? ticked : unticked;
}

} // namespace

std::optional<CompanySettingsFields> load(Database& db, int companyId)
{
    const auto row = db.record(QStringLiteral("SELECT * FROM AutoSettings WHERE CompanyId = ?"), {companyId});
    if (!row)
        return std::nullopt;
    const QSqlRecord& r = *row;
    using namespace settingwords;

    CompanySettingsFields f;
    f.AutoFat = text(r, "AutoFat");
    f.AutoLiters = text(r, "AutoLiters");
    f.PrintStatus = text(r, "PrintStatus");
    f.ReceiptType = text(r, "ReceiptType");
    f.PaymentDuration = text(r, "PaymentDuration");
    f.MSRPrintStatus = text(r, "MSRPrintStatus");
    f.CanLimitBuff = formatted(r, "CanLimitBuff", 3);
    f.CanLimitCow = formatted(r, "CanLimitCow", 3);
    f.ThevKapatCow = formatted(r, "ThevKapatCow", 2);
    f.ThevKapatBuff = formatted(r, "ThevKapatBuff", 2);
    f.SalesRateCow = formatted(r, "SalesRateCow", 2);
    f.SalesRateBuff = formatted(r, "SalesRateBuff", 2);
    f.SalesRateMix = formatted(r, "SalesRateMix", 2);
    f.RepeatCollection = tickFor(text(r, "RepeatCollection"), Yes, No);
    f.PurchaseEntry = tickFor(text(r, "PurchaseEntry"), Collection, Payment);
    f.UchalEntry = tickFor(text(r, "UchalEntry"), Sales, Uchal);
    f.CalOverRate = tickFor(text(r, "CalOverRate"), Yes, No);
    const QString decimal = text(r, "DecimalPayment");
    if (decimalPayments().contains(decimal))
        f.DecimalPayment = decimal;
    f.FatRateType = orDefault(text(r, "FatRateType"), FatOnly);
    f.FixedKapat = orDefault(text(r, "FixedKapat"), QStringLiteral("0"));
    f.ShowPreviousFat = orDefault(text(r, "ShowPreviousFat"), Yes);
    f.ShowCollectionDetails = orDefault(text(r, "ShowCollectionDetails"), Yes);
    f.FixTransport = orDefault(text(r, "FixTransport"), Yes);
    f.LactoScanner = orDefault(text(r, "LactoScanner"), ScannerNone);
    return f;
}

void loadPort(Database& db, CompanySettingsFields* fields)
{
    const auto row = db.record(QStringLiteral("SELECT LectComPortNo, LectSetting FROM PortTable LIMIT 1"));
    if (!row)
        return;
    const QString port = row->value(0).toString();
    const QString setting = row->value(1).toString();
    if (!port.isEmpty())
        fields->LectComPortNo = port;
    if (!setting.isEmpty())
        fields->LectSetting = setting;
}

bool complete(const CompanySettingsFields& f)
{
    for (const QString* t : {&f.AutoFat, &f.AutoLiters, &f.ShowPreviousFat, &f.ShowCollectionDetails, &f.PrintStatus,
                             &f.ReceiptType, &f.PaymentDuration, &f.ThevKapatCow, &f.ThevKapatBuff, &f.FixTransport})
        if (t->isEmpty())
            return false;
    return true;
}

namespace {

// The company's row takes the columns named (fixed names, never from input); a company without a
// row gets a new one, and a stored row's other columns keep their values.
template <std::size_t N>
void writeCompanyRow(Database& db, int companyId, const char* const (&columns)[N], const QVariantList& values)
{
    const bool exists =
        db.scalar(QStringLiteral("SELECT COUNT(*) FROM AutoSettings WHERE CompanyId = ?"), {companyId}).toInt() > 0;
    QStringList names;
    for (const char* c : columns)
        names.append(QString::fromLatin1(c));
    QVariantList params = values;
    if (exists) {
        db.exec(QStringLiteral("UPDATE AutoSettings SET %1 = ? WHERE CompanyId = ?")
                    .arg(names.join(QStringLiteral(" = ?, "))),
                params << companyId);
    } else {
        params.prepend(companyId);
        db.exec(QStringLiteral("INSERT INTO AutoSettings (CompanyId, %1) VALUES (?%2)")
                    .arg(names.join(QStringLiteral(", ")), QStringLiteral(", ?").repeated(names.size())),
                params);
    }
}

} // namespace

SaveResult save(Database& db, int companyId, CompanySettingsFields& f, const QString& weighScale,
                const QString& backupFolder, QString* error)
{
    using namespace settingwords;
    if (!complete(f))
        return SaveResult::Incomplete;
    if (f.FixedKapat.trimmed().isEmpty() || !numbers::isNumeric(f.FixedKapat))
        f.FixedKapat = QStringLiteral("0");
    if (f.LectComPortNo.trimmed().isEmpty())
        f.LectComPortNo = QStringLiteral("0");

    const QVariantList values = {
        f.AutoLiters,
        f.AutoFat,
        f.PrintStatus,
        f.MSRPrintStatus,
        numbers::val(f.CanLimitBuff),
        numbers::val(f.CanLimitCow),
        f.ReceiptType,
        word(f.RepeatCollection, Yes, No),
        f.PaymentDuration,
        word(f.PurchaseEntry, Collection, Payment),
        word(f.UchalEntry, Sales, Uchal),
        f.DecimalPayment.value_or(QString()),
        numbers::val(f.ThevKapatCow),
        numbers::val(f.ThevKapatBuff),
        numbers::val(f.SalesRateCow),
        numbers::val(f.SalesRateBuff),
        numbers::val(f.SalesRateMix),
        weighScale,
        numbers::val(f.FixedKapat),
        f.ShowPreviousFat.trimmed(),
        f.ShowCollectionDetails.trimmed(),
        word(f.CalOverRate, Yes, No),
        f.FixTransport,
        f.LactoScanner.trimmed(),
        backupFolder,
    };
    static const char* const columns[] = {
        "AutoLiters",   "AutoFat",          "PrintStatus",           "MSRPrintStatus", "CanLimitBuff", "CanLimitCow",
        "ReceiptType",  "RepeatCollection", "PaymentDuration",       "PurchaseEntry",  "UchalEntry",   "DecimalPayment",
        "ThevKapatCow", "ThevKapatBuff",    "SalesRateCow",          "SalesRateBuff",  "SalesRateMix", "WeighScale",
        "FixedKapat",   "ShowPreviousFat",  "ShowCollectionDetails", "CalOverRate",    "FixTransport", "LactoScanner",
        "AutoBackup"};

    try {
        Transaction t(db);
        writeCompanyRow(db, companyId, columns, values);
        db.exec(QStringLiteral("UPDATE AutoSettings SET FatRateType = ? WHERE CompanyId = ?"),
                {f.FatRateType, companyId});
        db.exec(QStringLiteral("UPDATE PortTable SET LectComPortNo = ?, LectSetting = ?"),
                {static_cast<qint64>(numbers::val(f.LectComPortNo)), f.LectSetting.trimmed()});
        t.commit();
    } catch (const DbError& e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        return SaveResult::Failed;
    }

    return SaveResult::Saved;
}

namespace previousedition {

bool complete(const CompanySettingsFields& f)
{
    for (const QString* t : {&f.AutoFat, &f.AutoLiters, &f.PrintStatus, &f.ReceiptType, &f.PaymentDuration,
                             &f.ThevKapatCow, &f.ThevKapatBuff})
        if (t->isEmpty())
            return false;
    return true;
}

SaveResult save(Database& db, int companyId, const CompanySettingsFields& f, const QString& weighScale, QString* error)
{
    using namespace settingwords;
    if (!complete(f))
        return SaveResult::Incomplete;
    static const char* const columns[] = {
        "AutoLiters",   "AutoFat",          "PrintStatus",     "MSRPrintStatus", "CanLimitBuff", "CanLimitCow",
        "ReceiptType",  "RepeatCollection", "PaymentDuration", "PurchaseEntry",  "UchalEntry",   "DecimalPayment",
        "ThevKapatCow", "ThevKapatBuff",    "SalesRateCow",    "SalesRateBuff",  "SalesRateMix", "WeighScale"};
    const QVariantList values = {f.AutoLiters,
                                 f.AutoFat,
                                 f.PrintStatus,
                                 f.MSRPrintStatus,
                                 numbers::val(f.CanLimitBuff),
                                 numbers::val(f.CanLimitCow),
                                 f.ReceiptType,
                                 word(f.RepeatCollection, Yes, No),
                                 f.PaymentDuration,
                                 word(f.PurchaseEntry, Collection, Payment),
                                 word(f.UchalEntry, Sales, Uchal),
                                 f.DecimalPayment.value_or(QString()),
                                 numbers::val(f.ThevKapatCow),
                                 numbers::val(f.ThevKapatBuff),
                                 numbers::val(f.SalesRateCow),
                                 numbers::val(f.SalesRateBuff),
                                 numbers::val(f.SalesRateMix),
                                 weighScale};
    try {
        Transaction t(db);
        writeCompanyRow(db, companyId, columns, values);
        db.exec(QStringLiteral("UPDATE AutoSettings SET FatRateType = ? WHERE CompanyId = ?"),
                {f.FatRateType, companyId});
        t.commit();
    } catch (const DbError& e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        return SaveResult::Failed;
    }
    return SaveResult::Saved;
}

} // namespace previousedition

LeaveCheck checkChoice(const QString& text, const QStringList& words)
{
    if (text.isEmpty())
        return {QString(), true};
    if (!words.contains(text.trimmed()))
        return {QString(), true};
    return {text, false};
}

LeaveCheck checkNumber(const QString& text, int decimals, double max)
{
    const double v = numbers::val(text);
    if (max >= 0 && v > max)
        return {numbers::format(0, decimals), true};
    return {numbers::format(v, decimals), false};
}

void storePrintStatus(Database& db, int companyId, const QString& status)
{
    db.exec(QStringLiteral("UPDATE AutoSettings SET PrintStatus = ? WHERE CompanyId = ?"), {status, companyId});
}

void storeBonusRate(Database& db, int companyId, bool cow, double rate)
{
    db.execute(cow ? QStringLiteral("UPDATE AutoSettings SET CowBonusRate = ? WHERE CompanyId = ?")
                   : QStringLiteral("UPDATE AutoSettings SET BuffBonusRate = ? WHERE CompanyId = ?"),
               {rate, companyId});
}

void storeBackupFolder(Database& db, const QString& folder)
{
    db.exec(QStringLiteral("UPDATE AutoSettings SET AutoBackup = ?"), {folder});
}

void storeLactoScanner(Database& db, const QString& scanner)
{
    db.exec(QStringLiteral("UPDATE AutoSettings SET LactoScanner = ?"), {scanner});
}

const QStringList& migratedColumns()
{
    static const QStringList columns = {
        QStringLiteral("AutoLiters"),     QStringLiteral("AutoFat"),          QStringLiteral("PrintStatus"),
        QStringLiteral("MSRPrintStatus"), QStringLiteral("CanLimitBuff"),     QStringLiteral("CanLimitCow"),
        QStringLiteral("ReceiptType"),    QStringLiteral("RepeatCollection"), QStringLiteral("PaymentDuration"),
        QStringLiteral("PurchaseEntry"),  QStringLiteral("UchalEntry"),       QStringLiteral("DecimalPayment"),
        QStringLiteral("ThevKapatCow"),   QStringLiteral("ThevKapatBuff"),    QStringLiteral("SalesRateCow"),
        QStringLiteral("SalesRateBuff"),  QStringLiteral("SalesRateMix"),     QStringLiteral("WeighScale"),
        QStringLiteral("FixedKapat"),     QStringLiteral("ShowPreviousFat"),  QStringLiteral("ShowCollectionDetails"),
        QStringLiteral("CalOverRate"),    QStringLiteral("FixTransport")};
    return columns;
}

void copyMigratedRow(Database& db, int companyId, const QVariantList& values)
{
    static const QString update = [] {
        QStringList sets;
        for (const QString& c : migratedColumns())
            sets << c + QStringLiteral(" = ?");
        return QStringLiteral("UPDATE AutoSettings SET ") + sets.join(QStringLiteral(", ")) +
               QStringLiteral(" WHERE CompanyId = ?");
    }();
    static const QString insert = [] {
        return QStringLiteral("INSERT INTO AutoSettings (CompanyId, ") + migratedColumns().join(QStringLiteral(", ")) +
               QStringLiteral(") VALUES (?") + QStringLiteral(", ?").repeated(int(migratedColumns().size())) +
               QStringLiteral(")");
    }();
    if (values.size() != migratedColumns().size())
        throw DbError("the settings row to copy has the wrong number of values");
    Transaction t(db);
    if (db.execute(update, QVariantList(values) << companyId) == 0)
        db.execute(insert, QVariantList{companyId} + values);
    t.commit();
}

void setFatRateType(Database& db, int companyId, const QString& type)
{
    Transaction t(db);
    if (db.execute(QStringLiteral("UPDATE AutoSettings SET FatRateType = ? WHERE CompanyId = ?"), {type, companyId}) ==
        0)
        db.execute(QStringLiteral("INSERT INTO AutoSettings (CompanyId, FatRateType) VALUES (?, ?)"),
                   {companyId, type});
    t.commit();
}

const QStringList& migratedPortColumns()
{
    static const QStringList columns = {
        QStringLiteral("LComPortNo"),       QStringLiteral("LSetting"),     QStringLiteral("LHandShaking"),
        QStringLiteral("LReceiverCommand"), QStringLiteral("LTareCommand"), QStringLiteral("LCounter"),
        QStringLiteral("FComPortNo"),       QStringLiteral("FSetting"),     QStringLiteral("FHandShaking"),
        QStringLiteral("FReceiverCommand"), QStringLiteral("FTareCommand"), QStringLiteral("FCounter")};
    return columns;
}

void copyMigratedPort(Database& db, const QVariantList& values)
{
    static const QString update = [] {
        QStringList sets;
        for (const QString& c : migratedPortColumns())
            sets << c + QStringLiteral(" = ?");
        return QStringLiteral("UPDATE PortTable SET ") + sets.join(QStringLiteral(", "));
    }();
    static const QString insert = [] {
        return QStringLiteral("INSERT INTO PortTable (") + migratedPortColumns().join(QStringLiteral(", ")) +
               QStringLiteral(") VALUES (?") + QStringLiteral(", ?").repeated(int(migratedPortColumns().size()) - 1) +
               QStringLiteral(")");
    }();
    if (values.size() != migratedPortColumns().size())
        throw DbError("the port row to copy has the wrong number of values");
    Transaction t(db);
    if (db.execute(update, values) == 0)
        db.execute(insert, values);
    t.commit();
}

} // namespace CompanySettings

} // namespace kovrel
