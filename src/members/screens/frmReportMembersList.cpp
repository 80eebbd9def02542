/*
 * Lets the clerk choose what a member list covers and shows the result as a print preview. Each
 * list option enables only the input it needs, the centre box or the animal group, and the two
 * options that need no centre also empty that box. The report button turns the checked options
 * into a criterion and an animal word, hands them to memberlist::fillMembersList() and then
 * collects the data with reportData(), so the fill has to come first. Enter gets its own handling,
 * so that a set of options acts as one tab stop.
 */
#include "members/screens/frmReportMembersList.h"

#include "core/screens/RunTimeState.h"
#include "core/screens/ScreenRegistry.h"
#include "core/screens/SharedRoutines.h"
#include "members/Members.h"
#include "platform/reporting/ReportOutput.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageService.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace kovrel {

namespace {

constexpr long kScreenColour = 10325617;

// The button is made without a parent; the layouts in the constructor give it one, and with it an
// owner.
QRadioButton* option(const QString& text)
{
    auto* o = new QRadioButton(text);
    useMarathiFont(o);
    return o;
}

} // namespace

frmReportMembersList::frmReportMembersList(QWidget* parent) : Form(parent)
{
    setCaption(QStringLiteral(" maombar yaadI"));
    setBackColour(this, vbColour(kScreenColour));
    lblFormTitle = new QLabel(QStringLiteral(" maombar yaadI"));
    useMarathiFont(lblFormTitle, 14);
    OptionList = option(QStringLiteral("  &1 pUNa- yaadI"));
    OptionArea = option(QStringLiteral("  &2 ivaBaaga"));
    OptionMilk = option(QStringLiteral("  &3 dUQa"));
    ComboArea = new QComboBox;
    // The click handlers empty the box with setEditText(), which has no effect on a combo box that
    // is not editable. NoInsert keeps typed text from being added to the list of centres.
    ComboArea->setEditable(true);
    ComboArea->setInsertPolicy(QComboBox::NoInsert);
    useMarathiFont(ComboArea);
    FrameAnimal = new QGroupBox;
    OptionCow = option(QStringLiteral(" gaaya"));
    OptionBuff = option(QStringLiteral(" mhOsa"));
    OptionBoth = option(QStringLiteral(" daonhI"));
    CmdRepo = new QPushButton(QStringLiteral("i&rpaoT-"));
    CmdExit = new QPushButton(QStringLiteral("&baahor"));
    useMarathiFont(CmdRepo);
    useMarathiFont(CmdExit);

    // Two exclusive sets; neither starts with a choice.
    m_criteria = new QButtonGroup(this);
    for (QRadioButton* o : {OptionList, OptionArea, OptionMilk})
        m_criteria->addButton(o);
    // Form_KeyDown() also relies on these groups: it compares group() to tell when the focus has
    // left a set.
    m_animals = new QButtonGroup(this);
    for (QRadioButton* o : {OptionCow, OptionBuff, OptionBoth})
        m_animals->addButton(o);

    auto* animals = new QHBoxLayout(FrameAnimal);
    for (QRadioButton* o : {OptionCow, OptionBuff, OptionBoth})
        animals->addWidget(o);
    auto* area = new QHBoxLayout;
    area->addWidget(OptionArea);
    area->addWidget(ComboArea, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CmdRepo);
    buttons->addWidget(CmdExit);
    auto* main = new QVBoxLayout(this);
    main->addWidget(lblFormTitle);
    main->addWidget(OptionList, 0, Qt::AlignLeft);
    main->addLayout(area);
    main->addWidget(OptionMilk, 0, Qt::AlignLeft);
    main->addWidget(FrameAnimal);
    main->addLayout(buttons);

    // Runs after the layouts are in place, because setTabOrder() needs both widgets in the same
    // window.
    const QList<QWidget*> order = {OptionList, OptionArea, ComboArea, OptionMilk, OptionCow,
                                   OptionBuff, OptionBoth, CmdRepo,   CmdExit};
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    for (QWidget* w :
         {static_cast<QWidget*>(ComboArea), static_cast<QWidget*>(CmdRepo), static_cast<QWidget*>(CmdExit)})
        setFocusColours(w, vbColour(kFaceColour), vbColour(kFocusColour));
    setFocusColours(OptionList, vbColour(kScreenColour), vbColour(kFocusColour));

    on(OptionList, &QRadioButton::clicked, &frmReportMembersList::OptionList_Click);
    on(OptionArea, &QRadioButton::clicked, &frmReportMembersList::OptionArea_Click);
    on(OptionMilk, &QRadioButton::clicked, &frmReportMembersList::OptionMilk_Click);
    on(CmdRepo, &QPushButton::clicked, &frmReportMembersList::CmdRepo_Click);
    on(CmdExit, &QPushButton::clicked, &QDialog::reject);

    FillComboFromTable(ComboArea, QStringLiteral("CityMaster"), QStringLiteral("CityName"));
    // With the whole list of centres the box starts empty; otherwise it shows the first centre.
    if (ComboArea->count() > 0)
        ComboArea->setCurrentIndex(-1);
    // No option is chosen yet, so both dependent inputs start disabled; the click handlers enable
    // them.
    ComboArea->setEnabled(false);
    FrameAnimal->setEnabled(false);
    OptionList->setFocus();
}

