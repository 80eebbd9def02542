#pragma once

#include "accounts/VoucherRules.h"
#include "core/HandOver.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <functional>
#include <optional>

namespace kovrel {

// The two account sides that the voucher screens share: a code box and a name box on each side, the
// voucher type that filters them, the balances before and after the voucher, and the cheque boxes a
// bank account opens. The screens own the boxes; this keeps what their handlers remember between
// events and does what leaving each box does.
class VoucherAccounts {
public:
    enum class Side { Debit, Credit };

    struct Boxes {
        QLineEdit* drCode;
        QComboBox* drName;
        QLineEdit* crCode;
        QComboBox* crName;
        QComboBox* type;
        QLineEdit* chequeNo;
        QWidget* chequeDate;
        QLabel* drBalance; // Label11, side Label16
        QLabel* drSide;
        QLabel* crBalance; // Label12, side Label17
        QLabel* crSide;
        QLabel* drAfter; // Label21, side Label19
        QLabel* drAfterSide;
        QLabel* crAfter; // Label20, side Label18
        QLabel* crAfterSide;
    };

    struct Options {
        QuickScreen listSet = QuickScreen::CashPayment; // the name lists by type and the cheque rule
        bool creditNeedsDebitName = false;              // the credit side acts only once the debit name is there
        bool focusRefusedType = false;                  // a refused type word takes the focus back
        bool addAccountNeedsRight = false;              // without the masters' right the question is not asked: no
        // Another way to find a name the chart does not hold exactly (the debit side only).
        std::function<std::optional<AccountChoice>(const QString&)> debitNameFallback;
    };

    // focus: sends the focus back to a box, when the screen is shown and the box enabled.
    VoucherAccounts(const Boxes& boxes, Options options, QWidget* screen, std::function<void(QWidget*)> focus);

    // The controls the screens build alike.
    static QLabel* figureLabel(); // a balance on a light yellow ground
    static QLabel* sideLabel();
    static QLineEdit* latinBox(int maxLength);

    QLineEdit* codeBox(Side s) const { return s == Side::Debit ? m_b.drCode : m_b.crCode; }
    QComboBox* nameBox(Side s) const { return s == Side::Debit ? m_b.drName : m_b.crName; }

    // The type word is one of the eight; a wrong one in an enabled box is emptied.
    bool typeCheck();
    // Leaving the type box: both name lists for the type.
    void typeLeft();
    void codeLeft(Side side);
    void nameLeft(Side side);
    // The account's closing balance, worked out and stored, shown on its side (CalOpBalDrAcc).
    void showBalance(qint64 code, Side side);
    // Leaving the amount: both balances as they will stand after the voucher.
    void amountLeft(QLineEdit* amount);
    // The balance labels back to 0 and no side; the remembered names forgotten.
    void resetFigures();
    // The credit name the debit name is compared with, as the member name box records it.
    void rememberCreditName(const QString& name) { m_crName = name.trimmed(); }
    void setChequeBoxes(bool open);

    // An opener's entry steps other than the new entry (which runs newEntry).
    void takeSteps(const HandOver& h, const std::function<void()>& newEntry);

    double debitBalance() const { return m_drBalance; }
    double creditBalance() const { return m_crBalance; }

private:
    void addAccountOnTheFly(Side side);

    Boxes m_b;
    Options m_o;
    QWidget* m_screen;
    std::function<void(QWidget*)> m_focus;
    QString m_drName;
    QString m_crName;
    QString m_drBaseGroup;
    QString m_crBaseGroup;
    double m_drBalance = 0;
    double m_crBalance = 0;
    QString m_drNature;
    QString m_crNature;
};

} // namespace kovrel
