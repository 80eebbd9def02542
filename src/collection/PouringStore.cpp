/*
 * Keeps milk pourings in step across several tables: the saved rows in MilkCollections, a working
 * copy of one shift in MilkCollectionsTemp, and entry lines with a saved and a temporary table of
 * their own. loadShift fills the working copy; the counter, centre and fat-only saves then judge
 * on it whether a number is new, an edit or a duplicate, and write both pouring tables. The daily
 * screen's methods use the saved pourings alone. Changes carry on into closing litres and, when
 * purchases are credited at collection, into member balances. The writes of a save or delete share
 * one transaction, and a return before its commit leaves nothing behind.
 */
#include "collection/PouringStore.h"

#include "collection/Admission.h"
#include "collection/MemberLitres.h"
#include "collection/Words.h"
#include "core/DateText.h"
#include "core/Numbers.h"
#include "expenses/ShiftExpenses.h"
#include "members/MemberRows.h"
#include "settings/ReceiptLayouts.h"

#include <QSqlRecord>

namespace kovrel::collection {

namespace {

// The methods that take a table name compare it with kSaved; any other name is treated as the
// working table.
const QString kSaved = QStringLiteral("MilkCollections");
const QString kWorking = QStringLiteral("MilkCollectionsTemp");

// The shared layout, in its order; copies between the pouring tables name every column.
const QString kColumns = QStringLiteral(
    "CompanyId, CollectionDate, CollectionTime, CollectionNo, MemberNo, MemberName, Animal, Liters, Fat, Rate, "
    "Amount, TranId, ActualCollectionTime, City, CLR, SNF, CowTransport, BuffTransport, CowCommission, "
    "BuffCommission, CowDep, BuffDep, ExtraAmount, EntryMode");

// The statements that name every column, put together once rather than on each save.
QString withColumns(const char* sql)
{
    // arg replaces each %1 in the text, so a copy statement gets the same list on its INSERT and
    // its SELECT side and no column can land in another. kColumns has to stand above the constants
    // built with this function, because constants of one source file are initialised in the order
    // they are written.
    return QString::fromLatin1(sql).arg(kColumns);
}
// Rows numbered 0 stay out of the working copy, since the saves accept numbers from 1 up. Several
// of the methods below also clear such rows from it.
const QString kLoadShift = withColumns("INSERT INTO MilkCollectionsTemp (%1) SELECT %1 FROM MilkCollections "
                                       "WHERE CollectionDate = ? AND CollectionTime = ? AND CollectionNo <> 0");
// Should several rows share the key, the one with the lowest rowid is taken, so repeated reads
// agree. The key holds no company.
const QString kFindSaved = withColumns("SELECT %1 FROM MilkCollections WHERE CollectionDate = ? AND "
                                       "CollectionTime = ? AND CollectionNo = ? ORDER BY rowid LIMIT 1");
const QString kFindWorking = withColumns("SELECT %1 FROM MilkCollectionsTemp WHERE CollectionDate = ? AND "
                                         "CollectionTime = ? AND CollectionNo = ? ORDER BY rowid LIMIT 1");
const QString kRecallLines = withColumns("INSERT INTO MilkCollectionsDetailsTemp (%1) SELECT %1 FROM "
                                         "MilkCollectionsDetails WHERE CollectionDate = ? AND CollectionTime = ? AND "
                                         "CollectionNo = ?");
// Twenty-four marks for the twenty-four names in kColumns. A column added there needs a mark here
// and in kInsertWorking, a value in insert and an index in pouringFrom.
const QString kInsertSaved =
    withColumns("INSERT INTO MilkCollections (%1) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
const QString kInsertWorking =
    withColumns("INSERT INTO MilkCollectionsTemp (%1) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
const QString kSaveLines = withColumns("INSERT INTO MilkCollectionsDetails (%1) SELECT %1 FROM "
                                       "MilkCollectionsDetailsTemp WHERE CollectionDate = ? AND CollectionTime = ? "
                                       "AND CollectionNo = ?");
// An edit keeps the key, TranId, EntryMode and the columns collection entry never fills.
const QString kEdit = QStringLiteral(
    " SET CompanyId = ?, MemberNo = ?, MemberName = ?, Animal = ?, Liters = ?, Fat = ?, CLR = ?, SNF = ?, "
    "Rate = ?, Amount = ?, ActualCollectionTime = ?, City = ?, CowCommission = ?, BuffCommission = ? "
    "WHERE CollectionDate = ? AND CollectionTime = ? AND CollectionNo = ?");
// The fat-only screen writes the first thirteen columns; the others take their defaults.
const QString kFatOnlyColumns = QStringLiteral("CompanyId, CollectionDate, CollectionTime, CollectionNo, MemberNo, "
                                               "MemberName, Animal, Liters, Fat, Rate, Amount, TranId, "
                                               "ActualCollectionTime");
const QString kInsertFatOnlySaved =
    QStringLiteral("INSERT INTO MilkCollections (%1) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)").arg(kFatOnlyColumns);
const QString kInsertFatOnlyWorking =
    QStringLiteral("INSERT INTO MilkCollectionsTemp (%1) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)").arg(kFatOnlyColumns);
// CLR, SNF, City and the commissions are not in this list, so a fat-only edit of a pouring saved
// with them leaves them as they were.
const QString kFatOnlyEdit = QStringLiteral(
    " SET CompanyId = ?, MemberNo = ?, MemberName = ?, Animal = ?, Liters = ?, Fat = ?, Rate = ?, Amount = ?, "
    "ActualCollectionTime = ? WHERE CollectionDate = ? AND CollectionTime = ? AND CollectionNo = ?");
// If the member has several pourings in the shift, the lowest number wins, and rowid settles a
// tie.
const QString kFirstOfMember = withColumns("SELECT %1 FROM MilkCollectionsTemp WHERE CollectionDate = ? AND "
                                           "CollectionTime = ? AND MemberNo = ? ORDER BY CollectionNo, rowid LIMIT 1");
const QString kUpdateSaved = QStringLiteral("UPDATE MilkCollections") + kEdit;
const QString kUpdateWorking = QStringLiteral("UPDATE MilkCollectionsTemp") + kEdit;

QString trimmed(const QVariant& v)
{
    return v.toString().trimmed();
}

// The members of the saved pourings of a key, whose closing litres a change of them moves.
const QString kKeyMembers = QStringLiteral("SELECT CompanyId, MemberNo FROM MilkCollections WHERE CollectionDate = ? "
                                           "AND CollectionTime = ? AND CollectionNo = ?");

} // namespace

PouringSettings readPouringSettings(Database& db, int companyId)
{
    // A company without a settings row gets the struct's own defaults. Stored values are trimmed
    // because the saves compare them for equality, with No or PurchaseAtCollection for instance,
    // and a trailing blank would make the comparison fail.
    PouringSettings s;
    const auto r =
        db.record(QStringLiteral("SELECT RepeatCollection, PurchaseEntry, ShowCollectionDetails, PrintStatus, "
                                 "ReceiptType, FatRateType, CalOverRate FROM AutoSettings WHERE CompanyId = ? "
                                 "ORDER BY rowid LIMIT 1"),
                  {companyId});
    if (!r)
        return s;
    s.repeatCollection = trimmed(r->value(0));
    s.purchaseEntry = trimmed(r->value(1));
    s.showCollectionDetails = trimmed(r->value(2));
    s.printStatus = trimmed(r->value(3));
    s.receiptType = trimmed(r->value(4));
    s.fatRateType = trimmed(r->value(5));
    s.calOverRate = trimmed(r->value(6));
    return s;
}

Pouring pouringFrom(const QSqlRecord& r)
{
    Pouring p;
    // Fields are read by position, so the record must come from a SELECT over kColumns in its
    // order. A NULL turns into 0 or an empty text here. The animal word keeps its blanks, which is
    // why later comparisons trim it.
    p.companyId = r.value(0).toInt();
    p.date = dates::fromIsoDate(r.value(1).toString());
    p.shift = r.value(2).toString();
    p.number = r.value(3).toInt();
    p.memberNo = r.value(4).toLongLong();
    p.memberName = r.value(5).toString();
    p.animal = r.value(6).toString();
    p.liters = r.value(7).toDouble();
    p.fat = r.value(8).toDouble();
    p.rate = r.value(9).toDouble();
    p.amount = r.value(10).toDouble();
    p.tranId = r.value(11).toInt();
    p.time = r.value(12).toString();
    p.city = r.value(13).toString();
    p.clr = r.value(14).toDouble();
    p.snf = r.value(15).toDouble();
    p.cowTransport = r.value(16).toDouble();
    p.buffTransport = r.value(17).toDouble();
    p.cowCommission = r.value(18).toDouble();
    p.buffCommission = r.value(19).toDouble();
    p.cowDep = r.value(20).toDouble();
    p.buffDep = r.value(21).toDouble();
    p.extraAmount = r.value(22).toDouble();
    p.entryMode = r.value(23).toString();
    return p;
}

int PouringStore::nextSavedNumber(const QDate& date, const QString& shift)
{
    const QVariant largest = m_db.scalar(
        QStringLiteral("SELECT MAX(CollectionNo) FROM MilkCollections WHERE CollectionDate = ? AND CollectionTime = ?"),
        {date, shift});
    // MAX over no rows is NULL, which gives 1; a largest number of 41 gives 42. Gaps lower down
    // are not filled, but once 41 itself is deleted and 40 is the largest, 41 is given out again.
    return largest.isNull() ? 1 : largest.toInt() + 1;
}

int PouringStore::nextNumber(const QDate& date, const QString& shift)
{
    // The same reckoning on the working copy. It fits the shift only after loadShift has filled
    // the copy for it; a shift with no rows there gets 1.
    const QVariant largest = m_db.scalar(
        QStringLiteral(
            "SELECT MAX(CollectionNo) FROM MilkCollectionsTemp WHERE CollectionDate = ? AND CollectionTime = ?"),
        {date, shift});
    return largest.isNull() ? 1 : largest.toInt() + 1;
}

void PouringStore::loadShift(const QDate& date, const QString& shift)
{
    // Emptying and refilling belong together: if the refill failed after the DELETE had been kept,
    // later saves would take numbers that are already stored for new ones. The whole table is
    // emptied, so the copy holds one shift at a time.
    Transaction t(m_db);
    m_db.execute(QStringLiteral("DELETE FROM MilkCollectionsTemp"));
    m_db.execute(kLoadShift, {date, shift});
    t.commit();
}

std::optional<Pouring> PouringStore::find(const QString& table, const QDate& date, const QString& shift, int number)
{
    // The table is one of the two pouring tables named above, never outside input.
    const auto r = m_db.record(table == kSaved ? kFindSaved : kFindWorking, {date, shift, number});
    if (!r)
        return std::nullopt;
    return pouringFrom(*r);
}

std::optional<Pouring> PouringStore::firstOfMember(const QDate& date, const QString& shift, qint64 memberNo)
{
    const auto r = m_db.record(kFirstOfMember, {date, shift, memberNo});
    if (!r)
        return std::nullopt;
    return pouringFrom(*r);
}

std::optional<Pouring> PouringStore::recall(const QDate& date, const QString& shift, int number)
{
    // The pouring comes from the working copy, its lines from the saved details. A number that is
    // not found returns here, before the entry lines are touched, so lines being entered survive a
    // failed recall.
    auto p = find(kWorking, date, shift, number);
    if (!p)
        return p;
    // The lines held so far go first. Recalling the same number twice would otherwise hold its
    // lines twice, and save would copy both sets.
    Transaction t(m_db);
    m_db.execute(QStringLiteral("DELETE FROM MilkCollectionsDetailsTemp"));
    m_db.execute(kRecallLines, {date, shift, number});
    t.commit();
    return p;
}

void PouringStore::clearEntryLines()
{
    m_db.execute(QStringLiteral("DELETE FROM MilkCollectionsDetailsTemp"));
}

bool PouringStore::isDuplicate(const Pouring& p)
{
    // The pouring's own number is left out, so saving it again as an edit is no duplicate. With
    // member 12 and Cow under number 5, number 5 passes while number 6 for the same member, animal
    // and shift is reported.
    return m_db
        .scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM MilkCollectionsTemp WHERE CollectionDate = ? AND "
                               "CollectionTime = ? AND CollectionNo <> ? AND MemberNo = ? AND trim(Animal) = ?)"),
                {p.date, p.shift, p.number, p.memberNo, p.animal.trimmed()})
        .toBool();
}

bool PouringStore::isPaid(qint64 memberNo, const QDate& date)
{
    // A payment or a bill whose period covers the date is enough, and both end days count: a
    // period from the 1st to the 10th covers the 10th but not the 11th. The four values are bound
    // twice, once for each table.
    return m_db
        .scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM MilkPayments WHERE CompanyId = ? AND MemberNo = ? AND "
                               "FromDate <= ? AND ToDate >= ?) OR EXISTS (SELECT 1 FROM DudhBillTable WHERE "
                               "CompanyId = ? AND MemberNo = ? AND FromDate <= ? AND ToDate >= ?)"),
                {m_company, memberNo, date, date, m_company, memberNo, date, date})
        .toBool();
}

