/*
 * Asks for the first and last day of the deposit period and makes them the dates of the running
 * session. The boxes start with the session's present dates. Applying hands both texts to
 * applyDepositPeriod, which reports either a stored period or a message, and gYearFrom and gYearTo
 * change only in the first case.
 */
#include "advances/screens/frmThevDate.h"

#include "advances/DepositPeriod.h"
#include "core/DateText.h"
#include "core/screens/RunTimeState.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/MessageService.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kovrel {

frmThevDate::frmThevDate(QWidget* parent) : Form(parent)
{
    setWindowTitle(QStringLiteral(" "));
    setStyleSheet(QStringLiteral("frmThevDate { background-color: %1; }").arg(vbColour(8421376).name()));
    Label2 = new QLabel(QStringLiteral(" kaLjaIpUva-k vaapra \u00B2\u00B2"), this);
    Label2->setStyleSheet(QStringLiteral("color: %1; background-color: %2; font-weight: bold;")
                              .arg(vbColour(255).name(), vbColour(8454143).name()));
    LabelDate = new QLabel(QStringLiteral("navaIna zovaIcaa kalaavaQaI Va"), this);
    Label1 = new QLabel(QStringLiteral("to"), this);
    for (QLabel* l : {LabelDate, Label1})
        l->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(vbColour(65535).name()));
    for (QLabel* l : {Label2, LabelDate})
        useMarathiFont(l, 14);
    useLatinFont(Label1, 12);
    MaskFromDate = new MaskedEdit(this);
    MaskEdBox1 = new MaskedEdit(this);
    for (MaskedEdit* m : {MaskFromDate, MaskEdBox1})
        useLatinFont(m, 12);
    Command1 = new QPushButton(QStringLiteral("laagaU kra"), this);
    Command2 = new QPushButton(QStringLiteral("baahor"), this);
    for (QPushButton* b : {Command1, Command2}) {
        useMarathiFont(b, 14);
        // Keeps Enter in a date box from pressing one of the buttons, as a dialog does with an
        // auto-default button.
        b->setAutoDefault(false);
    }

    auto* dates = new QHBoxLayout;
    dates->addWidget(MaskFromDate);
    dates->addWidget(Label1);
    dates->addWidget(MaskEdBox1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label2);
    layout->addWidget(LabelDate, 0, Qt::AlignHCenter);
    layout->addLayout(dates);
    layout->addLayout(buttons);
    setTabOrder(MaskFromDate, Command1);
    setTabOrder(Command1, MaskEdBox1);
    setTabOrder(MaskEdBox1, Command2);

    on(Command1, &QPushButton::clicked, &frmThevDate::Command1_Click);
    on(Command2, &QPushButton::clicked, &frmThevDate::Command2_Click);

    const RunTimeState& rt = runtime();
    // Pressing the first button without typing therefore applies the period already in force.
    MaskFromDate->setLegacyText(dates::dateText(rt.gYearFrom));
    MaskEdBox1->setLegacyText(dates::dateText(rt.gYearTo));
    MaskFromDate->setFocus(Qt::OtherFocusReason);
}

void frmThevDate::Command1_Click()
{
    // The texts go over as typed; the form does no checking of its own. The result carries either
    // the two dates or the message to show.
    const auto period =
        advances::applyDepositPeriod(runtime().gConnection, MaskFromDate->legacyText(), MaskEdBox1->legacyText());
    if (!period.stored()) {
        MessageService::plain(period.message, windowTitle(), this);
        // The focus goes to the first date whichever of the two was refused. The form stays open
        // with both texts kept.
        MaskFromDate->setFocus();
        return;
    }
    // The run-time dates follow only once the period is stored.
    runtime().gYearFrom = period.from;
    // Both dates are set before accept(), so the opener finds the new period as soon as the form
    // closes.
    runtime().gYearTo = period.to;
    accept();
}

void frmThevDate::Command2_Click()
{
    // The typed dates live only in the boxes, so leaving this way changes neither the stored
    // period nor the session's dates.
    reject();
}

} // namespace kovrel
