#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

namespace kovrel {
class Database;
}

namespace kovrel::advances {

// Advances given in the older journal: a header in TransactionsMaster naming the member by name, one line per
// advance type in TransactionsDetails. The lines of the voucher on the screen stay with the screen (WorkingLines)
// until the store: TransactionsDetailsTemp stays in the schema, emptied by a new year, but nothing writes it.
inline const QString kPaymentType = QStringLiteral("pomaonT");
inline const QString kCashAccount = QStringLiteral("raoK");
inline const QString kAdvanceMark = QStringLiteral("]cala");
inline const QString kAdvanceGivenNarration = QStringLiteral("]cala idlaI.");

// Members' credit sales count as advances at payment time (the setting "Sales"): every line is an advance.
bool creditSalesAreAdvances(Database& db);
// The advance types offered: the advance alone when members' credit sales count as advances.
QStringList FillAdvanceTypes(Database& db);
// A type of the advance-type list (of any company), blanks at either end not counted.
bool isAdvanceType(Database& db, const QString& type);

// The open company's members a voucher is given to.
struct VoucherMember {
    qint64 memberNo = 0;
    QString name;
};
// By name.
QList<VoucherMember> voucherMembers(Database& db, int companyId);
// The member of the number; its name as stored.
std::optional<QString> memberNameOf(Database& db, int companyId, qint64 memberNo);
// The first member whose name is the name given, blanks at either end not counted.
std::optional<qint64> memberNoOf(Database& db, int companyId, const QString& name);

// The number a new voucher of the date takes: after the date's largest of any type, else 1.
int nextVoucherNo(Database& db, int companyId, const QDate& date);

// One line of the voucher on the screen.
struct VoucherLine {
    QString advanceType;
    double amount = 0;
    bool operator==(const VoucherLine&) const = default;
};

// The lines of the voucher on the screen, kept by the screen until the voucher is stored. Nothing of them
// outlives the voucher (the screen drops them at rest, on Cancel and at its next opening), so they are not
// written until the store writes them with the header, in its one transaction.
class WorkingLines {
public:
    // Enters a line: a type already present has its amount replaced.
    void put(const QString& advanceType, double amount);
    // The amount of the type's line, if the voucher has one.
    std::optional<double> amountOf(const QString& advanceType) const;
    const QList<VoucherLine>& lines() const { return m_lines; }
    bool isEmpty() const { return m_lines.isEmpty(); }
    void clear() { m_lines.clear(); }
    void assign(QList<VoucherLine> lines) { m_lines = std::move(lines); }

private:
    QList<VoucherLine> m_lines; // in the order they were entered
};

// The sum of the lines, to the paisa.
double TotalVoucherLines(const WorkingLines& lines);

// The voucher as the screen shows it.
struct AdvanceVoucher {
    QDate date;
    int voucherNo = 0;
    qint64 memberNo = 0;
    QString memberName;
    double amount = 0;
    WorkingLines lines;
};

enum class VoucherOutcome {
    Done,
    NumberNotValid, // not a whole number above 0
    NotFound,       // no such voucher of the company
};

// Stores a new voucher with its lines: header, lines and the member's balances, in one transaction. The header's
// amount is the lines' total.
VoucherOutcome SaveAdvanceGiven(Database& db, int companyId, const AdvanceVoucher& v);

// Deletes a stored voucher with its lines and takes its stored amount back off its member, in one
// transaction.
VoucherOutcome DeleteAdvanceGiven(Database& db, int companyId, const QDate& date, int voucherNo);

// Replaces a stored voucher's member, amount and lines by the voucher's lines, in one transaction: the stored
// amount comes off the member it was stored for, the new total goes on the member given.
VoucherOutcome ModifyAdvanceGiven(Database& db, int companyId, const AdvanceVoucher& v);

// A stored voucher of the company with its lines. Its member is the member of its first line; a voucher without
// lines shows the company's member its header names.
std::optional<AdvanceVoucher> LoadAdvanceGiven(Database& db, int companyId, const QDate& date, int voucherNo);

} // namespace kovrel::advances
