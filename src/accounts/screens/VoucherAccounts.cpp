/*
 * Carries out what leaving each box of a voucher's debit and credit sides does, on widgets that
 * the calling screen owns. The type narrows the name lists, a code finds a name, and a name finds
 * the code, balance, nature and base group of its account. Those figures stay in members, and
 * amountLeft works from them, so a balance after the voucher means something only once the name on
 * that side has been found. takeSteps runs the same handlers for an entry prepared elsewhere.
 */
#include "accounts/screens/VoucherAccounts.h"

#include "accounts/Journal.h"
#include "accounts/screens/frmAccountMaster.h"
#include "accounts/AccountBalances.h"
#include "core/screens/MainMenu.h"
#include "core/Numbers.h"
#include "core/screens/RunTimeState.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageService.h"

#include <cmath>

namespace kovrel {

namespace {

// Red sits in the low byte: 192 * 65536 + 255 * 256 + 255 = 12648447. It therefore goes through
// vbColour, since QColor expects red at the high end.
constexpr long kLightYellow = 12648447; // RGB 255, 255, 192

} // namespace

// The struct is copied but its pointers are not owned, so the widgets must exist before this
// object is built and stay alive as long as it is used.
VoucherAccounts::VoucherAccounts(const Boxes& boxes, Options options, QWidget* screen,
                                 std::function<void(QWidget*)> focus)
    : m_b(boxes), m_o(std::move(options)), m_screen(screen), m_focus(std::move(focus))
{}

QLabel* VoucherAccounts::figureLabel()
{
    auto* l = new QLabel(QStringLiteral("0"));
    useLatinFont(l);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(twips(1200));
    // A child label normally lets its parent's background show through, and the yellow set in the
    // palette would not appear.
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, vbColour(kLightYellow));
    l->setPalette(p);
    return l;
}

QLabel* VoucherAccounts::sideLabel()
{
    auto* l = new QLabel;
    useLatinFont(l);
    l->setMinimumWidth(twips(400));
    return l;
}

QLineEdit* VoucherAccounts::latinBox(int maxLength)
{
    auto* e = new QLineEdit;
    useLatinFont(e);
    e->setMaxLength(maxLength);
    return e;
}

bool VoucherAccounts::typeCheck()
{
    if (vouchertype::isValid(m_b.type->currentText()))
        return true;
    // A disabled box keeps its word, as the user could not retype it there, but the answer is
    // still false.
    if (m_b.type->isEnabled()) {
        setComboText(m_b.type, {});
        if (m_o.focusRefusedType)
            m_focus(m_b.type);
    }
    return false;
}

void VoucherAccounts::typeLeft()
{
    if (!typeCheck())
        return;
    const auto sides = listConditions(m_o.listSet, m_b.type->currentText());
    // Without conditions for this type, the present lists and names stay as they are.
    if (!sides)
        return;
    Database& db = runtime().gConnection;
    // Each list is rebuilt and its text emptied, so a name picked under the former type does not
    // stay behind.
    for (auto [box, condition] : {std::pair{m_b.drName, sides->debit}, std::pair{m_b.crName, sides->credit}}) {
        box->clear();
        box->addItems(accountNames(db, condition));
        widenToEntries(box);
        setComboText(box, {});
    }
}

// Goes from code to name and no further. The balance and the cheque boxes follow when the name is
// left, which is why takeSteps calls nameLeft straight after this.
void VoucherAccounts::codeLeft(Side side)
{
    QLineEdit* code = codeBox(side);
    if (!numbers::isNumeric(code->text()))
        code->setText(QStringLiteral("0"));
    if (side == Side::Credit && m_o.creditNeedsDebitName && m_b.drName->currentText().isEmpty()) {
        m_focus(m_b.drName);
        return;
    }
    // A wrong type stops both sides, but the debit side goes through typeCheck, which may empty
    // the type box, while the credit side leaves the word alone.
    if (side == Side::Debit) {
        if (!typeCheck())
            return;
    } else if (!vouchertype::isValid(m_b.type->currentText())) {
        return;
    }
    // Both paths above have confirmed the type, and the dereference of rules below relies on that.
    const auto rules = codeConditions(m_b.type->currentText());
    const qint64 value = numbers::wholeNumber(code->text());
    const auto found = accountByCode(runtime().gConnection, value, side == Side::Debit ? rules->debit : rules->credit);
    if (found) {
        // A code above 0 that finds nothing is reported and empties the name. A code of 0 that
        // finds nothing changes nothing, so passing through an unused code box does not wipe a
        // name already typed.
        setComboText(nameBox(side), found->name);
    } else if (value > 0) {
        MessageService::plain(QStringLiteral("Records not available of this Account Code"),
                              QStringLiteral("Account Code"), m_screen);
        setComboText(nameBox(side), {});
    }
}

// Closing the boxes clears the cheque number but keeps the date.
void VoucherAccounts::setChequeBoxes(bool open)
{
    m_b.chequeNo->setEnabled(open);
    m_b.chequeDate->setEnabled(open);
    if (!open)
        m_b.chequeNo->clear();
}