void PouringStore::insert(const QString& table, const Pouring& p)
{
    // The values are bound by position and must keep the order of kColumns. Two neighbours of the
    // same type, such as cowDep and buffDep, could be swapped without any error.
    m_db.execute(table == kSaved ? kInsertSaved : kInsertWorking,
                 {p.companyId,     p.date,           p.shift,  p.number,  p.memberNo,     p.memberName,
                  p.animal,        p.liters,         p.fat,    p.rate,    p.amount,       p.tranId,
                  p.time,          p.city.trimmed(), p.clr,    p.snf,     p.cowTransport, p.buffTransport,
                  p.cowCommission, p.buffCommission, p.cowDep, p.buffDep, p.extraAmount,  p.entryMode});
}

void PouringStore::update(const QString& table, const Pouring& p)
{
    // The order differs from insert: CLR and SNF come before Rate, and date, shift and number
    // stand last for the WHERE part. Each row with that key is rewritten, even though find returns
    // just one.
    m_db.execute(table == kSaved ? kUpdateSaved : kUpdateWorking,
                 {p.companyId, p.memberNo, p.memberName, p.animal, p.liters, p.fat, p.clr, p.snf, p.rate, p.amount,
                  p.time, p.city.trimmed(), p.cowCommission, p.buffCommission, p.date, p.shift, p.number});
}

