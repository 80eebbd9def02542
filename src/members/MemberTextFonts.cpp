/*
 * Keeps, for a member's bank texts, whether each is stored in Marathi, as MemberTextFonts rows
 * keyed by field. Reading starts from the defaults and lets stored rows override them;
 * marathiExpression applies the same rule inside a report's SQL, so the two must change together.
 * Writing replaces the member's rows as a set and opens no transaction itself.
 */
#include "members/MemberTextFonts.h"

namespace kovrel::members {

namespace {

struct FieldName {
    TextField field;
    const char* column;
    bool TextFonts::*font;
};

// The column strings are the Field values stored in the table, so renaming one orphans rows
// already saved.
const FieldName kFields[] = {
    {TextField::BankName, "BankName", &TextFonts::bankName},
    {TextField::BranchName, "BranchName", &TextFonts::branchName},
    {TextField::PayTo, "PayTo", &TextFonts::payTo},
    {TextField::Ifsc, "IFSC", &TextFonts::ifsc},
};

const FieldName& nameOf(TextField field)
{
    for (const FieldName& f : kFields)
        if (f.field == field)
            return f;
    // Reached only by a TextField without an entry in kFields, which would then read BankName's
    // rows.
    return kFields[0];
}

} // namespace

bool payToIsName(const QString& payTo, const QString& memberName)
{
    const QString p = payTo.trimmed();
    // Two blank texts are no match, so an empty pay-to stays English.
    return !p.isEmpty() && p == memberName.trimmed();
}

TextFonts textFonts(Database& db, int companyId, qint64 memberNo)
{
    TextFonts fonts;
    const auto member = db.record(QStringLiteral("SELECT PayTo, MemberName FROM MembersMaster WHERE CompanyId = ? AND "
                                                 "MemberNo = ? ORDER BY rowid LIMIT 1"),
                                  {companyId, memberNo});
    if (member)
        fonts.payTo = payToIsName(member->value(0).toString(), member->value(1).toString());
    // Later rows overwrite earlier ones, so the highest rowid wins among duplicates, as in
    // marathiExpression.
    for (const QSqlRecord& r :
         db.records(QStringLiteral("SELECT Field, Marathi FROM MemberTextFonts WHERE CompanyId = ? "
                                   "AND MemberNo = ? ORDER BY rowid"),
                    {companyId, memberNo}))
        for (const FieldName& f : kFields)
            if (r.value(0).toString() == QLatin1String(f.column))
                fonts.*(f.font) = r.value(1).toInt() != 0;
    return fonts;
}

QString marathiExpression(TextField field, const QString& alias)
{
    const FieldName& f = nameOf(field);
    const QString fallback =
        field == TextField::PayTo
            ? QStringLiteral("(trim(coalesce(%1.PayTo, '')) <> '' AND trim(%1.PayTo) = trim(%1.MemberName))").arg(alias)
            : QStringLiteral("0");
    // alias goes in as SQL text, not as a bound value, so it must be the caller's own name for
    // MembersMaster.
    return QStringLiteral("coalesce((SELECT f.Marathi FROM MemberTextFonts f WHERE f.CompanyId = %1.CompanyId AND "
                          "f.MemberNo = %1.MemberNo AND f.Field = '%2' ORDER BY f.rowid DESC LIMIT 1), %3)")
        .arg(alias, QLatin1String(f.column), fallback);
}

void writeTextFonts(Database& db, int companyId, qint64 memberNo, const TextFonts& fonts)
{
    deleteTextFonts(db, companyId, memberNo);
    for (const FieldName& f : kFields)
        db.exec(QStringLiteral("INSERT INTO MemberTextFonts (CompanyId, MemberNo, Field, Marathi) VALUES (?, ?, ?, ?)"),
                {companyId, memberNo, QLatin1String(f.column), fonts.*(f.font) ? 1 : 0});
}

void deleteTextFonts(Database& db, int companyId, qint64 memberNo)
{
    db.exec(QStringLiteral("DELETE FROM MemberTextFonts WHERE CompanyId = ? AND MemberNo = ?"), {companyId, memberNo});
}

} // namespace kovrel::members
