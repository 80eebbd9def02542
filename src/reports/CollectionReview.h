#pragma once

#include "collection/PouringStore.h"
#include "platform/db/Database.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace kovrel::reports {

// What the review is asked for. Member numbers are 32-bit and more; the shift is "sakaL", "saMQyaakaL" or
// "daonhI" (both).
struct ReviewRequest {
    QDate from;
    QDate to;
    qint64 fromNo = 0;
    qint64 toNo = 0;
    QString shift;
};

// Swapped bounds are put right as the review does it: a From date after the To date becomes the To date, and
// a To number below the From number makes the From number the To number.
ReviewRequest normalised(ReviewRequest r);

// One member's line: litres and amounts of both animals, the deposit deducted, the transport extra, the net.
struct ReviewLine {
    qint64 memberNo = 0;
    QString memberName;
    double cowLtr = 0;
    double buffLtr = 0;
    double totalLtr = 0;
    double cowAmt = 0;
    double buffAmt = 0;
    double totalAmt = 0;
    double thev = 0;
    double sankalan = 0;
    double netAmt = 0;
};

struct ReviewResult {
    bool done = false; // false: no company is open, nothing was computed or written
    QList<ReviewLine> lines;
    ReviewLine totals;
    // Members with pourings and no personal settings row, in member order: they were given zero rates.
    QList<qint64> withoutSettings;
    // The running cow and buffalo transport extras as the last over-rated pouring of each animal left them;
    // unset when no such pouring was read.
    std::optional<double> cowTransport;
    std::optional<double> buffTransport;
};

// The member summary of the period: one line per member of the range with litres in the shift, in member
// order, also written into SankalanReport (emptied first) in one transaction. Litres and amounts are running
// sums rounded at every pouring (one and two decimals); the transport extra is the member's fixed per-litre
// rate when his FixTransport is "haoya", else his over-rate at each pouring's fat.
ReviewResult computeReview(Database& db, int companyId, const ReviewRequest& request);
// Empties SankalanReport, so no earlier review is shown or printed while a new one is asked for.
void clearReview(Database& db);

// One pouring as the member details list it.
struct ReviewPouring {
    int companyId = 0;
    QDate date;
    QString shift;
    int number = 0;
    QString animal;
    double liters = 0;
    double fat = 0;
    double clr = 0;
    double snf = 0;
    double rate = 0;
    double amount = 0;
};

// The member's pourings of the period in the shift (both shifts for "daonhI"), by date (and shift).
QList<ReviewPouring> memberPourings(Database& db, qint64 memberNo, const QDate& from, const QDate& to,
                                    const QString& shift);

enum class ReviewDelete { Deleted, NothingFound, Paid, NoCompany };

// Deletes the company's pourings among what the details show (the member's pourings of the period in the shift)
// through the pouring store, so the lot lines, closing litres and balance follow, in one transaction; another
// company's pourings stay. Refused, with nothing deleted, when a milk payment covers any of the company's. The
// number deleted goes to *count.
ReviewDelete deleteMemberPourings(Database& db, int companyId, qint64 memberNo, const QDate& from, const QDate& to,
                                  const QString& shift, int* count = nullptr);

} // namespace kovrel::reports