void PouringStore::insertFatOnly(const QString& table, const Pouring& p)
{
    // TranId is bound as 0 whatever the pouring carries.
    m_db.execute(table == kSaved ? kInsertFatOnlySaved : kInsertFatOnlyWorking,
                 {p.companyId, p.date, p.shift, p.number, p.memberNo, p.memberName, p.animal, p.liters, p.fat, p.rate,
                  p.amount, 0, p.time});
}

void PouringStore::updateFatOnly(const QString& table, const Pouring& p)
{
    m_db.execute(
        (table == kSaved ? QStringLiteral("UPDATE MilkCollections") : QStringLiteral("UPDATE MilkCollectionsTemp")) +
            kFatOnlyEdit,
        {p.companyId, p.memberNo, p.memberName, p.animal, p.liters, p.fat, p.rate, p.amount, p.time, p.date, p.shift,
         p.number});
}

SaveOutcome PouringStore::saveFatOnly(const Pouring& in, const PouringSettings& settings)
{
    return saveFatOnlyOn(PouringPath::FatOnly, in, settings);
}

// Shared by the fat-only and the centre save; path tells the admission check which of them is
// asking. Its refusals come before the first write, so they can return without a commit.
SaveOutcome PouringStore::saveFatOnlyOn(PouringPath path, const Pouring& in, const PouringSettings& settings)
{
    if (m_company == 0)
        return SaveOutcome::NoCompany;
    // A mouse click on the save button gets past the boxes' checks; a pouring without these is no pouring.
    if (in.memberNo == 0 || in.amount <= 0 || in.liters <= 0 || in.fat <= 0 || in.fat > kLargestFat || in.rate <= 0 ||
        in.number < 1 || in.number > kLargestPouringNo || !in.date.isValid())
        return SaveOutcome::Incomplete;
    Pouring p = in;
    // The company is the store's own, whatever the caller filled in, so the row and the later
    // payment checks speak of the same company.
    p.companyId = m_company;
    p.tranId = 0;
    Transaction t(m_db);
    if (const Refusal r = PouringAdmission(m_db, m_company, path).check(p); r != Refusal::None)
        return saveOutcomeOf(r);
    // The test applies only when the setting is exactly No; with any other value a member may pour
    // the same animal's milk more than once in a shift.
    if (settings.repeatCollection == No && isDuplicate(p))
        return SaveOutcome::Duplicate;
    // Read before any write, because it decides between insert and edit and keeps the former
    // member and amount, which an edit overwrites. The former member needs his own payment check,
    // as the pouring may be moving from him to someone else.
    const std::optional<Pouring> old = find(kWorking, p.date, p.shift, p.number);
    if (old && isPaid(old->memberNo, p.date))
        return SaveOutcome::Paid;

    MemberLitres litres(m_company);
    litres.touch(p.companyId, p.memberNo);
    if (!old) {
        insertFatOnly(kSaved, p);
        insertFatOnly(kWorking, p);
    } else {
        // The members now on the saved rows are noted before updateFatOnly replaces their numbers.
        // Afterwards the query would return the new member alone, and the former one's litres
        // would stay too high.
        for (const QSqlRecord& r : m_db.records(kKeyMembers, {p.date, p.shift, p.number}))
            litres.touch(r);
        updateFatOnly(kSaved, p);
        updateFatOnly(kWorking, p);
    }
    // An edit takes the old amount back and books the new one. A pouring of 300 corrected to 320
    // for the same member gives -300 and +320, so his balance moves by 20.
    if (settings.purchaseEntry == PurchaseAtCollection) {
        if (old)
            UpdateMemberBalance(old->memberNo, -old->amount);
        UpdateMemberBalance(p.memberNo, p.amount);
    }
    litres.apply(m_db);
    m_db.execute(QStringLiteral("DELETE FROM MilkCollectionsTemp WHERE CollectionNo = 0"));
    // The fat-only statements write no City, so the receipt carries none either. saveAtCentre
    // stores it once more with the centre.
    Pouring receipt = p;
    receipt.city.clear();
    writeReceipt(receipt);
    t.commit();
    return old ? SaveOutcome::Edited : SaveOutcome::Saved;
}

