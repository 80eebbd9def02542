#pragma once

#include "accounts/Journal.h"
#include "accounts/QuickVouchers.h"
#include "accounts/screens/AccountsForm.h"
#include "accounts/screens/VoucherAccounts.h"

#include "platform/reporting/ReportOutput.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>

namespace kovrel {

class BoundGrid;

// The controls of a voucher screen by what they hold; each screen binds those it has.
enum class VoucherField {
    Date,
    Number,
    Type,
    DrCode,
    DrName,
    CrCode,
    CrName,
    Amount,
    Narration,
    ChequeNo,
    ChequeDate,
    DrBalance, // Label11, side Label16
    DrSide,
    CrBalance, // Label12, side Label17
    CrSide,
    DrAfter, // Label21, side Label19
    DrAfterSide,
    CrAfter, // Label20, side Label18
    CrAfterSide,
    DayList,
    Total,
    New,
    Edit,
    Delete,
    Cancel,
    Exit,
    Count
};

// Where a family of voucher screens differs in the handlers they share.
struct VoucherFamily {
    bool hasEdit = true;            // Edit is a working button (else hidden and never touched)
    bool pickOnClick = false;       // one click on the day list picks (else a double click or Enter)
    bool focusDateOnNew = false;    // the first press of New puts the focus on the date
    bool focusNumberOnEdit = false; // the first press of Edit puts the focus on the number
    bool exitOpenWhileDeleting = false;
    bool tellWhenDeleteFindsNothing = true; // a recalled voucher gone by its deletion is reported
    bool renumberWhenTaken = true; // a number taken meanwhile gives way to the next (else the focus goes to it)
};

// What the voucher screens share: the fields by one enum, the modes and the captions that show
// them, the first press of New, Edit and Delete, Cancel, the day list's pick, the number given,
// the open-year check, and the account sides' handlers. A family is a configuration plus its own
// fields and handlers.
class VoucherScreen : public AccountsForm {
    Q_OBJECT
public:
    enum class Mode { Idle, New, Edit, Delete };
    using Voucher = std::pair<QDate, qint64>; // a stored voucher: its date and number

    VoucherScreen(const VoucherFamily& family, QWidget* parent);
    ~VoucherScreen() override;

    QWidget* field(VoucherField f) const { return m_fields[std::size_t(f)]; }

    virtual void CmdNew_Click() = 0;
    virtual void CmdEdit_Click() {}
    virtual void CmdDelete_Click() = 0;
    void CmdCancel_Click();
    void CmdExit_Click() { close(); }
    virtual void SrchGrid_RowChosen() = 0;

    // Leaving the date: a box that holds no date shows today, a new voucher takes the date's next
    // number, the cheque date follows the voucher date; then the family's own step.
    void MBDate_LostFocus();
    virtual void TxtTransID_LostFocus() = 0;
    // The account sides: the type word, each side's code and name, the amount.
    virtual void CmbVouType_LostFocus();
    virtual void TxtDRCode_LostFocus();
    virtual void CmbDRName_LostFocus();
    virtual void TxtCRCode_LostFocus();
    virtual void CmbCRName_LostFocus();
    virtual void txtAmount_LostFocus();
    virtual void CmbNarration_LostFocus() {}
    // A typed cheque date that is no date becomes today.
    virtual void MBChequeeDate_LostFocus();

    void GenerateVoucherNo();
    virtual QDate voucherDate() const;
    // A date picker's date, or a masked box's typed date.
    void setChequeDate(const QDate& date);

    double debitBalance() const { return m_accounts ? m_accounts->debitBalance() : 0; }
    double creditBalance() const { return m_accounts ? m_accounts->creditBalance() : 0; }

protected:
    void bindFields(std::initializer_list<std::pair<VoucherField, QWidget*>> fields);
    // The account sides over the bound code, name, type, cheque and balance controls.
    void makeAccounts(VoucherAccounts::Options options);
    // The fields a mode opens and Idle shuts.
    void setEntryFields(QList<VoucherField> fields) { m_entry = std::move(fields); }
    void setEntryFieldsEnabled(bool on);
    // The leave handler of a field; openList for a combo box whose list opens on entry.
    void watch(VoucherField f, bool openList = false);
    // New, Edit and Delete run the handlers of fields left first; Cancel and Exit do not; the day list picks.
    void wireButtons(QList<QWidget*> moreExempt = {});
    void chainTabOrder(const QList<QWidget*>& order);

    // The fields open or shut, the balances back to 0, the buttons of the mode.
    void setMode(Mode m);
    virtual void ClearVoucherFields() = 0;
    virtual void enterMode(Mode m) { setMode(m); }
    virtual void dateLeft() {}

    // The number box as it is left: anything but a number reads "0".
    qint64 numberLeft();
    // The number was taken since it was given: told, and the next given or the focus sent back to it.
    bool numberTaken(const QDate& date, qint64 number);

    // The first press of New, Edit or Delete: true when this press began the mode.
    bool beginNew();
    bool beginEdit();
    bool beginDelete();
    // A voucher picked from the day list: New changes it, Delete deletes it.
    void showPickCaptions();
    // After a picked voucher was saved or deleted: back to entering new ones.
    void showNewEntryCaptions(bool withEdit);

    // The second press of Delete may go on: a number is there and its voucher was recalled.
    bool deleteMayGo(bool recalled);
    enum class Deleted { Yes, Gone, Failed };
    // Deletes a recalled voucher; a failure or a voucher gone meanwhile is told.
    Deleted deleteVoucher(const Voucher& v);

    // The day's vouchers of the list into the day list, with their total.
    void showDayList(const quickvoucher::DayList& list, const QList<int>& widths);
    // The voucher printed on its report; false (and told) when the report fails.
    bool printVoucherTo(ReportDestination destination, const QString& report, const Voucher& v);

    // A business row needs an open company-year and a date inside it; else told, and false.
    bool companyAndYearAllow();
    // The recalled row's accounts, amount, narration and type into their boxes.
    void showRow(const JournalRow& row);

    void focusIfShown(QWidget* w);
    bool Form_KeyDown(QKeyEvent* e) override;

    void tellNoRecord();
    void tellNumberTaken();
    void tellNotSaved();
    // A document's rows change only through their document.
    void tellDocumentRow(const JournalRow& row);

    QLineEdit* line(VoucherField f) const { return qobject_cast<QLineEdit*>(field(f)); }
    QComboBox* combo(VoucherField f) const { return qobject_cast<QComboBox*>(field(f)); }
    QPushButton* button(VoucherField f) const { return qobject_cast<QPushButton*>(field(f)); }

    static QDateEdit* datePicker();

    const VoucherFamily& m_family;
    std::unique_ptr<VoucherAccounts> m_accounts;

private:
    std::array<QWidget*, std::size_t(VoucherField::Count)> m_fields{};
    QList<VoucherField> m_entry;
};

// The caption Delete shows while it waits for the voucher to delete.
extern const QString kVoucherConfirmDelete;

} // namespace kovrel
