/*
 * Builds one dialog whose report type, handed over at construction, decides which boxes show, how
 * the dates are checked and which register a click prints. Losing the focus validates a box: a
 * refused one takes the focus back, and three flags (m_startRefused, m_refocus, m_memberRefused)
 * stop the neighbouring box from raising its own refusal meanwhile. A print method checks the
 * boxes it needs, collects them through range(), lets the billing functions fill or prepare their
 * data over the shared connection, and only then reads the ReportData. Reports leave through
 * showReport, except the bill register's spreadsheet, which builds its own request.
 */
#include "billing/screens/frmReportMilkPaymentsRegister.h"

#include "billing/BillPrinting.h"
#include "billing/PaymentPeriod.h"
#include "billing/PreviousRegisters.h"
#include "core/DateText.h"
#include "core/Numbers.h"
#include "core/screens/RunTimeState.h"
#include "platform/files/InstallFolder.h"
#include "platform/reporting/ReportOutput.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageService.h"
#include "previous-edition/AdvanceStatement.h"

#include <QKeyEvent>
#include <QTimer>

namespace kovrel {

using namespace billing;

namespace {

constexpr long kFormColour = 10325617;
constexpr long kLeftColour = 13221807;
constexpr long kButtonColour = 13485236;
// Full length of the progress bar in twips, shared by the grey track and by showProgress; the
// percentage label is placed 100 beyond it, so changing the value moves all three.
constexpr int kBarWidth = 4215;

using ui::place;

// Makes a label in the Marathi font with a fixed height of 360; the parent widget owns it, so the
// returned pointer is never deleted here.
QLabel* caption(QWidget* parent, const QString& text, int left, int top, int width)
{
    auto* l = new QLabel(text, parent);
    useMarathiFont(l, 12);
    place(l, left, top, width, 360);
    return l;
}

// Works for a widget type whose constructor takes a text and a parent; here it builds the radio
// buttons, a check box and the push buttons, each 360 high until told otherwise.
template <typename B>
B* marathiBox(QWidget* parent, const QString& text, int left, int top, int width)
{
    auto* b = new B(text, parent);
    useMarathiFont(b, 12);
    place(b, left, top, width, 360);
    return b;
}

// The text of a member box as a number; an empty box counts 0.
qint64 memberNumber(const QLineEdit* box)
{
    // Both the range and the comparison of the two member boxes go through this conversion, so
    // they agree on what a typed text is worth.
    return numbers::wholeNumber(box->text());
}

} // namespace

// The report type is taken from the hand-over only here; takeHandOver changes the title but not
// the type, so one opening of the dialog stays with one kind of report.
frmReportMilkPaymentsRegister::frmReportMilkPaymentsRegister(QWidget* parent, const HandOver& handOver)
    : Form(parent), m_type(handOver.reportType.value_or(QString()))
{
    setObjectName(QStringLiteral("frmReportMilkPaymentsRegister"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(twips(7800), twips(5400));
    // The face colour of the screen, behind and around its frame.
    QPalette face = palette();
    face.setColor(QPalette::Window, vbColour(kFormColour));
    setPalette(face);
    setAutoFillBackground(true);

    vkFrame1 = new QGroupBox(this);
    vkFrame1->setAutoFillBackground(true);
    QPalette frame = vkFrame1->palette();
    frame.setColor(QPalette::Window, QColor(236, 233, 216));
    vkFrame1->setPalette(frame);
    useMarathiFont(vkFrame1, 14);
    // The frame leaves a margin of 120 on each side of the form: 120 + 7560 + 120 = 7800 across
    // and 120 + 5160 + 120 = 5400 down. A change to the form's fixed size needs the same change
    // here.
    place(vkFrame1, 120, 120, 7560, 5160);
    QWidget* f = vkFrame1;

    LabelDate = caption(f, QStringLiteral("kalaavaQaI"), 240, 500, 1300);
    MaskFromDate = new MaskedEdit(f);
    useLatinFont(MaskFromDate, 11);
    place(MaskFromDate, 1600, 480, 1600, 400);
    lblFromDate = caption(f, QStringLiteral("to"), 3300, 500, 700);
    MaskToDate = new MaskedEdit(f);
    useLatinFont(MaskToDate, 11);
    place(MaskToDate, 4050, 480, 1600, 400);

    lblMemberTitle = caption(f, QStringLiteral("maombar"), 240, 1050, 1300);
    txtFromNo = new QLineEdit(f);
    txtFromNo->setObjectName(QStringLiteral("txtFromNo"));
    txtFromNo->setMaxLength(10);
    useLatinFont(txtFromNo, 11);
    place(txtFromNo, 1600, 1030, 1100, 400);
    lblFromMember = caption(f, QString(), 2800, 1050, 4500);
    lblFromNo = caption(f, QStringLiteral("to"), 240, 1550, 1300);
    txtToNo = new QLineEdit(f);
    txtToNo->setObjectName(QStringLiteral("txtToNo"));
    txtToNo->setMaxLength(10);
    useLatinFont(txtToNo, 11);
    place(txtToNo, 1600, 1530, 1100, 400);
    lblToMember = caption(f, QString(), 2800, 1550, 4500);

    OptionChalu = marathiBox<QRadioButton>(f, QStringLiteral("caalau"), 1600, 2050, 1300);
    OptionBand = marathiBox<QRadioButton>(f, QStringLiteral("baMd"), 3000, 2050, 1300);
    OptionBoth = marathiBox<QRadioButton>(f, QStringLiteral("&daonhI"), 4400, 2050, 1300);
    OptionPT = marathiBox<QRadioButton>(f, QStringLiteral("paoT/o-T"), 1600, 2500, 1500);
    OptionLS = marathiBox<QRadioButton>(f, QStringLiteral("la^nDskop"), 3200, 2500, 1500);
    // All five radio buttons share one exclusive group, so checking a page option unchecks the
    // bill state and the other way round. That works because no type shows both sets at once.
    m_options = new QButtonGroup(this);
    for (QRadioButton* o : {OptionChalu, OptionBand, OptionBoth, OptionPT, OptionLS})
        m_options->addButton(o);
    // With OptionLS checked at the start, neither OptionChalu nor OptionBand is, so a head
    // register printed without touching the choice covers both states, although OptionBoth does
    // not look selected.
    OptionLS->setChecked(true);
    OptionPT->hide();
    OptionLS->hide();
    Check1 = marathiBox<QCheckBox>(f, QStringLiteral("yaoNao baakI"), 240, 2500, 1300);

    Combo1 = new QComboBox(f);
    // The list can be typed over, so PrintBillRegister may pass billRegisterReport a text that is
    // not one of the three entries. The inner line edit gets the Marathi font separately, as it is
    // a widget of its own.
    Combo1->setEditable(true);
    useMarathiFont(Combo1, 12);
    useMarathiFont(Combo1->lineEdit(), 12);
    Combo1->addItems({QStringLiteral("namaunaa 1"), QStringLiteral("namaunaa 2"), QStringLiteral("namaunaa 3")});
    Combo1->setCurrentIndex(0);
    place(Combo1, 1600, 2950, 2000, 400);
    Check2 = new QCheckBox(QStringLiteral("Direct to Excel"), f);
    useLatinFont(Check2, 10);
    place(Check2, 3900, 2950, 2200, 360);

    Frame1 = new QWidget(f);
    place(Frame1, 240, 3450, 7000, 650);
    lblBack = new QLabel(Frame1);
    lblBack->setAutoFillBackground(true);
    setBackColour(lblBack, vbColour(12632256));
    place(lblBack, 0, 0, kBarWidth, 250);
    // Created after lblBack with the same parent and position, so it is drawn on top of the track;
    // it starts 1 twip wide and showProgress widens it.
    lblProgress = new QLabel(Frame1);
    lblProgress->setAutoFillBackground(true);
    setBackColour(lblProgress, vbColour(8388608));
    place(lblProgress, 0, 0, 1, 250);
    lblPercent = new QLabel(Frame1);
    useLatinFont(lblPercent);
    place(lblPercent, kBarWidth + 100, 0, 900, 250);
    lblmessage = new QLabel(Frame1);
    useLatinFont(lblmessage);
    place(lblmessage, 0, 300, 5000, 300);
    lblBack->hide();
    lblProgress->hide();

    Line1 = new QFrame(f);
    Line1->setFrameShape(QFrame::HLine);
    Line1->setStyleSheet(QStringLiteral("color: blue;"));
    place(Line1, 120, 4150, 7300, 30);
    Command1 = marathiBox<QPushButton>(f, QStringLiteral("eki~t"), 1600, 4350, 1500);
    CmdReport = marathiBox<QPushButton>(f, QStringLiteral("i&rpaoT-"), 3300, 4350, 1500);
    cmdExit = marathiBox<QPushButton>(f, QStringLiteral("&baahor"), 5000, 4350, 1500);
    // Raises the three buttons from the 360 that marathiBox gave them to 450.
    for (QPushButton* b : {Command1, CmdReport, cmdExit})
        b->setFixedHeight(twips(450));
    Command2 = new QPushButton(QStringLiteral("Command2"), f);
    Command2->hide();
    Label1 = new QLabel(f);
    Label1->hide();

    // This array is the Tab sequence, which differs from the layout: CmdReport comes before the
    // check boxes, the options and Command1. Each setTabOrder call puts one widget behind the one
    // before it, so the pairs must run from front to back; 15 widgets make 14 calls.
    QWidget* order[] = {MaskFromDate, MaskToDate, txtFromNo, txtToNo,  Combo1,   CmdReport, Check1, OptionChalu,
                        OptionBand,   OptionBoth, OptionPT,  OptionLS, Command1, cmdExit,   Check2};
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
    for (QPushButton* b : {CmdReport, cmdExit})
        setFocusColours(b, vbColour(kButtonColour), vbColour(kFocusColour));
    onFocusMove(
        MaskFromDate, [this] { MaskFromDate_GotFocus(); }, [this] { MaskFromDate_LostFocus(); });
    onFocusMove(
        MaskToDate, [this] { MaskToDate_GotFocus(); }, [this] { MaskToDate_LostFocus(); });
    onFocusMove(
        txtFromNo, [this] { txtFromNo_GotFocus(); }, [this] { txtFromNo_LostFocus(); });
    onFocusMove(
        txtToNo, [this] { txtToNo_GotFocus(); }, [this] { txtToNo_LostFocus(); });

    on(CmdReport, &QPushButton::clicked, &frmReportMilkPaymentsRegister::CmdReport_Click);
    on(Command1, &QPushButton::clicked, &frmReportMilkPaymentsRegister::Command1_Click);
    on(Command2, &QPushButton::clicked, &frmReportMilkPaymentsRegister::Command2_Click);
    on(cmdExit, &QPushButton::clicked, [this] { reject(); });

    // Runs after all widgets exist, since it hides, relabels and enables them by type; the focus
    // is set last so that it lands on the first date box in its final state.
    Form_Load();
    MaskFromDate->setFocus();
}

// Adapts the common layout to the report type. The previous edition branches off before any of the
// current edition's rules apply, so a setting both editions need has to be made in both load
// methods.
void frmReportMilkPaymentsRegister::Form_Load()
{
    using namespace regtype;
    m_previousEdition = previousEditionForms();
    if (m_previousEdition) {
        PreviousEditionLoad();
        return;
    }
    const QString& t = m_type;
    Combo1->setVisible(t == kBillRegister);
    // These statements look at a single date, so the second date box disappears;
    // PrintBalanceStatement accordingly checks only MaskFromDate and the first member number.
    if (t == kFeedStatement || t == kAdvanceStatement) {
        m_ownTitle = t == kFeedStatement ? QStringLiteral("KaV yaadI") : QStringLiteral("]cala yaadI");
        LabelDate->setText(QStringLiteral("idnaaMk"));
        lblFromDate->setText(QStringLiteral("AKor"));
        MaskToDate->hide();
    }
    if (t == kDepositStatement) {
        m_ownTitle = QStringLiteral("zova yaadI");
        LabelDate->setText(QStringLiteral("idnaaMk"));
        lblFromDate->setText(QStringLiteral("AKor"));
        MaskToDate->hide();
    }
    // The personal statement covers one member over a free date range: the second member box goes
    // away, and the end date stays open for typing instead of being derived.
    if (t == kPersonalAdvance) {
        for (QWidget* w :
             {static_cast<QWidget*>(txtToNo), static_cast<QWidget*>(lblToMember), static_cast<QWidget*>(lblFromNo),
              static_cast<QWidget*>(lblmessage), static_cast<QWidget*>(lblProgress), static_cast<QWidget*>(lblPercent)})
            w->hide();
        MaskToDate->setEnabled(true);
    }
    if (t == kStationery)
        m_ownTitle = QStringLiteral("sToSanarI rijasTr");
    else if (t == kCattleFeed)
        m_ownTitle = QStringLiteral("KaV rijasTr");
    else if (t == kMilkSale)
        m_ownTitle = QString::fromUtf16(u"dUQa iva\u00CBI rijasTr");
    // The current/closed/both choice appears exactly for the types that headRegisterOf knows,
    // because PrintHeadRegister is the only print method that reads it.
    const bool heads = headRegisterOf(t).has_value();
    for (QRadioButton* o : {OptionChalu, OptionBand, OptionBoth})
        o->setVisible(heads);
    if (t == kBillSummary)
        MaskToDate->setEnabled(true);
    if (t == kDuesList) {
        LabelDate->setText(QStringLiteral("idnaaMk"));
        lblFromDate->setText(QStringLiteral("AKor"));
        for (QWidget* w : {static_cast<QWidget*>(MaskToDate), static_cast<QWidget*>(Command1),
                           static_cast<QWidget*>(Check1), static_cast<QWidget*>(Check2)})
            w->hide();
        // The type text itself serves as the caption of the dues list.
        m_ownTitle = kDuesList;
    }
    showFrameCaption();
}

// The previous edition's screen is plainer: its title label in place of the frame's caption, "from" and
// "to" labels, no format list, check boxes, combined button or current/closed choice; it knows the
// payment register (with its page options), the two balance statements and the personal statement.
void frmReportMilkPaymentsRegister::PreviousEditionLoad()
{
    using namespace regtype;
    const QString& t = m_type;
    for (QWidget* w :
         std::initializer_list<QWidget*>{Combo1, Check1, Check2, Command1, OptionChalu, OptionBand, OptionBoth}) {
        // Disabling as well as hiding keeps these controls from taking the focus or a click should
        // something show them again.
        w->hide();
        w->setEnabled(false);
    }
    LabelDate->setText(QStringLiteral("pasaUna"));
    lblFromDate->setText(QStringLiteral("pya-nt"));
    lblFromNo->setText(QStringLiteral("pya-nt"));
    useMarathiFont(Label1, 14);
    place(Label1, 240, 60, 7000, 400);
    Label1->show();
    // Only here do the page options become visible. PrintPreviousModelRegister reads OptionPT for
    // other types too, but there it keeps its unchecked starting state.
    if (t == kBillRegister) {
        OptionPT->show();
        OptionLS->show();
    }
    if (t == kAdvanceStatement || t == kDepositStatement) {
        m_ownTitle = t == kDepositStatement ? QStringLiteral("zova yaadI") : QStringLiteral("]cala yaadI");
        LabelDate->setText(QStringLiteral("idnaaMk"));
        lblFromDate->setText(QStringLiteral("AKor"));
        MaskToDate->hide();
    }
    if (t == kPersonalAdvance) {
        for (QWidget* w : std::initializer_list<QWidget*>{txtToNo, lblToMember, lblFromNo, lblFromMember, lblmessage,
                                                          lblProgress, lblPercent})
            w->hide();
        MaskToDate->setEnabled(true);
    }
    showFrameCaption();
}

// Keeps the handed title apart from the screen's own one, so the caption comes out the same
// whether the title arrives before or after another caption update.
void frmReportMilkPaymentsRegister::takeHandOver(const HandOver& h)
{
    m_handedTitle = h.title.value_or(QString());
    showFrameCaption();
}

void frmReportMilkPaymentsRegister::showFrameCaption()
{
    // A title chosen by the load methods wins over the handed one; the handed title shows only for
    // types without a title of their own.
    const QString title = m_ownTitle.isEmpty() ? m_handedTitle : m_ownTitle;
    Label1->setText(title);
    vkFrame1->setTitle(m_previousEdition ? QString() : title);
    setCaption(title);
}

bool frmReportMilkPaymentsRegister::eventFilter(QObject* watched, QEvent* event)
{
    // Only the two member boxes are filtered, which is also why the cast to QWidget is valid.
    // Returning true swallows the key before the box sees it; everything else goes on to the base
    // form.
    if (event->type() == QEvent::KeyPress && (watched == txtFromNo || watched == txtToNo)) {
        if (memberKeyPress(static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(event)))
            return true;
    }
    return Form::eventFilter(watched, event);
}

// Called while a box is losing the focus, when setting it at once would clash with the move under
// way, so the request waits for the next turn of the event loop. The enabled state is tested again
// then, as it may have changed in between. The box is also the timer's context, so the call is
// dropped if the box is destroyed first.
void frmReportMilkPaymentsRegister::refocus(QWidget* box)
{
    if (!box->isEnabled() || box->isHidden())
        return;
    QTimer::singleShot(0, box, [box] {
        if (box->isEnabled())
            box->setFocus(Qt::OtherFocusReason);
    });
}

void frmReportMilkPaymentsRegister::MaskFromDate_GotFocus()
{
    m_startRefused = false;
    setBackColour(MaskFromDate, vbColour(kFocusColour));
    // Selecting is put off until the focus event is over, because a mouse click that brings the
    // focus would place the cursor afterwards and undo the selection.
    if (dates::isValidDateText(MaskFromDate->legacyText()))
        QTimer::singleShot(0, MaskFromDate, [this] { MaskFromDate->selectAll(); });
}

// Validates the start date and, for period types, derives the end date from it. A refusal sets
// m_startRefused, which silences the first member box until this box gets the focus again.
void frmReportMilkPaymentsRegister::MaskFromDate_LostFocus()
{
    setBackColour(MaskFromDate, vbColour(kLeftColour));
    const QString text = MaskFromDate->legacyText();
    if (MaskFromDate->isBlank()) {
        m_startRefused = true;
        refocus(MaskFromDate);
        // The next box has received the focus and is about to lose it again when this one takes it
        // back; the mark tells that box's LostFocus handler to skip its own check once.
        m_refocus = true;
        return;
    }
    const QDate start = dates::parseDateText(text);
    if (!start.isValid()) {
        m_startRefused = true;
        refocus(MaskFromDate);
        m_refocus = true;
        MaskFromDate->clearDate();
    } else if (isPeriodType(m_type)) {
        const QString& word = runtime().gPaymentDuration;
        // The start must fall on a period boundary only when the configured duration is one of
        // these three words. With another word the boundary test is skipped and CalPaymentPeriod
        // still gets the start, the word and the present end text.
        const bool known = word == duration::kTenDays || word == duration::kFifteenDays || word == duration::kOneMonth;
        if (known && !startsPeriod(start, word)) {
            // The date is readable but begins no period, so it stays in the box to be corrected,
            // whereas an unreadable one is cleared above.
            m_startRefused = true;
            refocus(MaskFromDate);
        } else {
            MaskToDate->setLegacyText(CalPaymentPeriod(text, word, MaskToDate->legacyText()));
        }
    } else {
        return; // the personal statement and the balance statements take any date as typed
    }
    if (m_type == regtype::kStatistics || m_type == regtype::kBillSummary)
        MaskToDate->setEnabled(true);
}

// The end date is open for typing in three types: the bill summary, the statistics and the
// personal statement. In the others it follows from the start date.
void frmReportMilkPaymentsRegister::MaskToDate_GotFocus()
{
    if (m_type == regtype::kBillSummary || m_type == regtype::kStatistics) {
        MaskToDate->setEnabled(true);
        return;
    }
    if (m_type == regtype::kPersonalAdvance)
        return;
    // The derived end is not typed over: the box closes and the focus goes on.
    QTimer::singleShot(0, MaskToDate, [this] {
        // The focus may have moved elsewhere before this runs, and then nothing must be pushed on.
        // The focus leaves first and the box is disabled afterwards, so moveToNext still starts
        // from a box that holds it.
        if (!MaskToDate->hasFocus())
            return;
        moveToNext();
        MaskToDate->setEnabled(false);
    });
}

void frmReportMilkPaymentsRegister::MaskToDate_LostFocus()
{
    // The focus was only passing through on its way back to a refused box, so the mark is used up
    // and nothing is checked.
    if (m_refocus) {
        m_refocus = false;
        return;
    }
    if (m_type == regtype::kPersonalAdvance) {
        const QString text = MaskToDate->legacyText();
        const QDate end = dates::parseDateText(text);
        const QDate start = dates::parseDateText(MaskFromDate->legacyText());
        // The month is also read straight from the text, whatever parseDateText made of it: in a
        // text such as 05/13/2024 the two characters from position 3 are 13, which is refused. An
        // end equal to the start is accepted, and the comparison is left out while the start is
        // not a valid date.
        const bool monthOk = text.mid(3, 2).toInt() <= 12;
        if (!end.isValid() || !monthOk || (start.isValid() && end < start)) {
            refocus(MaskToDate);
            m_refocus = true;
        }
        return;
    }
    if (m_type == regtype::kStatistics)
        MaskToDate->setEnabled(true);
}

// Returns true for a key to be swallowed. The digits 0 to 9 pass, so 7 is typed while a letter, a
// minus sign, a point or a digit of another script is dropped. Control characters are not
// printable, so shortcuts that produce them still work.
bool frmReportMilkPaymentsRegister::memberKeyPress(QWidget* box, QKeyEvent* e)
{
    setBackColour(box, vbColour(kFocusColour));
    const int key = e->key();
    if (key == Qt::Key_Backspace || key == Qt::Key_Return || key == Qt::Key_Enter)
        return false;
    const QString text = e->text();
    if (text.isEmpty() || !text.at(0).isPrint())
        return false; // Tab, Esc, arrows and function keys are not typing
    return !(text.size() == 1 && text.at(0) >= u'0' && text.at(0) <= u'9');
}

void frmReportMilkPaymentsRegister::txtFromNo_GotFocus()
{
    setBackColour(txtFromNo, vbColour(kFocusColour));
    m_memberRefused = false;
}

// The order of the tests matters: the one-time mark is used up first, then a refused start date
// ends the check, and only then is the number judged. Otherwise a wrong date would also clear the
// member box and the two boxes would fight over the focus.
void frmReportMilkPaymentsRegister::txtFromNo_LostFocus()
{
    setBackColour(txtFromNo, vbColour(kLeftColour));
    if (m_refocus) {
        m_refocus = false;
        return;
    }
    if (m_startRefused)
        return;
    const QString text = txtFromNo->text().trimmed();
    // A text that is not a number or is worth 0 is refused before the database is asked for a
    // name.
    if (!numbers::isNumeric(text) || numbers::val(text) == 0) {
        m_memberRefused = true;
        txtFromNo->clear();
        refocus(txtFromNo);
        return;
    }
    RunTimeState& rt = runtime();
    const auto name = memberNameInCompany(rt.gConnection, rt.gCompanyId, memberNumber(txtFromNo));
    if (!name) {
        m_memberRefused = true;
        // A disabled box keeps its text, since the user could not type a new number into it.
        if (txtFromNo->isEnabled()) {
            txtFromNo->clear();
            refocus(txtFromNo);
        }
        return;
    }
    lblFromMember->setText(*name);
}

void frmReportMilkPaymentsRegister::txtToNo_GotFocus()
{
    setBackColour(txtToNo, vbColour(kFocusColour));
    RunTimeState& rt = runtime();
    // Each time the box gains the focus, the company's highest member number replaces its content.
    // Tabbing through therefore prints from the first number to the last member, and a smaller end
    // has to be typed before leaving the box.
    txtToNo->setText(QString::number(highestMemberNo(rt.gConnection, rt.gCompanyId)));
    QTimer::singleShot(0, txtToNo, [this] { txtToNo->selectAll(); });
}

void frmReportMilkPaymentsRegister::txtToNo_LostFocus()
{
    setBackColour(txtToNo, vbColour(kLeftColour));
    // The first number was refused and its box is taking the focus back, so there is no valid
    // lower bound to compare with yet.
    if (m_memberRefused)
        return;
    const QString text = txtToNo->text().trimmed();
    // The last number may equal the first but not fall below it: 25 to 25 prints one member, 25 to
    // 20 empties this box and returns the focus to it.
    if (!numbers::isNumeric(text) || numbers::val(text) == 0 || memberNumber(txtToNo) < memberNumber(txtFromNo)) {
        txtToNo->clear();
        refocus(txtToNo);
        return;
    }
    RunTimeState& rt = runtime();
    const auto name = memberNameInCompany(rt.gConnection, rt.gCompanyId, memberNumber(txtToNo));
    if (!name) {
        if (txtToNo->isEnabled()) {
            txtToNo->clear();
            refocus(txtToNo);
        }
        return;
    }
    lblToMember->setText(*name);
}

void frmReportMilkPaymentsRegister::GetMemberInfo(qint64 memberNo)
{
    // The namespace is needed: inside the class the plain name would find this method instead of
    // the billing function.
    const MemberAccountLinks m = billing::GetMemberInfo(runtime().gConnection, memberNo);
    mAccAdvanceNo = QString::number(m.advance);
    mAccKhadyaSaleNo = QString::number(m.khadyaSale);
    mAccDudhSaleNo = QString::number(m.dudhSale);
    mAccDudhPurchaseNo = QString::number(m.dudhPurchase);
    mAccThevNo = m.thev;
}

// Takes the boxes as they stand at the moment of the call and checks nothing. Print methods that
// depend on a date or a first member call needDate or needFirstMember beforehand.
RegisterRange frmReportMilkPaymentsRegister::range() const
{
    RegisterRange r;
    r.companyId = runtime().gCompanyId;
    r.from = dates::parseDateText(MaskFromDate->legacyText());
    r.to = dates::parseDateText(MaskToDate->legacyText());
    r.firstMember = memberNumber(txtFromNo);
    r.lastMember = memberNumber(txtToNo);
    return r;
}

// Answers without a message; the focus on the box is the only hint to the user. As the callers
// join these checks with ||, only the first failing box is given the focus. A derived end date may
// sit in a disabled box, which cannot take it.
bool frmReportMilkPaymentsRegister::needDate(MaskedEdit* box)
{
    if (dates::isValidDateText(box->legacyText()))
        return true;
    if (box->isEnabled() && box->isVisible())
        box->setFocus();
    return false;
}

bool frmReportMilkPaymentsRegister::needFirstMember()
{
    if (memberNumber(txtFromNo) != 0)
        return true;
    if (txtFromNo->isEnabled())
        txtFromNo->setFocus();
    return false;
}

// Common exit of the printed reports: adds the society name and the frame's present caption, then
// runs the request. The data is taken by value and moved on, so callers can pass a temporary or
// give theirs away.
void frmReportMilkPaymentsRegister::showReport(const QString& reportName, ReportData data)
{
    RunTimeState& rt = runtime();
    data.setParameter(ReportData::SocietyName, rt.gSocietyName);
    data.setParameter(ReportData::Title, vkFrame1->title().trimmed());
    ReportRequest r;
    r.reportName = reportName;
    r.data = std::move(data);
    r.parent = this;
    if (const ReportResult result = ReportOutput::run(r); !result)
        MessageService::plain(QStringLiteral("The report could not be printed. ") + result.error, QString(), this);
}

void frmReportMilkPaymentsRegister::CmdReport_Click()
{
    if (m_previousEdition) {
        // Every type but these three is a register of the older payment tables.
        if (m_type == regtype::kPersonalAdvance)
            PrintPersonalAdvanceStatement();
        else if (m_type == regtype::kAdvanceStatement || m_type == regtype::kDepositStatement)
            PrintBalanceStatement(*balanceStatementOf(m_type));
        else
            PrintPreviousModelRegister();
        return;
    }
    // The dereferenced lookups rely on registerKindOf agreeing with them: a type classed as a head
    // register must also be found by headRegisterOf, as dereferencing an empty result is
    // undefined. A new type has to be added to both.
    switch (registerKindOf(m_type)) {
    case RegisterKind::BillRegister:
        PrintBillRegister();
        break;
    case RegisterKind::BillSummary:
        PrintPeriodicalBillSummary();
        break;
    case RegisterKind::Statistics:
        PrintCollectionStatistics();
        break;
    case RegisterKind::HeadRegister:
        PrintHeadRegister(*headRegisterOf(m_type));
        break;
    case RegisterKind::PersonalAdvance:
        PrintPersonalAdvanceStatement();
        break;
    case RegisterKind::BalanceStatement:
        PrintBalanceStatement(*balanceStatementOf(m_type));
        break;
    case RegisterKind::DuesList:
        Command2_Click();
        break;
    case RegisterKind::PreviousModel:
        PrintPreviousModelRegister();
        break;
    }
}

void frmReportMilkPaymentsRegister::Command1_Click()
{
    PrintCombinedBillRegister();
}

// Command2 stays hidden; the dues list is reached when CmdReport_Click calls this handler
// directly.
void frmReportMilkPaymentsRegister::Command2_Click()
{
    PrintTotalDuesList();
}

void frmReportMilkPaymentsRegister::PrintBillRegister()
{
    // The boxes' own checks leave a period; a run with a box left wrong prints nothing.
    if (!needDate(MaskFromDate) || !needDate(MaskToDate))
        return;
    Database& db = runtime().gConnection;
    const RegisterRange r = range();
    // Runs over the same range before the data is read; keep this order, as both the printed
    // report and the spreadsheet use what billRegisterData returns afterwards.
    prepareBillRegister(db, r);
    const QString report = billRegisterReport(Combo1->currentText(), Check1->isChecked());
    ReportData data = billRegisterData(db, r);
    if (!Check2->isChecked()) {
        showReport(report, std::move(data));
        return;
    }
    RunTimeState& rt = runtime();
    data.setParameter(ReportData::SocietyName, rt.gSocietyName);
    data.setParameter(ReportData::Title, vkFrame1->title().trimmed());
    ReportRequest req;
    req.reportName = report;
    req.data = std::move(data);
    req.destination = ReportDestination::Spreadsheet;
    // The file name is fixed, so every export goes to the same path in the installation folder.
    req.filePath = installPath(QStringLiteral("MyFile.xlsx"));
    // Check1 works in two places that must stay in step: it picks the report layout above and, for
    // the spreadsheet, the row set that is written.
    req.rowsKey = Check1->isChecked() ? QStringLiteral("dues") : ReportData::DefaultRows;
    // Each entry gives the heading, the field of the row and the number format; the two text
    // columns leave the format empty.
    req.columns = {{QStringLiteral("Member"), QStringLiteral("MemberNo"), QStringLiteral("0")},
                   {QStringLiteral("Name"), QStringLiteral("MemberName"), {}},
                   {QStringLiteral("Centre"), QStringLiteral("City"), {}},
                   {QStringLiteral("Cow litres"), QStringLiteral("CowLiters"), QStringLiteral("0.00")},
                   {QStringLiteral("Buffalo litres"), QStringLiteral("BuffLiters"), QStringLiteral("0.00")},
                   {QStringLiteral("Litres"), QStringLiteral("GrossLiters"), QStringLiteral("0.00")},
                   {QStringLiteral("Milk amount"), QStringLiteral("GrossAmount"), QStringLiteral("0.00")},
                   {QStringLiteral("Total credit"), QStringLiteral("EkunJama"), QStringLiteral("0.00")},
                   {QStringLiteral("Deductions"), QStringLiteral("EkunNave"), QStringLiteral("0.00")},
                   {QStringLiteral("Net bill"), QStringLiteral("NetBill"), QStringLiteral("0.00")},
                   {QStringLiteral("Previous balance"), QStringLiteral("PreviousBalance"), QStringLiteral("0.00")},
                   {QStringLiteral("Current balance"), QStringLiteral("CurrentBalance"), QStringLiteral("0.00")}};
    if (const ReportResult result = ReportOutput::run(req); !result) {
        MessageService::plain(QStringLiteral("The register could not be written. ") + result.error, QString(), this);
        return;
    }
    MessageService::plain(QStringLiteral("The register was written to ") + req.filePath, QString(), this);
}

void frmReportMilkPaymentsRegister::PrintCombinedBillRegister()
{
    if (!needDate(MaskFromDate) || !needDate(MaskToDate))
        return;
    RunTimeState& rt = runtime();
    Database& db = rt.gConnection;
    QList<qint64> missing;
    fillCombinedBillRegister(db, range(), &missing);
    // Missing members do not stop the run: each number gets its own message, and the register is
    // shown after the last one is acknowledged.
    for (qint64 n : missing)
        MessageService::inform(missingMemberMessage(n), this);
    showReport(QStringLiteral("DudhBillRegisterReport.rpt"), combinedBillRegisterData(db));
}

void frmReportMilkPaymentsRegister::PrintHeadRegister(const HeadRegister& reg)
{
    if (!needDate(MaskFromDate) || !needDate(MaskToDate))
        return;
    Database& db = runtime().gConnection;
    // Both is the fallback, so it applies when OptionBoth is checked and also when none of the
    // three state buttons has been chosen.
    BillState state = BillState::Both;
    if (OptionBand->isChecked())
        state = BillState::Closed;
    else if (OptionChalu->isChecked())
        state = BillState::Current;
    fillHeadRegister(db, reg, range(), state);
    showReport(reg.report, headRegisterData(db, reg));
}

void frmReportMilkPaymentsRegister::PrintBalanceStatement(const BalanceStatement& st)
{
    if (!needDate(MaskFromDate) || !needFirstMember())
        return;
    Database& db = runtime().gConnection;
    // Both editions fill the data that balanceStatementData reads below; only the previous one
    // also needs the start of the year. A false result means there is nothing to state, so no
    // report opens.
    const bool filled = m_previousEdition ? fillPreviousBalanceStatement(db, st, range(), runtime().gYearFrom)
                                          : fillBalanceStatement(db, st, range());
    if (!filled) {
        MessageService::plain(kNoMembersMessage, QString(), this);
        return;
    }
    showReport(st.report, balanceStatementData(db));
}

void frmReportMilkPaymentsRegister::PrintTotalDuesList()
{
    if (!needDate(MaskFromDate) || !needFirstMember())
        return;
    Database& db = runtime().gConnection;
    // Uses the same reader as the balance statements, so the list must be filled immediately
    // before it, or the rows of another statement could be printed.
    if (!fillTotalDuesList(db, range())) {
        MessageService::plain(kNoMembersMessage, QString(), this);
        return;
    }
    showReport(kDuesListReport, balanceStatementData(db));
}

void frmReportMilkPaymentsRegister::PrintPersonalAdvanceStatement()
{
    if (!needDate(MaskFromDate) || !needDate(MaskToDate) || !needFirstMember())
        return;
    Database& db = runtime().gConnection;
    const RegisterRange r = range();
    if (m_previousEdition) {
        // The previous edition states the member's advances from its older advance tables.
        previous::fillPersonalAdvanceStatement(db, r.companyId, r.firstMember, r.from, r.to);
        // An unknown member number does not stop the statement here; the name is then passed
        // empty.
        showReport(kPreviousPersonalAdvanceReport,
                   previousPersonalAdvanceData(
                       db, r, memberNameInCompany(db, r.companyId, r.firstMember).value_or(QString())));
        return;
    }
    preparePersonalAdvanceStatement(db, r);
    showReport(kPersonalAdvanceReport, personalAdvanceData(db, r));
}

void frmReportMilkPaymentsRegister::PrintPeriodicalBillSummary()
{
    if (!needDate(MaskFromDate) || !needDate(MaskToDate))
        return;
    Database& db = runtime().gConnection;
    const RegisterRange r = range();
    preparePeriodicalBillSummary(db, r);
    showReport(kPeriodicalSummaryReport, periodicalBillSummaryData(db, r));
}

void frmReportMilkPaymentsRegister::PrintCollectionStatistics()
{
    // Statistics need a first member as well as both dates, unlike the periodical summary, which
    // checks the dates only.
    if (!needDate(MaskFromDate) || !needDate(MaskToDate) || !needFirstMember())
        return;
    Database& db = runtime().gConnection;
    const RegisterRange r = range();
    prepareCollectionStatistics(db, r);
    showReport(kStatisticsReport, collectionStatisticsData(db, r));
}

void frmReportMilkPaymentsRegister::showProgress(int done, int total)
{
    // Multiplies before dividing, because whole-number division of done by total would give 0
    // until the end. For 3 of 8 the bar is 4215 * 3 / 8 = 1580 twips wide and the label shows 37
    // %. A total of 0 counts as finished, and the bar is never narrower than 1 twip.
    const int width = total > 0 ? kBarWidth * done / total : kBarWidth;
    lblProgress->setFixedWidth(twips(qMax(1, width)));
    lblPercent->setText(QString::number(total > 0 ? done * 100 / total : 100) + QStringLiteral(" %"));
}

void frmReportMilkPaymentsRegister::PrintPreviousModelRegister()
{
    RunTimeState& rt = runtime();
    const RegisterRange r = range();
    PreviousRegisterInput in;
    in.type = m_type;
    in.range = r;
    in.yearFrom = rt.gYearFrom;
    in.portrait = OptionPT->isChecked();
    bool shown = false;
    // Shows the bar on the first report of progress, so a run that reports none never displays it.
    // The width is reset first, since an earlier run leaves the bar at its last length. The lambda
    // holds references to local variables and must not be kept beyond this call.
    const auto progress = [&](int done, int total) {
        if (!shown) {
            lblProgress->setFixedWidth(twips(1));
            for (QWidget* w : {lblBack, lblProgress, lblPercent})
                w->show();
            lblmessage->setText(QStringLiteral("Generating the Report"));
            shown = true;
        }
        showProgress(done, total);
    };
    const PreviousRegisterResult result = runPreviousModelRegister(rt.gConnection, in, progress);
    // The bar is cleared before the result is examined, so it disappears whether or not records
    // were found.
    for (QWidget* w : {lblBack, lblProgress, lblPercent})
        w->hide();
    lblmessage->clear();
    if (!result.found) {
        MessageService::plain(kNoRecordsMessage, kNoRecordsTitle, this);
        return;
    }
    showReport(result.report, previousRegisterData(rt.gConnection, in));
}

} // namespace kovrel
