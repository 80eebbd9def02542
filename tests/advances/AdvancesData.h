#pragma once

#include <QString>
#include <QVariant>

namespace kovrel::test {

// Members with their deposit, advance and feed accounts, numbered 100, 200 and 300 plus the member,
// over a fixture that gives db(), value() and addAccount(code, name, group, opening) on a new
// installation (company 1, year 2026-2027, today 19/12/2026).
template <class Base>
class AdvancesData : public Base {
protected:
    static QString depositName(const QString& member) { return member + QString::fromUtf16(u"\u00b3zova\u00b4"); }
    static QString advanceName(const QString& member)
    {
        return member + QString::fromUtf16(u"\u00b3A^Dvhansaosa\u00b4");
    }
    static QString feedName(const QString& member)
    {
        return member + QString::fromUtf16(u"\u00b3KaV iva\u00cbI\u00b4");
    }

    // A member with its three accounts (each opening balance given), or with the links left empty.
    void member(qint64 no, const QString& name, double deposit = 0, double advance = 0, double feed = 0,
                bool linked = true)
    {
        this->addAccount(100 + no, depositName(name), QStringLiteral("zova"), deposit);
        this->addAccount(200 + no, advanceName(name), QString::fromUtf16(u"A^Dvhansaosa \u00b3yaoNao\u00b4"), advance);
        this->addAccount(300 + no, feedName(name), QString::fromUtf16(u"KaV iva\u00cbI \u00b3yaoNao\u00b4"), feed);
        this->db().exec(QStringLiteral("INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName, Address, "
                                       "AccThevNo, AccAdvanceNo, AccKhadyaSaleNo) VALUES (1, ?, ?, '9876543210', ?, "
                                       "?, ?)"),
                        {no, name, linked ? QVariant(100 + no) : QVariant(), linked ? QVariant(200 + no) : QVariant(),
                         linked ? QVariant(300 + no) : QVariant()});
        this->db().exec(QStringLiteral("UPDATE AccountMaster SET MemberNo = ? WHERE Ac_Code IN (?, ?, ?)"),
                        {no, 100 + no, 200 + no, 300 + no});
    }

    // The balance the journal gives the account, its group's nature taken into account.
    double fromJournal(qint64 code)
    {
        return this
            ->value(QStringLiteral(
                        "SELECT a.Ac_Op_Bal + CASE WHEN g.Gr_CrDr = 'CR' THEN -1 ELSE 1 END * "
                        "((SELECT TOTAL(OPR_Amount) FROM OtherPaymentReceipt WHERE OPR_DR_Code = a.Ac_Code) - "
                        "(SELECT TOTAL(OPR_Amount) FROM OtherPaymentReceipt WHERE OPR_CR_Code = a.Ac_Code)) "
                        "FROM AccountMaster a JOIN GroupMaster g ON g.Gr_Name = a.Ac_Gr_Name WHERE a.Ac_Code = ?"),
                    {code})
            .toDouble();
    }
};

} // namespace kovrel::test
