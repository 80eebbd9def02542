#include "Society.h"

#include "core/NewInstallation.h"
#include "core/screens/RunTimeState.h"
#include "members/Members.h"
#include "platform/db/SchemaLoader.h"

#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <map>
#include <random>
#include <stdexcept>

using namespace kovrel;

namespace bench {

void newDatabase(Database& db, const QString& path)
{
    db.close();
    QFile::remove(path);
    QString error;
    if (!db.create(path, QStringLiteral("bench"), &error))
        throw DbError(error.toStdString());
    createSchema(db, QString::fromLatin1(NewInstallation::kSchemaFolder),
                 QString::fromLatin1(NewInstallation::kDeliveredFolder), NewInstallation::kSchemaVersion);
    runtime().gCompanyId = 1;
}

void addMembers(Database& db, int from, int to)
{
    for (int m = from; m <= to; ++m) {
        members::MemberEntry e;
        e.memberNo = m;
        e.memberName = QStringLiteral("saBaasad %1").arg(m);
        e.city = QStringLiteral("gaava");
        e.animal = members::Cow;
        e.paymentType = members::Cash;
        e.cowOpeningLits = QStringLiteral("12.5");
        if (!members::addMember(db, 1, e))
            throw DbError("a member was not added");
    }
}

long long postJournal(Database& db)
{
    QSqlQuery journal(db.handle());
    journal.prepare(QStringLiteral("INSERT INTO OtherPaymentReceipt (CompanyID, OPR_TransactionID, OPR_Date, "
                                   "OPR_DR_Code, OPR_CR_Code, OPR_Amount, OPR_VoucherType) VALUES (1, ?, ?, ?, ?, ?, 'J')"));
    std::mt19937 random(2026);
    std::uniform_int_distribution<int> paise(10'000, 900'000);
    std::map<QDate, int> numbers; // the next voucher number of each date
    long long rows = 0;
    auto post = [&](const QDate& date, qint64 dr, qint64 cr, double amount) {
        journal.addBindValue(++numbers[date]);
        journal.addBindValue(date.toString(Qt::ISODate));
        journal.addBindValue(dr);
        journal.addBindValue(cr);
        journal.addBindValue(amount);
        if (!journal.exec())
            throw DbError("journal insert failed");
        ++rows;
    };
    Transaction t(db);
    for (const QSqlRecord& r : db.records(QStringLiteral("SELECT AccThevNo, AccDudhPurchaseNo, AccAdvanceNo, "
                                                         "AccKhadyaSaleNo FROM MembersMaster ORDER BY MemberNo"))) {
        const qint64 thev = r.value(0).toLongLong(), purchase = r.value(1).toLongLong();
        const qint64 advance = r.value(2).toLongLong(), feed = r.value(3).toLongLong();
        for (int p = 0; p < 36; ++p) {
            const QDate billDate = kYearStart.addDays(10 * p + 9);
            const double bill = paise(random) / 100.0;
            post(billDate, 7, purchase, bill);             // milk bill
            post(billDate, purchase, thev, bill * 0.01);    // deposit
            post(billDate, purchase, feed, bill * 0.05);    // feed recovered
            post(billDate, purchase, advance, bill * 0.02); // advance recovered
            if (p % 3 == 0) {
                post(billDate.addDays(-4), feed, 10, bill * 0.15); // feed sale bill
                post(billDate.addDays(-2), advance, 1, 500);       // advance paid
            }
        }
    }
    t.commit();
    return rows;
}

} // namespace bench
