#pragma once

#include "billing/screens/frmDudhBill.h"

namespace kovrel {

// The bill screen in format 2: heads in the order 1, 4, 2, 3, transport litres by a litre threshold.
class frmDudhBillFormat2 : public frmDudhBill {
    Q_OBJECT
public:
    explicit frmDudhBillFormat2(QWidget* parent = nullptr);
};

// The bill screen in format 3: the gross purchase and previous differences shown, head 7 and the previous
// difference deducted.
class frmDudhBillFormat3 : public frmDudhBill {
    Q_OBJECT
public:
    explicit frmDudhBillFormat3(QWidget* parent = nullptr);
};

} // namespace kovrel
