/*
 * Exchanges data with a phone app as comma-separated Windows-1252 text: members, rates and a fat
 * chart go out, milk pourings come in. On the way out the line builders make the bytes from the
 * database and writeExchangeFile puts them on disk. On the way in readCollectionFile turns the
 * bytes into records or refuses the whole file, and importCollections checks the records the
 * request takes before addTaken stores the first of them. Duplicates do not refuse a file; they
 * are counted and skipped. AppFormat decides the fields of the member and chart lines and how a
 * pouring is stored.
 */
#include "exchange/ExchangeFiles.h"

#include "collection/Admission.h"
#include "collection/MemberLitres.h"
#include "collection/PouringImports.h"
#include "core/DateText.h"
#include "core/Numbers.h"
#include "platform/files/SafeFile.h"
#include "platform/text/Windows1252.h"

#include <QDir>
#include <QHash>
#include <QLocale>
#include <QSet>
#include <QSqlRecord>

namespace kovrel::exchange {

namespace {

// These words are compared letter for letter with what the database and the files hold. One other
// spelling of a shift is known, "saKaL", which readCollectionFile turns into kMorning.
const QString kCow = QStringLiteral("gaaya");
const QString kBuff = QStringLiteral("mhOsa");
const QString kMorning = QStringLiteral("sakaL");
const QString kEvening = QStringLiteral("saMQyaakaL");
const QByteArray kLineEnd("\r\n");

// A comma or a line break inside a value would split it for the app.
QString fieldText(const QString& value)
{
    QString v = value;
    for (QChar& c : v)
        if (c == u',' || c == u'\r' || c == u'\n')
            c = u' ';
    return v;
}

// Far longer than any name the member list holds: typed in its box of fifty, or brought from the previous
// edition's text columns of at most 255. Only a hostile length is cut.
constexpr int kLongestName = 255;

// A name as the phones were sent it: its bytes kept, the five the code page leaves unassigned among them (stored
// words use them), but for the control bytes below the blank and DEL, which no name holds.
QString nameOf(const QString& text)
{
    QString name;
    for (const QChar c : text)
        if (c.unicode() >= 0x20 && c.unicode() != 0x7F)
            name += c;
    return name.left(kLongestName);
}

// An animal as read, but for a hostile length, cut as a name is.
QString animalOf(const QString& text)
{
    return text.left(kLongestName);
}

// A member number: a whole number, 0 too (a pouring the phone took without a member).
std::optional<qint64> memberNumberOf(const QString& text)
{
    if (numbers::isNumeric(text) && numbers::val(text) == 0)
        return 0;
    return numbers::code(text);
}

// Joins without quoting, so a text that may hold a comma must pass through fieldText first. With
// trailingComma the fields a and b become "a,b," before the line end.
QByteArray line(const QStringList& fields, bool trailingComma)
{
    QString text = fields.join(u',');
    if (trailingComma)
        text += u',';
    return toWindows1252(text) + kLineEnd;
}

QString num(const QVariant& v)
{
    return numberText(v.toDouble());
}

} // namespace

AppFormat appFormatOf(const QString& text)
{
    // The texts tested here must match those of appFormatTexts letter for letter. The first text
    // of that list has no test of its own: it gets Ver1 by the last line, as an unknown text does.
    if (text == QStringLiteral("Kovrel Ver1 SNF"))
        return AppFormat::Ver1Snf;
    if (text == QStringLiteral("KovrelPlus 5"))
        return AppFormat::Plus5;
    return AppFormat::Ver1;
}

QStringList appFormatTexts()
{
    return {QStringLiteral("Kovrel Ver1 / 2"), QStringLiteral("Kovrel Ver1 SNF"), QStringLiteral("KovrelPlus 5")};
}

QString memberFileName()
{
    return QStringLiteral("member.txt");
}
QString cowRateFileName()
{
    return QStringLiteral("crate.txt");
}
QString buffRateFileName()
{
    return QStringLiteral("brate.txt");
}
QString fatChartFileName()
{
    return QStringLiteral("0.796Ox7Oy32h09.y0_");
}
QString collectionFileName()
{
    return QStringLiteral("collection.txt");
}

QString numberText(double value)
{
    if (value == 0)
        return QStringLiteral("0");
    // Gives the shortest digits that read back as the same number, without an exponent and with a
    // point whatever the locale: 4.50 comes out as "4.5". A decimal comma would split the field.
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

QByteArray memberLines(Database& db, AppFormat format, const MemberChoice& choice)
{
    // The conditions below append their SQL and their values together, because the question marks
    // are filled by position. A lower end of 0 does no harm: 0 to 50 gives members 1 to 50, as
    // this first condition still holds.
    QString sql = QStringLiteral("SELECT MemberNo, MemberName, Animal, Address, City FROM MembersMaster "
                                 "WHERE MemberNo BETWEEN 1 AND 32767");
    QVariantList params;
    if (choice.companyId > 0) {
        sql += QStringLiteral(" AND CompanyId = ?");
        params << choice.companyId;
    }
    if (choice.fromNo > 0 || choice.toNo > 0) {
        sql += QStringLiteral(" AND MemberNo BETWEEN ? AND ?");
        params << choice.fromNo << choice.toNo;
    }
    if (!choice.village.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND trim(City) = ?");
        params << choice.village.trimmed();
    }
    sql += QStringLiteral(" ORDER BY MemberNo");
    QByteArray out;
    for (const QSqlRecord& r : db.records(sql, params)) {
        const QVariant address = r.value(3);
        // A null or blank address becomes "NA". The city further down becomes "NA" just when it is
        // null, so an empty city goes out as an empty field.
        const QString addressText = address.isNull() || address.toString().trimmed().isEmpty() ? QStringLiteral("NA")
                                                                                               : address.toString();
        QStringList fields{QString::number(r.value(0).toLongLong()), fieldText(r.value(1).toString().trimmed()),
                           fieldText(r.value(2).toString()), fieldText(addressText)};
        // Plus5 lines hold five fields and end without a comma; the other formats have four fields
        // and a closing comma.
        if (format == AppFormat::Plus5) {
            const QVariant city = r.value(4);
            fields << (city.isNull() ? QStringLiteral("NA") : fieldText(city.toString()));
            out += line(fields, false);
        } else {
            out += line(fields, true);
        }
    }
    return out;
}

QString rateFileNameOf(const QString& animal)
{
    // Any word but kCow leads to the buffalo file. rateLines picks its table by the same test, and
    // the two must stay alike so that a file's name fits its contents.
    return animal.trimmed() == kCow ? cowRateFileName() : buffRateFileName();
}

QByteArray rateLines(Database& db, const QString& animal, const QString& village, bool* found)
{
    const QString table = animal.trimmed() == kCow ? QStringLiteral("FatSnfRateEnglishCow")
                                                   : QStringLiteral("FatSnfRateEnglishBuff");
    QString sql = QStringLiteral("SELECT ToDate, Fat, Snf, Rate, RateGrp FROM %1").arg(table);
    QVariantList params;
    if (!village.trimmed().isEmpty()) {
        sql += QStringLiteral(" WHERE RateGrp = ?");
        params << village.trimmed();
    }
    sql += QStringLiteral(" ORDER BY ToDate DESC, RateGrp");
    const QList<QSqlRecord> rows = db.records(sql, params);
    // Callers that need not know whether there were rates may pass null.
    if (found)
        *found = !rows.isEmpty();
    QByteArray out;
    if (rows.isEmpty())
        return out;
    // The newest date is that of the selected rows, so the village matters. With one group dated
    // April and another dated May, no village gives the May rows alone, while naming the April
    // group gives its April rows.
    const QString newest = rows.first().value(0).toString();
    for (const QSqlRecord& r : rows) {
        if (r.value(0).toString() != newest)
            continue;
        out += line({num(r.value(1)), num(r.value(2)), numberText(numbers::roundHalfEven(r.value(3).toDouble(), 2)),
                     fieldText(r.value(4).toString())},
                    false);
    }
    return out;
}

QByteArray fatChartLines(Database& db, AppFormat format)
{
    const bool withSnf = format == AppFormat::Ver1Snf;
    const QString sql = withSnf ? QStringLiteral("SELECT Fat, Snf, CowRate, BuffRate FROM FatRates")
                                : QStringLiteral("SELECT Fat, CowRate, BuffRate FROM FatRates");
    QByteArray out;
    for (const QSqlRecord& r : db.records(sql)) {
        QStringList fields;
        // The fields follow the column order of the SELECT, so reordering or adding a column there
        // changes the line the app gets.
        for (int i = 0; i < r.count(); ++i)
            fields << num(r.value(i));
        out += line(fields, true);
    }
    return out;
}

// Gives an empty text on success and a message otherwise, so the caller must test the result for
// being empty.
QString writeExchangeFile(const QString& folder, const QString& name, const QByteArray& bytes)
{
    if (!QDir().mkpath(folder))
        return QStringLiteral("The folder %1 cannot be made.").arg(QDir::toNativeSeparators(folder));
    const QString file = QDir(folder).filePath(name);
    if (!safeReplace(file, bytes))
        return QStringLiteral("The file %1 cannot be written.").arg(QDir::toNativeSeparators(file));
    return {};
}

QStringList collectionFields(const QString& text)
{
    QStringList fields;
    int i = 0;
    const int n = int(text.size());
    while (true) {
        while (i < n && text[i] == u' ')
            ++i;
        QString field;
        if (i < n && text[i] == u'"') {
            // An unclosed quote takes the rest of the line, commas included, so this field becomes
            // the last.
            const int close = int(text.indexOf(u'"', i + 1));
            field = text.mid(i + 1, close < 0 ? -1 : close - i - 1);
            i = close < 0 ? n : close + 1;
            const int comma = int(text.indexOf(u',', i));
            i = comma < 0 ? n : comma;
        } else {
            const int comma = int(text.indexOf(u',', i));
            field = text.mid(i, comma < 0 ? -1 : comma - i);
            i = comma < 0 ? n : comma;
        }
        fields << field;
        if (i >= n)
            break;
        ++i; // the comma
    }
    return fields;
}

CollectionFile readCollectionFile(const QByteArray& bytes)
{
    CollectionFile file;
    // A file that ends in a line feed splits into one empty part too many, which is removed next.
    // Empty input thus leaves no lines at all and gives neither records nor a refusal.
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the file's last line end
    // A refusal drops the records read so far, so a caller gets the whole file or none of it.
    // firstDateText is kept, and importCollections still reports it.
    auto refuse = [&file](int lineNo, const QString& why) {
        file.records.clear();
        file.refusal = QStringLiteral("collection.txt, line %1: %2").arg(lineNo).arg(why);
        return file;
    };
    for (int i = 0; i < lines.size(); ++i) {
        const int lineNo = i + 1;
        QByteArray raw = lines[i];
        if (raw.endsWith('\r'))
            raw.chop(1);
        // One blank line at the end is let through. With two, the first of them is not the last
        // line, and the file is refused.
        if (raw.trimmed().isEmpty()) {
            if (i == lines.size() - 1)
                break; // an empty last line ends the file
            return refuse(lineNo, QStringLiteral("the line is empty."));
        }
        const QStringList f = collectionFields(fromWindows1252(raw));
        // The count must be exact: a comma after the eleventh field makes twelve and refuses the
        // file. The third field is counted but not read.
        if (f.size() != 11)
            return refuse(lineNo, QStringLiteral("it holds %1 fields; 11 are needed.").arg(f.size()));
        CollectionRecord r;
        r.line = lineNo;
        r.date = dates::parseDateText(f[0]);
        // A second try takes the last ten characters, for a date with something before it: "Mon
        // 01-04-2024" leaves "01-04-2024". The first text that needed this is kept for
        // dateNotFound, even when the second try succeeds.
        if (!r.date.isValid()) {
            if (file.firstDateText.isEmpty())
                file.firstDateText = f[0];
            r.date = dates::parseDateText(f[0].trimmed().right(10));
        }
        if (!r.date.isValid())
            return refuse(lineNo, QStringLiteral("the date field is not a date."));
        // A shift that is no shift word is kept as read: no import takes it, and the import names it.
        r.shift = f[1].trimmed();
        if (r.shift == QStringLiteral("saKaL"))
            r.shift = kMorning;
        const auto member = memberNumberOf(f[3]);
        if (!member)
            return refuse(lineNo, QStringLiteral("the member number field is not a member number."));
        r.memberNo = *member;
        const QString name = nameOf(f[4]);
        // Member 0 keeps a blank name, as it stands for a pouring without a member.
        r.memberName = name.trimmed().isEmpty() && r.memberNo > 0 ? QStringLiteral("... not found ...") : name;
        r.animal = animalOf(f[5]);
        struct NumberField {
            int index;
            const char* name;
            double* into;
        };
        // Checked in this order, so a line with several bad numbers is refused for the first of
        // them.
        const NumberField numbersOf[] = {{6, "litres", &r.liters},
                                         {7, "fat", &r.fat},
                                         {8, "rate", &r.rate},
                                         {9, "amount", &r.amount},
                                         {10, "SNF", &r.snf}};
        for (const NumberField& nf : numbersOf) {
            const QString& t = f[nf.index];
            // No negatives: a phone never sends one, and a sign would only hide a typing slip.
            if (!numbers::isAmount(t) || numbers::val(t) < 0)
                return refuse(lineNo, QStringLiteral("the %1 field is not a number.").arg(QLatin1String(nf.name)));
            *nf.into = numbers::val(t);
        }
        file.records << r;
    }
    return file;
}

// Works out the CLR from SNF and fat, to one decimal: SNF 8.5 and fat 4 give 4 * (8.5 - 0.84 -
// 0.36) = 29.2.
double clrOf(double snf, double fat)
{
    return numbers::roundHalfAway(4 * (snf - 0.21 * fat - 0.36), 1);
}

int previousEditionCompany(Database& db)
{
    return db.scalar(QStringLiteral("SELECT CompanyId FROM CompanySelected LIMIT 1")).toInt();
}

namespace {

bool isShiftWord(const QString& shift)
{
    return shift == kMorning || shift == kEvening;
}

bool inDates(const ImportRequest& request, const CollectionRecord& r)
{
    // Both ends belong to the range, so the same day as from and to takes that one day.
    return r.date >= request.from && r.date <= request.to;
}

// Whether the request takes the record: its date in the range and its shift among those named (both when none is).
bool taken(const ImportRequest& request, const CollectionRecord& r)
{
    return inDates(request, r) && (request.shifts.isEmpty() ? isShiftWord(r.shift) : request.shifts.contains(r.shift));
}

// What a field held, as a message shows it: without control bytes, and short.
QString shownField(const QString& text)
{
    constexpr int kShown = 20;
    const QString t = nameOf(text);
    return t.size() > kShown ? t.left(kShown) + QStringLiteral("...") : t;
}

// Adds one taken pouring under the next number of its date and shift, unless the member's pouring of that
// animal is there already.
void addTaken(Database& db, const ImportRequest& request, const CollectionRecord& r, QHash<QString, int>& lastNumbers,
              const QSet<qint64>& strangers, collection::MemberLitres& litres, ImportResult& result,
              const ImportProgress& progress)
{
    // Litres, fat and amount are not compared. Pourings stored earlier in this import count too,
    // so a second line of the file with the same date, shift, member and animal is a duplicate.
    const bool duplicate =
        db.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM MilkCollections WHERE CollectionDate = ? AND "
                                 "CollectionTime = ? AND MemberNo = ? AND trim(Animal) = ?)"),
                  {r.date, r.shift, r.memberNo, r.animal.trimmed()})
            .toBool();
    if (duplicate) {
        ++result.duplicates;
        if (progress.duplicate)
            progress.duplicate(r);
        return;
    }
    const QString key = dates::isoDate(r.date) + u' ' + r.shift;
    auto last = lastNumbers.find(key);
    // The highest stored number is read once for a day and shift and then counted on in the hash:
    // after 12 the next pourings get 13 and 14 without another query. A shift without pourings has
    // no MAX, which toInt makes 0, so its numbers start at 1.
    if (last == lastNumbers.end())
        last = lastNumbers.insert(key, db.scalar(QStringLiteral("SELECT MAX(CollectionNo) FROM MilkCollections "
                                                                "WHERE CollectionDate = ? AND CollectionTime = ?"),
                                                 {r.date, r.shift})
                                           .toInt());
    collection::Pouring p;
    p.companyId = request.companyId;
    p.date = r.date;
    p.shift = r.shift;
    // Raised after the duplicate test, so a duplicate uses up no number. The increment works on
    // the hash entry itself, which carries it to the next call.
    p.number = ++*last;
    p.memberNo = r.memberNo;
    p.memberName = r.memberName;
    p.animal = r.animal;
    p.liters = r.liters;
    p.fat = r.fat;
    p.rate = r.rate;
    p.amount = r.amount;
    p.time = QStringLiteral("NA");
    // Plus5 stores SNF, CLR, city and entry mode, Ver1Snf the SNF and CLR. For Ver1 neither is
    // set, though the line had to hold a valid SNF field all the same.
    if (request.format == AppFormat::Plus5) {
        p.clr = clrOf(r.snf, r.fat);
        p.snf = r.snf;
        // No village is an empty City, as the counter screens store it, never a missing one.
        p.city = request.village.trimmed();
        // Qt binds a null QString as SQL NULL but an empty one as an empty text, hence the
        // explicit change.
        if (p.city.isNull())
            p.city = QStringLiteral("");
        p.entryMode = QStringLiteral("Mannual");
        collection::insertImportedPouring(db, p);
    } else {
        const bool withSnf = request.format == AppFormat::Ver1Snf;
        if (withSnf) {
            p.clr = clrOf(r.snf, r.fat);
            p.snf = r.snf;
        }
        collection::insertPreviousEditionPouring(db, p, withSnf);
    }
    litres.recompute(r.memberNo);
    ++result.taken;
    result.added << dates::dateText(r.date) + u' ' + QString::number(p.number);
    if (strangers.contains(r.memberNo))
        result.notMembers << QStringLiteral("member %1 (line %2)").arg(r.memberNo).arg(r.line);
    // The closing litres count the two words only, and a bill takes any other for buffalo milk.
    if (r.animal != kCow && r.animal != kBuff)
        result.otherAnimals << QStringLiteral("animal \"%1\" (line %2)").arg(shownField(r.animal)).arg(r.line);
    if (progress.added)
        progress.added(r, int(p.number));
}

} // namespace