SaveOutcome PouringStore::saveAtCentre(const Pouring& in, const PouringSettings& settings)
{
    const QString centre = in.city.trimmed();
    if (centre.isEmpty())
        return SaveOutcome::NoCentre;
    // Joins the inner save and the City updates, so a pouring cannot be kept without its centre if
    // an update fails. A refusal from the inner save returns without a commit, as nothing was
    // written.
    Transaction t(m_db);
    const SaveOutcome outcome = saveFatOnlyOn(PouringPath::Centre, in, settings);
    if (outcome != SaveOutcome::Saved && outcome != SaveOutcome::Edited)
        return outcome;
    // The inner save leaves City out, so it is set afterwards by key in both tables. The centre
    // comes first in the list because SET stands before WHERE.
    const QVariantList key{centre, in.date, in.shift, in.number};
    m_db.execute(QStringLiteral("UPDATE MilkCollections SET City = ? WHERE CollectionDate = ? AND CollectionTime = ? "
                                "AND CollectionNo = ?"),
                 key);
    m_db.execute(QStringLiteral("UPDATE MilkCollectionsTemp SET City = ? WHERE CollectionDate = ? AND "
                                "CollectionTime = ? AND CollectionNo = ?"),
                 key);
    // Built from the caller's pouring, which the inner save did not change, so the store's company
    // has to be filled in again.
    Pouring receipt = in;
    receipt.companyId = m_company;
    receipt.city = centre;
    writeReceipt(receipt);
    t.commit();
    return outcome;
}