void frmReportMembersList::OptionList_Click()
{
    // Disabling alone is not enough: CmdRepo_Click() passes on the box's text whatever the
    // criterion, so an earlier centre is wiped too.
    ComboArea->setEnabled(false);
    ComboArea->setEditText(QString());
    FrameAnimal->setEnabled(false);
}

void frmReportMembersList::OptionArea_Click()
{
    FrameAnimal->setEnabled(false);
    // Enabled before the focus call, since a disabled widget cannot take the focus.
    ComboArea->setEnabled(true);
    ComboArea->setFocus(Qt::OtherFocusReason);
}

void frmReportMembersList::OptionMilk_Click()
{
    ComboArea->setEnabled(false);
    ComboArea->setEditText(QString());
    FrameAnimal->setEnabled(true);
    // This moves the focus without checking the option, so animal() stays empty until the clerk
    // picks one.
    OptionCow->setFocus(Qt::OtherFocusReason);
}

// Until the first choice no button is checked and the result is None, which CmdRepo_Click() passes
// on like the others.
memberlist::Criterion frmReportMembersList::criterion() const
{
    using C = memberlist::Criterion;
    if (OptionList->isChecked())
        return C::Complete;
    if (OptionArea->isChecked())
        return C::Area;
    if (OptionMilk->isChecked())
        return C::Milk;
    return C::None;
}

// Reads only the checked state, not whether FrameAnimal is enabled, so an animal picked earlier is
// still returned after the clerk changes to another criterion.
QString frmReportMembersList::animal() const
{
    if (OptionCow->isChecked())
        return members::Cow;
    if (OptionBuff->isChecked())
        return members::Buffalo;
    if (OptionBoth->isChecked())
        return members::Both;
    return {};
}

void frmReportMembersList::CmdRepo_Click()
{
    RunTimeState& rt = runtime();
    // A DbError from the fill or from reportData() skips the preview and ends in the handler
    // below; a failed preview comes back in the result instead.
    try {
        memberlist::fillMembersList(rt.gConnection, rt.gCompanyId, criterion(), ComboArea->currentText(), animal());
        ReportRequest r;
        r.reportName = memberlist::kReport;
        r.data = memberlist::reportData(rt.gConnection, rt.gCompanyName);
        r.destination = ReportDestination::Preview;
        r.parent = this;
        const ReportResult result = ReportOutput::run(r);
        if (!result)
            MessageService::plain(result.error, {}, this);
    } catch (const DbError& e) {
        MessageService::plain(QString::fromUtf8(e.what()), {}, this);
    }
}

bool frmReportMembersList::Form_KeyDown(QKeyEvent* e)
{
    // Tested before the focus checks, so F12 works from whichever control has the focus.
    if (e->key() == Qt::Key_F12) {
        ScreenRegistry::openModal(QStringLiteral("frmKeyboardTutor"), this);
        return true;
    }
    auto* o = qobject_cast<QRadioButton*>(QApplication::focusWidget());
    if (!isPlainEnter(e) || !o || o->window() != this)
        return false;
    // Enter chooses the option, then goes on past the other options of its set, as one tab stop;
    // an option that sends the focus elsewhere (centre, animal) keeps that move.
    o->click();
    if (QApplication::focusWidget() != o)
        return true;
    // From OptionList, a step landing on OptionArea or OptionMilk goes on, while CmdRepo belongs
    // to no group and ends the loop. Coming back to the same option also ends it, and the limit of
    // 12 steps bounds it in any case.
    QButtonGroup* set = o->group();
    for (int i = 0; i < 12; ++i) {
        moveToNext();
        auto* now = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        if (!now || now == o || !set || now->group() != set)
            break;
    }
    return true;
}

} // namespace kovrel
