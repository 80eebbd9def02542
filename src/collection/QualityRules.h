#pragma once

#include <QString>

namespace kovrel::collection {

// The lactometer reading and solids-not-fat convert into each other by a fixed formula:
// SNF = CLR / 4 + 0.21 x fat + 0.36.
double snfFromClr(double clr, double fat);
double clrFromSnf(double snf, double fat);

// A computed CLR or SNF as the box shows it: one decimal, rounded on the value written with 15 digits.
QString qualityText(double value);

// Leaving the CLR box: a text that is no number becomes "0"; with fat-and-SNF pricing and a CLR above 0
// the SNF follows from it. Texts in, texts out.
struct ClrLeave {
    QString clr;
    QString snf;
};
ClrLeave leaveClr(const QString& clrText, const QString& snfText, double fat, bool fatAndSnfPricing);

// Leaving the SNF box, before the rate is looked up.
struct SnfLeaveInput {
    QString clr;
    QString snf;
    double fat = 0;
    bool fatAndSnfPricing = false;
    bool clrFromSnf = false;       // the CLR-from-SNF box is ticked
    bool analyserGivesClr = false; // a streaming analyser fills the CLR itself
    double fixSnf = 0;             // the member's fixed SNF of the pouring's animal
};
struct SnfLeave {
    QString clr;
    QString snf;
};
SnfLeave leaveSnf(const SnfLeaveInput& in);

// The SNF a member's pouring falls back on when none was read: the fixed SNF of the pouring's animal.
double fixedSnfFor(const QString& animal, double fixSnfCow, double fixSnfBuff);

// Where the rate and amount boxes and their sort buttons stand (twips) with SNF skipped or not, and
// whether the CLR and SNF boxes show.
struct SkipSnfLayout {
    bool qualityShown = true;
    int rateLeft = 9015;
    int amountLeft = 9960;
    int rateOrderLeft = 9480;
    int amountOrderLeft = 10920;
};
SkipSnfLayout skipSnfLayout(bool skipped);

// The pouring's clock time as the screen shows it: the 12-hour hour, ".", two-digit minutes.
QString pouringTimeText(int hour, int minute);

} // namespace kovrel::collection