SaveOutcome PouringStore::save(const Pouring& in, const PouringSettings& settings)
{
    if (m_company == 0)
        return SaveOutcome::NoCompany;
    if (in.city.trimmed().isEmpty())
        return SaveOutcome::NoCentre;
    // One transaction: each read on its own would take and drop the file lock. The shift's expense row stays
    // whatever the save does next, so every refusal after it commits; nothing else is written before them.
    Transaction t(m_db);
    // The litres box takes no minus key, but a pasted text gets past it.
    const Refusal refusal = PouringAdmission(m_db, m_company, PouringPath::Counter).check(in);
    // These three refusals leave before the expense row is created. The others are held back until
    // after the completeness test, so an entry without a member number is reported as Incomplete
    // and not as a refusal of the member.
    if (refusal == Refusal::NotANumber || refusal == Refusal::OutsideYear || refusal == Refusal::NegativeLitres)
        return saveOutcomeOf(refusal);
    CreateShiftExpenses(in.date, in.shift);
    // An incomplete entry drops its lines, as a duplicate does further down. After the other
    // refusals the lines stay in place and the entry can be corrected.
    if (in.memberNo == 0 || in.amount == 0 || in.number < 1 || in.number > kLargestPouringNo) {
        clearEntryLines();
        t.commit();
        return SaveOutcome::Incomplete;
    }
    // The member, his bills and the fat and rate bounds, read with the year above.
    if (refusal != Refusal::None) {
        t.commit();
        return saveOutcomeOf(refusal);
    }
    Pouring p = in;
    p.companyId = m_company;
    p.city = in.city.trimmed();
    if (settings.repeatCollection == No && isDuplicate(p)) {
        clearEntryLines();
        t.commit();
        return SaveOutcome::Duplicate;
    }
    const std::optional<Pouring> old = find(kWorking, p.date, p.shift, p.number);
    // The pouring's own member was checked with the year; an edit must not take a paid pouring from another.
    if (old && isPaid(old->memberNo, p.date)) {
        t.commit();
        return SaveOutcome::Paid;
    }

    // Without this setting the save leaves member balances alone, both for the new amount and for
    // the one an edit replaces.
    const bool credit = settings.purchaseEntry == PurchaseAtCollection;
    MemberLitres litres(m_company);
    litres.touch(p.companyId, p.memberNo);
    if (!old) {
        insert(kSaved, p);
        insert(kWorking, p);
    } else {
        // The edit rewrites every saved row of the key as this pouring: their members' figures move too.
        for (const QSqlRecord& r : m_db.records(kKeyMembers, {p.date, p.shift, p.number}))
            litres.touch(r);
        update(kSaved, p);
        update(kWorking, p);
    }
    // The saved lines of the number are removed and written anew from the entry lines, so an edit
    // replaces them instead of adding to them: three old lines and two entered ones leave two. The
    // copy picks lines by date, shift and number, so the entry lines must already carry the
    // pouring's key, and they may be cleared only after it.
    m_db.execute(
        QStringLiteral("DELETE FROM MilkCollectionsDetails WHERE CollectionDate = ? AND CollectionTime = ? AND "
                       "CollectionNo = ?"),
        {p.date, p.shift, p.number});
    m_db.execute(kSaveLines, {p.date, p.shift, p.number});
    if (credit) {
        // Both bookings are needed because the member may have changed. If 300 booked for member
        // 12 becomes 320 for member 15, member 12 gets -300 and member 15 gets +320.
        if (old)
            UpdateMemberBalance(old->memberNo, -old->amount);
        UpdateMemberBalance(p.memberNo, p.amount);
    }
    // The noted members are settled in one go, once the pouring rows have reached their final
    // state.
    litres.apply(m_db);
    m_db.execute(QStringLiteral("DELETE FROM MilkCollectionsTemp WHERE CollectionNo = 0"));
    writeReceipt(p);
    // Emptied with the save rather than after it: one write to the file, not two.
    clearEntryLines();
    t.commit();
    return old ? SaveOutcome::Edited : SaveOutcome::Saved;
}

