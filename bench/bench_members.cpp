// Adding the 2,000 members of a society through the member logic (row, six ledger accounts, default
// settings, each member one transaction), beside inserting the same rows with bare prepared
// statements, one transaction per member too. Prints both times and their ratio.

#include "core/NewInstallation.h"
#include "core/RunTimeState.h"
#include "members/Members.h"
#include "platform/db/Database.h"
#include "platform/db/SchemaLoader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

using namespace kovrel;

namespace {

constexpr int kMembers = 2000;

void freshDatabase(const QString& path)
{
    Database& db = runtime().gConnection;
    db.close();
    QString error;
    if (!db.create(path, QStringLiteral("bench"), &error))
        throw DbError(error.toStdString());
    createSchema(db, QString::fromLatin1(NewInstallation::kSchemaFolder),
                 QString::fromLatin1(NewInstallation::kDeliveredFolder), NewInstallation::kSchemaVersion);
    runtime().gCompanyId = 1;
}

members::MemberEntry entryOf(int m)
{
    members::MemberEntry e;
    e.memberNo = m;
    e.memberName = QStringLiteral("saBaasad %1").arg(m);
    e.city = QStringLiteral("gaava");
    e.animal = members::Cow;
    e.paymentType = members::Cash;
    e.cowOpeningLits = QStringLiteral("12.5");
    return e;
}

double throughLogic()
{
    Database& db = runtime().gConnection;
    QElapsedTimer timer;
    timer.start();
    for (int m = 1; m <= kMembers; ++m)
        if (!members::addMember(db, 1, entryOf(m)))
            throw DbError("add failed");
    return double(timer.nsecsElapsed()) / 1e6;
}

double bareSql()
{
    Database& db = runtime().gConnection;
    const QString suffixes[6] = {QStringLiteral("\u00b3zova\u00b4"), QStringLiteral("\u00b3dUQa purvazodar\u00b4"),
                                 QStringLiteral("\u00b3A^Dvhansaosa\u00b4"), QStringLiteral("\u00b3KaV iva\u00cbI\u00b4"),
                                 QStringLiteral("ikraNaa ]QaarI"), QStringLiteral("\u00b3dUQa iva\u00cbI\u00b4")};
    const QString groups[6] = {QStringLiteral("zova"), QStringLiteral("dUQa purvazodar"),
                               QStringLiteral("A^Dvhansaosa \u00b3yaoNao\u00b4"), QStringLiteral("KaV iva\u00cbI \u00b3yaoNao\u00b4"),
                               QStringLiteral("ikraNaa iva\u00cbI \u00b3yaoNao\u00b4"), QStringLiteral("dUQa iva\u00cbI \u00b3yaoNao\u00b4")};
    QSqlQuery account(db.handle());
    account.prepare(QStringLiteral("INSERT INTO AccountMaster (CompanyID, Ac_Gr_Code, Ac_Gr_Name, Ac_Code, Ac_Name, "
                                   "Ac_Op_Bal, Ac_Cl_Bal, Ac_Op_CrDr, Ac_Cl_CrDr, Ac_Gr_Base_Group, Ac_Gr_Statement, "
                                   "Ac_Gr_Location, MemberNo) SELECT 1, Gr_Code, Gr_Name, ?, ?, 0, 0, Gr_CrDr, Gr_CrDr, "
                                   "Gr_Base_Group, Gr_Statement, Gr_Location, ? FROM GroupMaster WHERE Gr_Name = ?"));
    QSqlQuery member(db.handle());
    member.prepare(QStringLiteral("INSERT INTO MembersMaster VALUES (1, ?, ?, 0, '', ?, ?, ?, '', '', 0, 'C', 0, 'C', 0, "
                                  "0, 0, 0, 0, 0, 12.5, 12.5, 0, 0, 0, 0, 0, 0, '', '', '', '', ?, ?, ?, ?, ?, ?, ?)"));
    QSqlQuery drop(db.handle());
    drop.prepare(QStringLiteral("DELETE FROM MembersPersonalSetting WHERE MemberNo = ?"));
    QSqlQuery setting(db.handle());
    setting.prepare(QStringLiteral("INSERT INTO MembersPersonalSetting VALUES (1, ?, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "
                                   "0, 0, '', '', '0', '0')"));
    const auto run = [](QSqlQuery& q) {
        if (!q.exec())
            throw DbError("bare insert failed");
    };
    QElapsedTimer timer;
    timer.start();
    qint64 code = db.scalar(QStringLiteral("SELECT MAX(Ac_Code) FROM AccountMaster")).toLongLong();
    for (int m = 1; m <= kMembers; ++m) {
        Transaction t(db);
        const QString name = QStringLiteral("saBaasad %1").arg(m);
        qint64 codes[6];
        for (int k = 0; k < 6; ++k) {
            codes[k] = ++code;
            account.addBindValue(code);
            account.addBindValue(name + suffixes[k]);
            account.addBindValue(m);
            account.addBindValue(groups[k]);
            run(account);
        }
        member.addBindValue(m);
        member.addBindValue(name);
        member.addBindValue(QStringLiteral("gaava"));
        member.addBindValue(members::Cow);
        member.addBindValue(members::Cash);
        member.addBindValue(members::ProducerAndCustomer);
        for (int k : {0, 1, 2, 3, 5})
            member.addBindValue(codes[k]);
        member.addBindValue(members::Yes);
        run(member);
        drop.addBindValue(m);
        run(drop);
        setting.addBindValue(m);
        run(setting);
        t.commit();
    }
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    try {
        freshDatabase(folder.filePath(QStringLiteral("Logic.db")));
        const double logic = throughLogic();
        const int members = runtime().gConnection.scalar(QStringLiteral("SELECT COUNT(*) FROM MembersMaster")).toInt();
        freshDatabase(folder.filePath(QStringLiteral("Bare.db")));
        const double bare = bareSql();
        runtime().gConnection.close();
        std::printf("members added: %d\n", members);
        std::printf("through the member logic: %10.1f ms (%.3f ms a member)\n", logic, logic / kMembers);
        std::printf("bare SQL, same rows:      %10.1f ms (%.3f ms a member)\n", bare, bare / kMembers);
        std::printf("ratio logic / bare:       %10.2f\n", logic / bare);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_members: %s\n", e.what());
        return 1;
    }
    return 0;
}
