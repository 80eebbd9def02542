/*
 * Declares the customer form, whose handlers share the loaded customer and its litres through the
 * private members. The widgets are public, while the mode, focus and lookup helpers stay inside.
 * Litres live both as text and as numbers, and it is the numbers that get saved.
 */
#pragma once

#include "platform/ui/Form.h"
#include "platform/ui/MasterModes.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>

namespace kovrel {

// The register of milk customers: add, modify and delete by the captions of the mode buttons. What a
// save stores is done by customers::addCustomer / modifyCustomer / deleteCustomer.
class frmCustomers : public Form {
    Q_OBJECT
public:
    explicit frmCustomers(QWidget* parent = nullptr);

    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdDel = nullptr;
    QPushButton* cmdMod = nullptr;
    QLineEdit* txtCustomerNo = nullptr;
    QComboBox* ComboCustomerName = nullptr;
    QLineEdit* txtAnimal = nullptr;
    QLineEdit* txtCustomerType = nullptr;
    QLineEdit* txtCowOpeningLits = nullptr;
    QLineEdit* txtBuffOpeningLits = nullptr;
    QLineEdit* txtCowClosingLits = nullptr;
    QLineEdit* txtBuffClosingLits = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdExit = nullptr;
    QLabel* lblFormTitle = nullptr;
    QLabel* lblCompanyTitle = nullptr;
    QLabel* lblAcYear = nullptr;
    QLabel* lblGuide = nullptr;

    void cmdAdd_Click();
    void cmdMod_Click();
    void cmdDel_Click();
    void cmdCancel_Click();
    void FillCustomerScreen(const QSqlRecord& row);
    void FillCustomerNameList();
    void CalCowClosingLits();
    void CalBuffClosingLits();

protected:
    bool Form_KeyDown(QKeyEvent* e) override;
    void focusMoved(QWidget* w, FocusMove move) override;

private:
    MasterModes modes() const;
    bool inAdd() const;
    bool inModify() const;
    bool inDelete() const;
    void setIdle();
    void endOperation();
    void clearScreen();
    void sendFocus(QWidget* w);
    void fieldEntered(QWidget* w);
    void fieldLeft(QWidget* w);
    bool clickStands(QPushButton* b) const;

    QList<QWidget*> m_entryFields;
    // True after a number was left empty or not found; entering the name box then opens the list.
    bool mLookupByName = false;
    QString mOldCustomerName;
    // Number of the loaded customer, 0 for none. Modify and delete act only when it is above 0.
    qint64 m_shownCustomerNo = 0;
    double m_cowOpening = 0, m_cowClosing = 0, m_buffOpening = 0, m_buffClosing = 0;
    // Litres as loaded, never altered by typing, so closing litres can be recalculated from the
    // same base.
    double m_cowOpeningRead = 0, m_cowClosingRead = 0, m_buffOpeningRead = 0, m_buffClosingRead = 0;
    // True while code moves the focus; leave checks are then skipped.
    bool m_redirecting = false;
    bool m_closing = false;
    bool m_ready = false;
};

} // namespace kovrel