namespace {

// The daily screen's row: eleven columns in its own order; the others keep the table's defaults.
const QString kInsertDaily = QStringLiteral(
    "INSERT INTO MilkCollections (CompanyId, MemberNo, MemberName, Animal, CollectionDate, CollectionTime, "
    "CollectionNo, Liters, Fat, Rate, Amount) VALUES (?,?,?,?,?,?,?,?,?,?,?)");
// Blanks stored after the animal word (other writers leave them) make no other pouring.
const QString kDailyKey = QStringLiteral(
    " WHERE CompanyId = ? AND CollectionNo = ? AND CollectionDate = ? AND MemberNo = ? AND CollectionTime = ? AND "
    "trim(Animal) = ?");

bool completeDaily(const Pouring& p)
{
    // The figures are tested with positive comparisons, so a NaN, for which each of them is false,
    // counts as incomplete. Shift and animal must equal the known words exactly; both callers
    // therefore trim the animal first.
    return p.memberNo > 0 && p.date.isValid() && (p.shift == Morning || p.shift == Evening) && p.number >= 1 &&
           p.number <= kLargestPouringNo && (p.animal == Cow || p.animal == Buffalo) && p.liters > 0 && p.fat > 0 &&
           p.fat <= kLargestFat && p.rate > 0 && p.amount > 0;
}

} // namespace

SaveOutcome PouringStore::saveDaily(const Pouring& in, const PouringSettings& settings)
{
    if (m_company == 0)
        return SaveOutcome::NoCompany;
    Pouring p = in;
    p.companyId = m_company;
    p.animal = in.animal.trimmed();
    if (!completeDaily(p))
        return SaveOutcome::Incomplete;
    Transaction t(m_db);
    if (const Refusal r = PouringAdmission(m_db, m_company, PouringPath::Daily).check(p); r != Refusal::None)
        return saveOutcomeOf(r);
    // One pouring for each member, shift and animal is the rule here whatever repeatCollection
    // says, and the saved rows decide. The number plays no part: if member 12 has a Cow row under
    // number 3, another under number 7 is refused as well.
    const bool taken =
        m_db.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM MilkCollections WHERE CompanyId = ? AND MemberNo = ? "
                                   "AND CollectionDate = ? AND CollectionTime = ? AND trim(Animal) = ?)"),
                    {m_company, p.memberNo, p.date, p.shift, p.animal})
            .toBool();
    if (taken)
        return SaveOutcome::Duplicate;
    m_db.execute(kInsertDaily, {m_company, p.memberNo, p.memberName, p.animal, p.date, p.shift, p.number, p.liters,
                                p.fat, p.rate, p.amount});
    if (settings.purchaseEntry == PurchaseAtCollection)
        UpdateMemberBalance(p.memberNo, p.amount);
    // Follows the insert, so that the new row is there to be counted. One member is concerned, so
    // no MemberLitres list is needed.
    UpdateMemberClosingLitres(p.memberNo);
    t.commit();
    return SaveOutcome::Saved;
}

