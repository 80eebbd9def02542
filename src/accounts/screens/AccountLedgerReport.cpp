/*
 * Prints one account's ledger for a period on top of the shared ledger screen, which owns the
 * boxes and calls the overrides here as focus moves. Code and name are kept in step: leaving
 * either box looks the account up and fills the other. The report button then reads both boxes and
 * the two dates, builds the ledger and sends it to the report output.
 */
#include "accounts/screens/AccountLedgerReport.h"

#include "core/Numbers.h"
#include "core/screens/RunTimeState.h"
#include "members/MemberStatement.h"
#include "platform/reporting/ReportOutput.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageService.h"

namespace kovrel {

using namespace accountreports;
using ui::label;
using ui::place;

AccountLedgerReport::AccountLedgerReport(QWidget* parent) : LedgerScreen(parent)
{
    setObjectName(QStringLiteral("AccountLedgerReport"));
    setWindowTitle(QStringLiteral("Account Ledger Report"));
    place(label(this, QStringLiteral("idnaaMk")), 240, 360, 1300, 380);
    place(label(this, QStringLiteral("to"), false), 3450, 360, 450, 380);
    place(label(this, QStringLiteral("AkaOMT naM")), 240, 960, 1400, 380);
    place(label(this, QStringLiteral("AkaOMT naava")), 240, 1500, 1400, 380);
    finishLayout({});
    // The base constructor has already made the combo, so the list can be filled here.
    guarded([this] { FillAccountNameList(); });
}

void AccountLedgerReport::FillAccountNameList()
{
    // Adding items to an empty combo selects the first one, so selection and text are cleared
    // afterwards; otherwise the screen would open showing an account nobody chose.
    CmbVendorName->clear();
    CmbVendorName->addItems(accountNames(runtime().gConnection));
    CmbVendorName->setCurrentIndex(-1);
    CmbVendorName->setEditText(QString());
}

// The last day of the accounting year, from the year text's last four characters: "2023-2024"
// gives 31/03/2024. The base screen puts it in the box on entry.
QString AccountLedgerReport::toDateText() const
{
    return QStringLiteral("31/03/") + runtime().gAccountingYear.trimmed().right(4);
}

// Clears both boxes whichever one was wrong, so no half of a pair remains, and sends the user to
// the name list.
void AccountLedgerReport::unknownAccount(const QString& text, const QString& title)
{
    MessageService::plain(text, title, this);
    TxtVendorCode->clear();
    CmbVendorName->setEditText(QString());
    focusTo(CmbVendorName);
}

// Text that is not a number becomes 0, and a 0 with no account passes without a message, so the
// user can leave the box and choose by name instead.
void AccountLedgerReport::TxtVendorCode_LostFocus()
{
    if (!numbers::isNumeric(TxtVendorCode->text()))
        TxtVendorCode->setText(QStringLiteral("0"));
    const qint64 code = qint64(numbers::val(TxtVendorCode->text()));
    const AccountLookup a = accountByCode(runtime().gConnection, code);
    if (a.found)
        CmbVendorName->setEditText(a.name);
    else if (code != 0)
        unknownAccount(QStringLiteral("Account Code does not exist"), QStringLiteral("Account Code"));
}

// An empty name is let through and leaves the code as it was. An account found without a code
// empties the code box, which then stops the report button.
void AccountLedgerReport::CmbVendorName_LostFocus()
{
    const QString name = CmbVendorName->currentText();
    const AccountLookup a = accountByName(runtime().gConnection, name);
    if (a.found)
        TxtVendorCode->setText(a.code ? QString::number(*a.code) : QString());
    else if (!name.isEmpty())
        unknownAccount(QStringLiteral("Account Name does not exist, Please select given below list"),
                       QStringLiteral("Choose Account"));
}

// Both boxes must be filled; the first empty one takes the focus. A code text that yields no
// number ends the press silently.
void AccountLedgerReport::CmdReport_Click()
{
    if (TxtVendorCode->text().isEmpty()) {
        TxtVendorCode->setFocus();
        return;
    }
    if (CmbVendorName->currentText().isEmpty()) {
        CmbVendorName->setFocus();
        return;
    }
    const auto code = numbers::code(TxtVendorCode->text());
    if (!code)
        return;
    RunTimeState& rt = runtime();
    Database& db = rt.gConnection;
    const Ledger l = memberstatement::fillWithHeader(db, [&] {
        return accountLedger(db, rt.gCompanyId, *code, CmbVendorName->currentText().trimmed(), fromDate(), toDate());
    });
    ReportRequest r;
    r.reportName = kLedgerReport;
    r.data = ledgerData(l, rt.gSocietyName);
    r.parent = this;
    if (const ReportResult result = ReportOutput::run(r); !result)
        MessageService::plain(QStringLiteral("The ledger could not be printed. ") + result.error, windowTitle(), this);
}

} // namespace kovrel
