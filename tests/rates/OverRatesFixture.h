/*
 * Extends the rates fixture with two members and a reader that gives one member's over-rates as
 * texts in order of fat, ready to compare with a list.
 */
#pragma once

#include "RatesFixture.h"

#include <QSqlRecord>

namespace kovrel::test {

// Members 12 and 14 for the over-rates by fat.
template <class Base>
class OverRatesOn : public RatesOn<Base> {
protected:
    void SetUp() override
    {
        // The base set-up comes first, as it prepares the database that the inserts go into.
        RatesOn<Base>::SetUp();
        for (const auto& [no, name] : {std::pair{12, "rama"}, std::pair{14, "shama"}})
            this->db().exec("INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName) VALUES (1, ?, ?)",
                            {no, QString::fromLatin1(name)});
    }
    QStringList rows(int member)
    {
        QStringList out;
        for (const QSqlRecord& r : this->db().records(
                 "SELECT Fat, CowRate, BuffRate FROM OverRates WHERE MemberNo = ? ORDER BY Fat", {member}))
            out << QStringLiteral("%1|%2|%3")
                       .arg(r.value(0).toDouble())
                       .arg(r.value(1).toDouble())
                       .arg(r.value(2).toDouble());
        return out;
    }
};

} // namespace kovrel::test
