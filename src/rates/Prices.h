#pragma once

#include <QtGlobal>

namespace kovrel::rates {

// A saved pouring's new rate and amount, by its row.
struct PouringPrice {
    qint64 rowid = 0;
    double rate = 0;
    double amount = 0;
};

// One side of a saved sale re-priced: the buyer's (Rate, Amount) or, with ours, the society's (OurRate, OurAmount).
struct SalePrice {
    qint64 rowid = 0;
    bool ours = false;
    double rate = 0;
    double amount = 0;
};

} // namespace kovrel::rates