void VoucherAccounts::nameLeft(Side side)
{
    const bool debit = side == Side::Debit;
    QComboBox* name = nameBox(side);
    QComboBox* other = nameBox(debit ? Side::Credit : Side::Debit);
    // The memory of the side being left goes first and the other side's second. A refused name is
    // emptied before the text is read below, so it counts as empty and the focus returns to the
    // box.
    if (sameAccountRule(name->currentText(), other->currentText(), debit ? &m_drName : &m_crName,
                        debit ? &m_crName : &m_drName))
        setComboText(name, {});
    if (!debit && m_o.creditNeedsDebitName && m_b.drName->currentText().isEmpty()) {
        m_focus(m_b.drName);
        return;
    }
    if (debit && !typeCheck())
        return;
    const QString typed = name->currentText().trimmed();
    if (!typed.isEmpty()) {
        auto found = accountByName(runtime().gConnection, typed);
        // The fallback is tried for the debit side alone, after the exact lookup fails, and may be
        // unset.
        if (!found && debit && m_o.debitNameFallback)
            found = m_o.debitNameFallback(typed);
        if (found) {
            codeBox(side)->setText(QString::number(found->code));
            showBalance(found->code, side);
            // An account without a base group closes the cheque boxes at once and leaves the
            // remembered groups alone. Otherwise both groups decide, so the side named earlier
            // still counts.
            if (found->baseGroup.isEmpty()) {
                setChequeBoxes(false);
            } else {
                (debit ? m_drBaseGroup : m_crBaseGroup) = found->baseGroup;
                setChequeBoxes(chequeBoxesOpen(m_o.listSet, m_drBaseGroup, m_crBaseGroup));
            }
            return;
        }
        // Whatever the answer, the focus then goes back to the name box, and a newly added account
        // is looked up when that box is left again.
        addAccountOnTheFly(side);
    }
    m_focus(name);
}

void VoucherAccounts::addAccountOnTheFly(Side side)
{
    RunTimeState& rt = runtime();
    // The account master is the masters' work: without that right the answer is no.
    const bool allowed = !m_o.addAccountNeedsRight ||
                         MenuModel(MenuConditions::fromRunTime()).admit(MenuRight::Master).allowed;
    const bool yes = allowed &&
                     MessageService::plainAsk(
                         QStringLiteral("This Account Name does not exist, Do you want to add new Account Name"),
                         QStringLiteral("Account Name"), m_screen);
    // Set even when the question was not put, in which case it is 0 and the code and name are
    // reset as for a no.
    rt.gAnswer = yes ? 1 : 0;
    if (yes) {
        // The qualifier reaches the free function; the bare name would find this member, which
        // takes other arguments.
        kovrel::addAccountOnTheFly(nameBox(side)->currentText(), m_screen, false);
    } else {
        codeBox(side)->setText(QStringLiteral("0"));
        setComboText(nameBox(side), {});
    }
}

// The label shows the size of the balance and the side label its direction: -250 is shown as 250.
// The signed value is kept for amountLeft.
void VoucherAccounts::showBalance(qint64 code, Side side)
{
    const AccountBalance b = UpdateAccountClosingBalance(runtime().gConnection, code);
    const QString magnitude = plainNumber(std::fabs(b.balance));
    if (side == Side::Debit) {
        m_drBalance = b.balance;
        m_b.drBalance->setText(magnitude);
        m_b.drSide->setText(b.side);
        m_drNature = b.nature;
    } else {
        m_crBalance = b.balance;
        m_b.crBalance->setText(magnitude);
        m_b.crSide->setText(b.side);
        m_crNature = b.nature;
    }
}

void VoucherAccounts::amountLeft(QLineEdit* amountBox)
{
    if (!numbers::isNumeric(amountBox->text()))
        amountBox->setText(QStringLiteral("0"));
    const double amount = numbers::val(amountBox->text());
    // Worked out from the stored balance each time and not from the labels, so correcting 500 to
    // 700 counts 700 and not 1200.
    const BalanceFigure dr = balanceAfterVoucher(m_drBalance, m_drNature, amount, true);
    m_b.drAfter->setText(dr.amount);
    m_b.drAfterSide->setText(dr.side);
    const BalanceFigure cr = balanceAfterVoucher(m_crBalance, m_crNature, amount, false);
    m_b.crAfter->setText(cr.amount);
    m_b.crAfterSide->setText(cr.side);
}

void VoucherAccounts::resetFigures()
{
    // Forgotten so that the same-account rule does not compare a new voucher with the names of the
    // last one.
    m_drName.clear();
    m_crName.clear();
    for (QLabel* l : {m_b.drBalance, m_b.crBalance, m_b.drAfter, m_b.crAfter})
        l->setText(QStringLiteral("0"));
    for (QLabel* l : {m_b.drSide, m_b.crSide, m_b.drAfterSide, m_b.crAfterSide})
        l->clear();
}

// Steps run in the order given. A voucher type must come before the accounts, because typeLeft
// empties both name boxes.
void VoucherAccounts::takeSteps(const HandOver& h, const std::function<void()>& newEntry)
{
    for (const EntryStep& step : h.steps) {
        switch (step.kind) {
        case EntryStep::NewEntry:
            newEntry();
            break;
        case EntryStep::VoucherType:
            setComboText(m_b.type, step.value);
            typeLeft();
            break;
        case EntryStep::DebitAccount:
        case EntryStep::CreditAccount: {
            const Side side = step.kind == EntryStep::DebitAccount ? Side::Debit : Side::Credit;
            codeBox(side)->setText(step.value);
            codeLeft(side);
            nameLeft(side);
            break;
        }
        }
    }
}

} // namespace kovrel
