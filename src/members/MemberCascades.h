#pragma once

#include "core/Cascade.h"

#include <QString>
#include <QtGlobal>

namespace kovrel::members {

// A member's row as it was rewritten: the name it had, and the name and centre it has now. Areas
// that keep the member's name or centre on their own rows follow it here.
struct MemberChange {
    int companyId = 0;
    qint64 memberNo = 0;
    QString previousName; // trimmed; empty when it was not known
    QString name;
    QString city;
};

// A member taken out of a company.
struct MemberRemoval {
    int companyId = 0;
    qint64 memberNo = 0;
    QString name; // trimmed: the older journal names the member by it
};

// A customer's row as it was rewritten.
struct CustomerChange {
    int companyId = 0;
    qint64 customerNo = 0;
    QString previousName; // trimmed; empty when it was not known
    QString name;
};

// A customer taken out of a company.
struct CustomerRemoval {
    int companyId = 0;
    qint64 customerNo = 0;
};

// Run by modifyMember, deleteMember, modifyCustomer and deleteCustomer inside their transactions.
Cascade<MemberChange>& memberChanged();
Cascade<MemberRemoval>& memberDeleted();
Cascade<CustomerChange>& customerChanged();
Cascade<CustomerRemoval>& customerDeleted();

// The members area's own steps in the lists of the areas below it (an account deleted).
void registerCascades();

} // namespace kovrel::members
