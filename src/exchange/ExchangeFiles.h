#pragma once

#include "platform/db/Database.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// The five plain files exchanged with the mobile collection app: members and the newest charts out,
// the phones' pourings in. The files are the app's bytes (Windows-1252, CR LF, no quotes).
namespace kovrel::exchange {

enum class AppFormat {
    Ver1,    // "Kovrel Ver1 / 2": the previous edition's database, no CLR or SNF
    Ver1Snf, // "Kovrel Ver1 SNF": the previous edition's database, with CLR and SNF
    Plus5,   // "KovrelPlus 5": this program's database, every column
};

// The format a choice text names; any text but the two others is "Kovrel Ver1 / 2".
AppFormat appFormatOf(const QString& text);
QStringList appFormatTexts();

QString memberFileName();     // member.txt
QString cowRateFileName();    // crate.txt
QString buffRateFileName();   // brate.txt
QString fatChartFileName();   // the app's fixed name of the chart by fat
QString collectionFileName(); // collection.txt

// A number as the app reads it: the shortest decimal form, no exponent, no trailing zeros.
QString numberText(double value);

// Which members the member file holds: a number range (0 to 0 is every member) and a village (empty
// is every village).
struct MemberChoice {
    int companyId = 0;
    qint64 fromNo = 0;
    qint64 toNo = 0;
    QString village;
};

// The member file's bytes, in member number order.
QByteArray memberLines(Database& db, AppFormat format, const MemberChoice& choice);

// The rate file's bytes of the animal ("gaaya" the cow chart, else the buffalo chart): only the newest
// chart, of one village's rate group when village is given. found is false when the chart has no rows.
QByteArray rateLines(Database& db, const QString& animal, const QString& village, bool* found);
QString rateFileNameOf(const QString& animal);

// The chart by fat, every row.
QByteArray fatChartLines(Database& db, AppFormat format);

// Rewrites the file name in folder with bytes, through a temporary file renamed over it. Empty on
// success, else why not.
QString writeExchangeFile(const QString& folder, const QString& name, const QByteArray& bytes);

// One pouring of collection.txt, as its line holds it: the shift and the animal may be other words than the
// system's own.
struct CollectionRecord {
    int line = 0;
    QDate date;
    QString shift;
    qint64 memberNo = 0;
    QString memberName;
    QString animal;
    double liters = 0;
    double fat = 0;
    double rate = 0;
    double amount = 0;
    double snf = 0;
};

struct CollectionFile {
    QList<CollectionRecord> records;
    QString refusal;       // why the file cannot be taken, naming the line and field; empty when it can
    QString firstDateText; // the first date field that was not a date on its own, as read; empty when none
};

// Reads and checks every line of collection.txt's bytes; nothing is taken from a file that is refused. A line is
// refused for what it cannot hold: a date that cannot be read, a field too many or too few, a number field that is
// no number (or negative), a member number that is no whole number.
CollectionFile readCollectionFile(const QByteArray& bytes);

// The fields of one line: a comma ends a field, leading blanks of an unquoted field are dropped, and a
// field in double quotes may hold commas.
QStringList collectionFields(const QString& line);

// What an import takes: the pourings dated from..to of the shifts named (an empty list is both).
struct ImportRequest {
    AppFormat format = AppFormat::Plus5;
    int companyId = 0;
    QDate from;
    QDate to;
    QStringList shifts;
    QString village;
};

struct ImportResult {
    QString refusal; // why nothing was written; empty when the import ran
    int taken = 0;
    int duplicates = 0;
    int passedOver = 0;
    QStringList added;        // "dd/MM/yyyy number" of each added pouring
    QStringList notMembers;   // "member 7 (line 3)" of each added pouring whose number names no member
    QStringList otherAnimals; // `animal "baOla" (line 4)` of each added pouring under neither "gaaya" nor "mhOsa"
    QStringList otherShifts;  // `shift "dupaar" (line 5)` of each record of the dates asked for, left out for it
};

// What an import tells while it runs: the first date field that was not a date on its own (before
// anything is added), each pouring as it is added, each duplicate as it is skipped.
struct ImportProgress {
    std::function<void(const QString& text)> dateNotFound;
    // Each day of the request and each of its shifts (morning before evening), as its pourings begin to be added.
    std::function<void(const QDate& day, const QString& shift)> shiftStarted;
    std::function<void(const CollectionRecord& record, int number)> added;
    std::function<void(const CollectionRecord& record)> duplicate;
};

// Checks the file, then adds the taken pourings in one transaction, day by day and shift by shift (a shift's in
// the file's order). A taken pouring outside the open year, in a period billed for its member or with a fat or
// rate out of bounds refuses the whole import, naming the dates, members or line; nothing is written. One whose
// number names no member of the company is added all the same and named in notMembers, one under another animal
// word in otherAnimals; a record of the dates asked for whose shift is no shift word is taken by no import and
// named in otherShifts. The records of other dates are not looked at.
ImportResult importCollections(Database& db, const ImportRequest& request, const QByteArray& bytes,
                               const ImportProgress& progress = {});

// The company of the previous edition's database (its CompanySelected row); 0 when none.
int previousEditionCompany(Database& db);

// CLR from SNF and fat, to one decimal.
double clrOf(double snf, double fat);

} // namespace kovrel::exchange

namespace kovrel::exchange {

// The date of the file's last record; invalid when it has none or is refused.
QDate lastRecordDate(const QByteArray& bytes);
// The latest CollectionDate of MilkCollections; invalid when there is none.
QDate latestCollectionDate(Database& db);

} // namespace kovrel::exchange