ChangeOutcome PouringStore::changeDaily(const Pouring& in, const PouringSettings& settings)
{
    Pouring p = in;
    p.animal = in.animal.trimmed();
    if (m_company == 0 || !completeDaily(p))
        return ChangeOutcome::Incomplete;
    // These values name the pouring and cannot be changed here; with another member or animal the
    // lookup simply finds no row. They stand in the order of kDailyKey and follow the four new
    // figures in the UPDATE.
    const QVariantList key{m_company, p.number, p.date, p.memberNo, p.shift, p.animal};
    Transaction t(m_db);
    const QList<QSqlRecord> rows = m_db.records(QStringLiteral("SELECT Amount FROM MilkCollections") + kDailyKey, key);
    if (rows.isEmpty())
        return ChangeOutcome::NotFound;
    // The daily change has fewer answers than the admission check has refusals. Those without a
    // counterpart come out as Incomplete.
    switch (PouringAdmission(m_db, m_company, PouringPath::Daily).check(p)) {
    case Refusal::None:
        break;
    case Refusal::OutsideYear:
        return ChangeOutcome::OutsideYear;
    case Refusal::NotAMember:
        return ChangeOutcome::NotAMember;
    case Refusal::Billed:
        return ChangeOutcome::Paid;
    default:
        return ChangeOutcome::Incomplete;
    }
    // These amounts were read before the UPDATE, which overwrites them.
    double oldAmount = 0;
    for (const QSqlRecord& r : rows)
        oldAmount += r.value(0).toDouble();
    m_db.execute(QStringLiteral("UPDATE MilkCollections SET Liters = ?, Fat = ?, Rate = ?, Amount = ?") + kDailyKey,
                 QVariantList{p.liters, p.fat, p.rate, p.amount} + key);
    // The key may match several rows, and the UPDATE gives each of them the new amount. Two rows
    // of 100 and 120 set to 130 move the balance by 130 * 2 - 220 = 40.
    if (settings.purchaseEntry == PurchaseAtCollection)
        UpdateMemberBalance(p.memberNo, p.amount * rows.size() - oldAmount);
    UpdateMemberClosingLitres(p.memberNo);
    t.commit();
    return ChangeOutcome::Changed;
}

void PouringStore::deleteScratchPourings()
{
    Transaction t(m_db);
    // Company 999 holds scratch rows of other runs, never pourings.
    m_db.execute(QStringLiteral("DELETE FROM MilkCollections WHERE CompanyId = 999"));
    t.commit();
}

DeleteOutcome PouringStore::deleteOne(const QDate& date, const QString& shift, int number,
                                      const PouringSettings& settings)
{
    // Looks in the saved table, so a pouring of a shift that is not in the working copy can be
    // deleted too.
    const std::optional<Pouring> stored = find(kSaved, date, shift, number);
    if (!stored)
        return DeleteOutcome::NotFound;
    if (isPaid(stored->memberNo, date))
        return DeleteOutcome::Paid;
    const QVariantList key{date, shift, number};
    Transaction t(m_db);
    MemberLitres litres(m_company);
    // The members have to be noted before the DELETE, which removes the rows that name them.
    for (const QSqlRecord& r : m_db.records(kKeyMembers, key))
        litres.touch(r);
    m_db.execute(QStringLiteral("DELETE FROM MilkCollections WHERE CollectionDate = ? AND CollectionTime = ? AND "
                                "CollectionNo = ?"),
                 key);
    // If the row stayed in the working copy, the next save under this number would count as an
    // edit and update a saved row that no longer exists.
    m_db.execute(QStringLiteral("DELETE FROM MilkCollectionsTemp WHERE CollectionDate = ? AND CollectionTime = ? AND "
                                "CollectionNo = ?"),
                 key);
    // Lines of a pouring that is gone would come back with the next pouring given its number.
    m_db.execute(QStringLiteral("DELETE FROM MilkCollectionsDetails WHERE CollectionDate = ? AND CollectionTime = ? "
                                "AND CollectionNo = ?"),
                 key);
    m_db.execute(QStringLiteral("DELETE FROM MilkCollectionsTemp WHERE CollectionNo = 0"));
    // The member and amount come from the record read at the start, since the row itself is gone
    // by now.
    if (settings.purchaseEntry == PurchaseAtCollection)
        UpdateMemberBalance(stored->memberNo, -stored->amount);
    litres.apply(m_db);
    t.commit();
    return DeleteOutcome::Deleted;
}

