/*
 * Builds and drives a progress display whose widgets are held by pointer in a small struct that
 * can be copied freely. Call build once, then start before a run and show for each step of it.
 * Nothing here hides the frame again after start, so the caller does that when the run ends. The
 * widgets belong to their Qt parent, not to the struct.
 */
#include "bonus/screens/ProgressPanel.h"

#include "core/Numbers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Fonts.h"

#include <algorithm>
#include <climits>

namespace kovrel {

ProgressPanel ProgressPanel::build(QWidget* parent, int left, int top, int width)
{
    ProgressPanel p;
    p.Frame1 = new QWidget(parent);
    ui::place(p.Frame1, left, top, width, 3700);
    ui::place(ui::label(p.Frame1, QStringLiteral("p`aosaosa caalaU Aaho .......qaaoDa vaoL qaaMbaa.......")), 120, 60,
              width - 240, 400);
    p.ProgressBar1 = new QProgressBar(p.Frame1);
    ui::place(p.ProgressBar1, 120, 520, width - 700, 300);
    int y = 950;
    // Adds a caption and an empty value label on one row and moves y down by 390, so the order of
    // the calls below is the order on the panel. Seven rows from 950 put the last at 3290, ending
    // at 3670 inside the 3700 high frame.
    const auto value = [&](const QString& caption, bool marathi) {
        ui::place(ui::label(p.Frame1, caption), 120, y, 2400, 380);
        auto* l = new QLabel(p.Frame1);
        marathi ? useMarathiFont(l, 12) : useLatinFont(l, 11);
        ui::place(l, 2600, y, 5000, 380);
        y += 390;
        return l;
    };
    p.lblMemberNo = value(QStringLiteral("maombar naMbar"), false);
    p.lblMemberName = value(QStringLiteral("maombarcao naava"), true);
    p.lblCowliters = value(QStringLiteral("gaaya ilaTsa-"), false);
    p.lblBuffLiters = value(QStringLiteral("mhOsa ilaTsa-"), false);
    p.lblCowBonus = value(QStringLiteral("gaaya baaonasa"), false);
    p.lblBuffBonus = value(QStringLiteral("mhOsa baaonasa"), false);
    p.lblTotalBonus = value(QStringLiteral("ekUNa baaonasa"), false);
    p.Frame1->hide();
    return p;
}

void ProgressPanel::start(qint64 members) const
{
    for (QLabel* l :
         {lblMemberNo, lblMemberName, lblCowliters, lblBuffLiters, lblCowBonus, lblBuffBonus, lblTotalBonus})
        l->clear();
    // QProgressBar counts in int, so a larger count is cut to INT_MAX and a negative one becomes
    // 0. A range of 0 to 0 makes Qt draw a busy indicator instead of a percentage.
    ProgressBar1->setRange(0, int(std::clamp<qint64>(members, 0, INT_MAX)));
    ProgressBar1->setValue(0);
    Frame1->show();
    Frame1->window()->repaint();
}

void ProgressPanel::show(const bonus::Progress& p) const
{
    lblMemberNo->setText(QString::number(p.memberNo));
    lblMemberName->setText(p.memberName);
    lblCowliters->setText(numbers::formatPattern(p.cowLiters, QStringLiteral("#####0.000")));
    lblBuffLiters->setText(numbers::formatPattern(p.buffLiters, QStringLiteral("#####0.000")));
    lblCowBonus->setText(numbers::formatPattern(p.cowBonus, QStringLiteral("#####0.000")));
    lblBuffBonus->setText(numbers::formatPattern(p.buffBonus, QStringLiteral("####0.000")));
    lblTotalBonus->setText(numbers::formatPattern(p.totalBonus, QStringLiteral("####0.000")));
    // QProgressBar ignores a value outside its range, so p.done has to count within the total
    // given to start.
    ProgressBar1->setValue(p.done);
    Frame1->repaint();
}

} // namespace kovrel