// Goes over the records twice: the first pass checks them, the second groups them by day and shift
// for storing. The returns with a refusal all lie before the first insert, so a refused import
// leaves the database as it was.
ImportResult importCollections(Database& db, const ImportRequest& request, const QByteArray& bytes,
                               const ImportProgress& progress)
{
    ImportResult result;
    const CollectionFile file = readCollectionFile(bytes);
    // Told before the refusal is looked at, so the caller hears of the odd date even when the file
    // is refused.
    if (!file.firstDateText.isEmpty() && progress.dateNotFound)
        progress.dateNotFound(file.firstDateText);
    if (!file.refusal.isEmpty()) {
        result.refusal = file.refusal;
        return result;
    }
    // Every record is checked before anything is written, in the import's own transaction.
    Transaction t(db);
    collection::PouringAdmission admission(db, request.companyId, collection::PouringPath::AppImport,
                                           request.format == AppFormat::Plus5 ? collection::Books::Working
                                                                              : collection::Books::Other);
    QStringList outsideYear, billed;
    // The numbers of taken pourings that name no member: stored all the same, and told.
    QSet<qint64> strangers;
    for (const CollectionRecord& r : file.records) {
        // Records the request does not take are not checked either: a billed pouring outside the
        // date range does not stop the import.
        if (!taken(request, r))
            continue;
        if (!admission.isMember(r.memberNo))
            strangers.insert(r.memberNo);
        // Dates outside the year and billed pourings are gathered to the end, so that one message
        // can name them all; any other refusal ends the import at its line. When both lists are
        // filled, the dates outside the year are reported and the billed ones are not.
        switch (admission.check(r.memberNo, r.date, r.liters, r.fat, r.rate, r.amount)) {
        case collection::Refusal::None:
            break;
        case collection::Refusal::OutsideYear:
            if (!outsideYear.contains(dates::dateText(r.date)))
                outsideYear << dates::dateText(r.date);
            break;
        case collection::Refusal::Billed:
            billed << QStringLiteral("member %1 on %2").arg(r.memberNo).arg(dates::dateText(r.date));
            break;
        default:
            result.refusal =
                QStringLiteral("collection.txt, line %1: the fat or the rate is out of bounds.").arg(r.line);
            return result;
        }
    }
    if (!outsideYear.isEmpty()) {
        result.refusal = QStringLiteral("collection.txt: the pourings of %1 lie outside the open year; nothing was "
                                        "imported.")
                             .arg(outsideYear.join(QStringLiteral(", ")));
        return result;
    }
    if (!billed.isEmpty()) {
        result.refusal = QStringLiteral("collection.txt: milk bills cover the pourings of %1; nothing was imported.")
                             .arg(billed.join(QStringLiteral(", ")));
        return result;
    }
    // The taken pourings by day and shift, each shift's in the file's order.
    QHash<QString, QList<const CollectionRecord*>> byShift;
    // The groups hold pointers into file.records, so file must stay alive and unchanged until the
    // last addTaken. The key must be built exactly as in the storing loop below, or the group is
    // not found there.
    for (const CollectionRecord& r : file.records) {
        if (taken(request, r)) {
            byShift[dates::isoDate(r.date) + u' ' + r.shift].append(&r);
            continue;
        }
        ++result.passedOver;
        // No import takes a pouring of these dates under a shift that is no shift word: the operator is told.
        if (inDates(request, r) && !isShiftWord(r.shift))
            result.otherShifts << QStringLiteral("shift \"%1\" (line %2)").arg(shownField(r.shift)).arg(r.line);
    }
    // These must be the shifts that taken() accepts. A shift missing here would leave its records
    // neither stored nor counted in passedOver.
    const QStringList shifts = request.shifts.isEmpty() ? QStringList{kMorning, kEvening} : request.shifts;
    QHash<QString, int> lastNumbers;
    collection::MemberLitres litres(request.companyId);
    // Storing goes by day and then by shift, whatever the order of the lines in the file. Days
    // without records are walked as well, so shiftStarted is called for them too. An invalid from
    // date gives no round at all.
    for (QDate day = request.from; day.isValid() && day <= request.to; day = day.addDays(1))
        for (const QString& shift : shifts) {
            if (progress.shiftStarted)
                progress.shiftStarted(day, shift);
            for (const CollectionRecord* r : byShift.value(dates::isoDate(day) + u' ' + shift))
                addTaken(db, request, *r, lastNumbers, strangers, litres, result, progress);
        }
    // Once a member at the end; the previous edition's member list may keep no closing litres.
    if (request.format == AppFormat::Plus5 || collection::keepsClosingLitres(db))
        litres.apply(db);
    // The closing litres are applied before this point, so they are committed together with the
    // pourings they come from.
    t.commit();
    return result;
}

} // namespace kovrel::exchange

namespace kovrel::exchange {

// Takes the last record in the file's order, which need not bear the latest date. A refused file
// holds no records and gives an invalid date, just as an empty one does.
QDate lastRecordDate(const QByteArray& bytes)
{
    const CollectionFile file = readCollectionFile(bytes);
    return file.records.isEmpty() ? QDate() : file.records.last().date;
}

// ISO dates sort as text in the order of the days, 2024-04-09 before 2024-04-10, so MAX finds the
// latest one.
QDate latestCollectionDate(Database& db)
{
    return dates::fromIsoDate(db.scalar(QStringLiteral("SELECT MAX(CollectionDate) FROM MilkCollections")).toString());
}

} // namespace kovrel::exchange