DeleteOutcome PouringStore::deleteMembersPouring(const QDate& date, const QString& shift, int number, qint64 memberNo,
                                                 const PouringSettings& settings)
{
    // With company and member in the key, another member's pouring under the same number is not
    // deleted.
    const QVariantList key{m_company, date, shift, number, memberNo};
    // One query answers two questions: SUM is NULL when no row matches, and otherwise it is the
    // amount to take back, also when the number holds several rows of the member.
    const QVariant amount =
        m_db.scalar(QStringLiteral("SELECT SUM(Amount) FROM MilkCollections WHERE CompanyId = ? AND "
                                   "CollectionDate = ? AND CollectionTime = ? AND CollectionNo = ? "
                                   "AND MemberNo = ?"),
                    key);
    if (amount.isNull())
        return DeleteOutcome::NotFound;
    if (isPaid(memberNo, date))
        return DeleteOutcome::Paid;
    Transaction t(m_db);
    m_db.execute(QStringLiteral("DELETE FROM MilkCollections WHERE CompanyId = ? AND CollectionDate = ? AND "
                                "CollectionTime = ? AND CollectionNo = ? AND MemberNo = ?"),
                 key);
    m_db.execute(QStringLiteral("DELETE FROM MilkCollectionsTemp WHERE CompanyId = ? AND CollectionDate = ? AND "
                                "CollectionTime = ? AND CollectionNo = ? AND MemberNo = ?"),
                 key);
    m_db.execute(QStringLiteral("DELETE FROM MilkCollectionsDetails WHERE CompanyId = ? AND CollectionDate = ? AND "
                                "CollectionTime = ? AND CollectionNo = ?"),
                 {m_company, date, shift, number});
    m_db.execute(QStringLiteral("DELETE FROM MilkCollectionsTemp WHERE CollectionNo = 0"));
    if (settings.purchaseEntry == PurchaseAtCollection)
        UpdateMemberBalance(memberNo, -amount.toDouble());
    UpdateMemberClosingLitres(memberNo);
    t.commit();
    return DeleteOutcome::Deleted;
}

DeleteOutcome PouringStore::deleteShift(const QDate& date, const QString& shift, const PouringSettings& settings)
{
    // Kept in memory because the member, amount and company of each row are still needed after the
    // DELETE.
    const QList<QSqlRecord> rows =
        m_db.records(QStringLiteral("SELECT MemberNo, Amount, CompanyId FROM MilkCollections WHERE CollectionDate = ? "
                                    "AND CollectionTime = ?"),
                     {date, shift});
    // Each row is checked before the first write, so a single paid member keeps the whole shift
    // from being deleted.
    for (const QSqlRecord& r : rows)
        if (isPaid(r.value(0).toLongLong(), date))
            return DeleteOutcome::Paid;
    const QVariantList key{date, shift};
    Transaction t(m_db);
    m_db.execute(QStringLiteral("DELETE FROM MilkCollections WHERE CollectionDate = ? AND CollectionTime = ?"), key);
    m_db.execute(QStringLiteral("DELETE FROM MilkCollectionsTemp WHERE CollectionDate = ? AND CollectionTime = ?"),
                 key);
    m_db.execute(QStringLiteral("DELETE FROM MilkCollectionsDetails WHERE CollectionDate = ? AND CollectionTime = ?"),
                 key);
    MemberLitres litres(m_company);
    // Amounts are taken back row by row: a member with pourings of 100 and 150 gets -100 and -150.
    // Litres are only noted here, under the company of the row, and settled together by apply.
    for (const QSqlRecord& r : rows) {
        const qint64 member = r.value(0).toLongLong();
        if (settings.purchaseEntry == PurchaseAtCollection)
            UpdateMemberBalance(member, -r.value(1).toDouble());
        litres.touch(r.value(2).toInt(), member);
    }
    litres.apply(m_db);
    t.commit();
    // The deletes run even when no saved row was found, so working rows and lines left for the
    // shift are cleared although the answer is NotFound.
    return rows.isEmpty() ? DeleteOutcome::NotFound : DeleteOutcome::Deleted;
}

void PouringStore::CreateShiftExpenses(const QDate& date, const QString& shift)
{
    expenses::addShiftSheetForPouring(m_db, m_company, date, shift);
}

void PouringStore::UpdateMemberClosingLitres(qint64 memberNo)
{
    // Settles one member at once, for the methods that concern a single member. Those that can
    // touch several collect them in MemberLitres.
    recomputeClosingLitres(m_db, m_company, memberNo);
}

// The amount is a change and not a new balance: positive books a pouring, negative takes one back,
// and the difference from changeDaily can have either sign.
void PouringStore::UpdateMemberBalance(qint64 memberNo, double amount)
{
    members::UpdateMemberBalance(m_db, m_company, memberNo, amount);
}

void PouringStore::writeReceipt(const Pouring& p)
{
    // The saves call this with their own transaction still open, so this one is nested and the
    // receipt belongs to the save.
    Transaction t(m_db);
    // The values are matched to the receipt's fields by position. The company is the store's, not
    // the one in the pouring.
    receipts::storeReceipt(m_db, {m_company, p.date, p.shift, p.number, p.memberNo, p.memberName, p.animal, p.liters,
                                  p.fat, p.rate, p.amount, p.time, p.city.trimmed()});
    t.commit();
}

} // namespace kovrel::collection
