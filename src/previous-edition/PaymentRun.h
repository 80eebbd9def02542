#pragma once

#include "previous-edition/Payment.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

namespace kovrel::previous {

// A payment of every member in a range of numbers, for one period and bill date.
struct RunRequest {
    int companyId = 0;
    QDate from;
    QDate to;
    QDate billDate;
    qint64 firstMember = 0;
    qint64 lastMember = 0;
    bool depositByList = false;
    bool installmentCap = false;
    double extraRsPerLtr = 0; // the screen's extra rupees per litre; it takes part in no amount
    bool previousEdition = false;
};

struct RunResult {
    int saved = 0;
    QList<qint64> alreadyPaid; // in number order, each once
    QList<qint64> withoutMilk;
    QList<qint64> negativeNet;
    qint64 failedMember = 0; // the member whose payment failed; the run stopped there
    QString failure;
    bool ok() const { return failure.isEmpty(); }
};

// Called after each member number with it; a member saved moves the totals.
using RunProgress = std::function<void(qint64 memberNo, bool saved)>;

// Pays each member of the range in number order: numbers missing from the member list are skipped, each
// member is worked out and saved in a transaction of his own under the bill date's next number. The list of
// members without milk is emptied first. A failing member stops the run; those saved before stay.
RunResult runPayments(Database& db, const RunRequest& r, const RunProgress& progress = {});

// The totals of the bill date's payments in the member range, whenever they were saved.
struct RunTotals {
    double litres = 0;
    double amount = 0;
    double kapat = 0;
    double net = 0;
};
RunTotals CalRunTotals(Database& db, int companyId, const QDate& billDate, qint64 firstMember, qint64 lastMember);

// The run's message at its end naming the members already paid and those whose net was below 0; empty
// when there were none.
QString runMessage(const RunResult& r);

} // namespace kovrel::previous
