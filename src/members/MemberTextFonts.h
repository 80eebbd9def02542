#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <optional>

// Which of a member's bank texts are stored Marathi. The member screen takes bank, branch, pay-to and
// IFSC in English unless switched, so one column holds both kinds; the font each was typed in is kept
// beside the member. Rows stored before that follow the boxes' defaults: bank, branch and IFSC English,
// pay-to Marathi where it is the member's own name.
namespace kovrel::members {

enum class TextField { BankName, BranchName, PayTo, Ifsc };

struct TextFonts {
    bool bankName = false;
    bool branchName = false;
    bool payTo = false;
    bool ifsc = false;
};

// The pay-to's default: Marathi when it is the member's (stored Marathi) name.
bool payToIsName(const QString& payTo, const QString& memberName);

// The member's kept fonts, each field with no row at its default.
TextFonts textFonts(Database& db, int companyId, qint64 memberNo);

// An SQL expression, 1 when the field of the MembersMaster row named by alias is stored Marathi and 0
// when English, for reports that join the member.
QString marathiExpression(TextField field, const QString& alias);

// Replaces the member's kept fonts; run inside the save's transaction.
void writeTextFonts(Database& db, int companyId, qint64 memberNo, const TextFonts& fonts);
void deleteTextFonts(Database& db, int companyId, qint64 memberNo);

} // namespace kovrel::members
