#pragma once

#include "bonus/BonusRuns.h"

#include <QLabel>
#include <QProgressBar>
#include <QWidget>

namespace kovrel {

// The panel the bonus runs show while they work: the notice to wait, the bar, and the member being done.
struct ProgressPanel {
    QWidget* Frame1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* lblMemberNo = nullptr;
    QLabel* lblMemberName = nullptr;
    QLabel* lblCowliters = nullptr;
    QLabel* lblBuffLiters = nullptr;
    QLabel* lblCowBonus = nullptr;
    QLabel* lblBuffBonus = nullptr;
    QLabel* lblTotalBonus = nullptr;

    // Built hidden, at the place given in twips.
    static ProgressPanel build(QWidget* parent, int left, int top, int width);
    // Empty labels, the bar from 0 to the width of the range, shown and painted.
    void start(qint64 members) const;
    // The member just done, painted at once: a run does not return to the event loop, so no key or click
    // reaches the screen meanwhile.
    void show(const bonus::Progress& p) const;
};

} // namespace kovrel
