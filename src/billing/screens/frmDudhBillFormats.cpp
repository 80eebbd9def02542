/*
 * Each constructor passes its payment format to the protected base constructor; the base's format
 * member is const.
 */
#include "billing/screens/frmDudhBillFormats.h"

namespace kovrel {

frmDudhBillFormat2::frmDudhBillFormat2(QWidget* parent) : frmDudhBill(billing::PaymentFormat::Two, parent) {}

frmDudhBillFormat3::frmDudhBillFormat3(QWidget* parent) : frmDudhBill(billing::PaymentFormat::Three, parent) {}

} // namespace kovrel
