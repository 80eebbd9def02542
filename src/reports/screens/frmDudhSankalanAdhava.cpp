/*
 * Reviews the collection of a period for a range of member numbers. vkCommand1_Click checks the
 * header boxes, has the review computed and fills the summary list and its totals. From a summary
 * row showMemberDetails opens a frame over the screen with that member's pourings split by animal,
 * and keeps the request in m_details for the delete button. openPouring hands one pouring to the
 * entry screen and rereads the frame afterwards, and closing the frame computes the review again.
 * Whether the frame is visible also decides which report is printed.
 */
#include "reports/screens/frmDudhSankalanAdhava.h"

#include "collection/Words.h"
#include "core/DateText.h"
#include "core/Numbers.h"
#include "core/screens/RunTimeState.h"
#include "core/screens/ScreenRegistry.h"
#include "platform/reporting/ReportOutput.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageService.h"
#include "reports/CollectionReview.h"
#include "reports/ReviewReports.h"
#include "reports/Words.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace kovrel {

using namespace reports;
namespace n = numbers;

namespace {

const QString kTitle = QStringLiteral("dUQa saMklana AaZavaa 1");
constexpr long kNormal = 13221807;

// Headings, widths and right-alignment flags are matched by position, 11 entries each, and
// vkCommand1_Click builds its rows in the same order. A new column has to be added to all of them
// at the same place.
const QStringList kSummaryHeadings = {QStringLiteral("maoMbar naM."), QStringLiteral("maoMbarcao naava"),
                                      QStringLiteral("gaaya ila."),   QStringLiteral("mhOsa ila."),
                                      QStringLiteral("ekUNa ila."),   QStringLiteral("gaaya r@kma "),
                                      QStringLiteral("mhOsa r@kma "), QStringLiteral("ekUNa r@kma "),
                                      QStringLiteral("zova r@kma"),   QStringLiteral("saMklana"),
                                      QStringLiteral("r@kma")};
const QList<int> kSummaryWidths = {900, 2400, 1000, 1000, 1000, 1200, 1200, 1200, 1000, 1000, 1200};
const QList<bool> kSummaryRight = {true, false, true, true, true, true, true, true, true, true, true};
// These three lists run in parallel too, with 9 entries each. openPouring reads columns 0, 1 and 2
// back as date, shift and number, so moving those columns means changing it as well.
const QStringList kPouringHeadings = {QStringLiteral("id."),  QStringLiteral("vaoL"),  QStringLiteral("saM.\u00CB."),
                                      QStringLiteral("ila."), QStringLiteral("f^T"),   QStringLiteral("CLR"),
                                      QStringLiteral("SNF"),  QStringLiteral("dr $."), QStringLiteral("r@kma $.")};
const QList<int> kPouringWidths = {1100, 1000, 600, 700, 600, 600, 600, 700, 900};
const QList<bool> kPouringRight = {false, false, true, true, true, true, true, true, true};

QLabel* number(const QString& text = QStringLiteral("0"))
{
    auto* l = new QLabel(text);
    useLatinFont(l);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

// Editing is off because the cells are read back as data, and single selection fits the handlers,
// which work on the one current row.
FlexGrid* makeList()
{
    auto* list = new FlexGrid;
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    useMarathiFont(list, 10);
    return list;
}

QString plain(double v)
{
    return n::plainText(v);
}

} // namespace

frmDudhSankalanAdhava::frmDudhSankalanAdhava(QWidget* parent) : ReportScreen(parent)
{
    setObjectName(QStringLiteral("frmDudhSankalanAdhava"));
    setCaption(kTitle);
    auto* title = marathiCaption(kTitle);
    useMarathiFont(title, 16);
    maskFromDate = new MaskedEdit;
    maskToDate = new MaskedEdit;
    txtMNoFrom = new QLineEdit;
    txtMNoTo = new QLineEdit;
    // The box starts on the last of the three words keyIn offers for it, so a review can be run
    // without choosing a shift.
    txtTime = new QLineEdit(collection::BothAnimals);
    txtTime->setReadOnly(true);
    useMarathiFont(txtTime);
    vkCommand1 = new QPushButton(QStringLiteral("OK"));
    vkCommand3 = new QPushButton(QStringLiteral("Report"));
    LstTotalCollection = makeList();
    setListShape(LstTotalCollection, kSummaryHeadings, kSummaryWidths, 0);
    lblTCowLtr = number();
    lblTBuffLtr = number();
    lblTotalLtrs = number();
    lblTCowAmt = number();
    lblTBuffAmt = number();
    lblTotalAmt = number();
    lblTThev = number();
    lblTSankalan = number();
    lblTotalNet = number();
    vkFrame2 = new QFrame;
    auto* progress = new QHBoxLayout(vkFrame2);
    progress->addWidget(new QLabel(QStringLiteral("Calculating...")));
    vkFrame2->hide();
    txtCowTransport = new QLineEdit(QStringLiteral("Text1"));
    txtBuffTransport = new QLineEdit(QStringLiteral("Text1"));
    // They only show the computation's running transport; nothing reads them.
    for (QLineEdit* e : {txtCowTransport, txtBuffTransport}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->setFixedWidth(twips(1200));
        useLatinFont(e);
    }

    // Given the screen as parent and left out of the main layout, so that it can lie over the
    // other controls. showMemberDetails therefore has to place it by hand.
    framePersonalDetails = new QFrame(this);
    framePersonalDetails->setFrameShape(QFrame::Box);
    setBackColour(framePersonalDetails, vbColour(kFaceColour));
    lblMemberNo = number();
    lblMemberName = new QLabel;
    useMarathiFont(lblMemberName);
    ListView1 = makeList();
    ListView2 = makeList();
    // 5 and 6 are the CLR and SNF columns, counted from 0. showMemberDetails passes the same pair
    // whenever it reshapes these lists.
    setListShape(ListView1, kPouringHeadings, kPouringWidths, 0, {5, 6});
    setListShape(ListView2, kPouringHeadings, kPouringWidths, 0, {5, 6});
    lblCowLtr = number();
    lblCowAmt = number();
    lblBuffLtr = number();
    lblBuffAmt = number();
    Command3 = marathiButton(QStringLiteral("KaoDa"));
    vkCommand2 = new QPushButton(QStringLiteral("X"));

    auto* head = new QGridLayout;
    head->addWidget(marathiCaption(QStringLiteral("kalaavaQaI")), 0, 0);
    head->addWidget(maskFromDate, 0, 1);
    head->addWidget(new QLabel(QStringLiteral("to")), 0, 2);
    head->addWidget(maskToDate, 0, 3);
    head->addWidget(marathiCaption(QStringLiteral("maoMbar naM.")), 1, 0);
    head->addWidget(txtMNoFrom, 1, 1);
    head->addWidget(new QLabel(QStringLiteral("to")), 1, 2);
    head->addWidget(txtMNoTo, 1, 3);
    head->addWidget(marathiCaption(QStringLiteral("vaoL")), 0, 4);
    head->addWidget(txtTime, 0, 5);
    head->addWidget(vkCommand1, 1, 4);
    head->addWidget(vkCommand3, 1, 5);
    head->setColumnStretch(6, 1);
    auto* totals = new QHBoxLayout;
    // 3300 is the width of the first two summary columns, 900 + 2400, so the totals start about
    // where the litre columns do. A change to either width belongs here too.
    totals->addSpacing(twips(3300));
    for (QLabel* l : totalsLabels())
        totals->addWidget(l);
    auto* main = new QVBoxLayout(this);
    main->addWidget(title, 0, Qt::AlignHCenter);
    main->addLayout(head);
    main->addWidget(LstTotalCollection, 1);
    main->addLayout(totals);
    auto* foot = new QHBoxLayout;
    foot->addWidget(vkFrame2, 1);
    foot->addStretch();
    foot->addWidget(txtCowTransport);
    foot->addWidget(txtBuffTransport);
    main->addLayout(foot);

    auto* details = new QVBoxLayout(framePersonalDetails);
    auto* who = new QHBoxLayout;
    who->addWidget(marathiCaption(QStringLiteral("maoMbar naM.")));
    who->addWidget(lblMemberNo);
    who->addWidget(lblMemberName, 1);
    who->addWidget(Command3);
    who->addWidget(vkCommand2);
    details->addLayout(who);
    auto* lists = new QGridLayout;
    lists->addWidget(marathiCaption(collection::Cow), 0, 0, Qt::AlignHCenter);
    lists->addWidget(marathiCaption(collection::Buffalo), 0, 1, Qt::AlignHCenter);
    lists->addWidget(ListView1, 1, 0);
    lists->addWidget(ListView2, 1, 1);
    auto* cowSums = new QHBoxLayout;
    cowSums->addWidget(lblCowLtr);
    cowSums->addWidget(lblCowAmt);
    auto* buffSums = new QHBoxLayout;
    buffSums->addWidget(lblBuffLtr);
    buffSums->addWidget(lblBuffAmt);
    lists->addLayout(cowSums, 2, 0);
    lists->addLayout(buffSums, 2, 1);
    details->addLayout(lists, 1);
    framePersonalDetails->hide();
    resize(twips(15000), twips(8600));

    const QList<QWidget*> order = {maskFromDate, maskToDate, txtMNoFrom, txtMNoTo,
                                   txtTime,      vkCommand1, vkCommand3, LstTotalCollection};
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    for (QWidget* w : {static_cast<QWidget*>(maskFromDate), static_cast<QWidget*>(maskToDate),
                       static_cast<QWidget*>(txtMNoFrom), static_cast<QWidget*>(txtMNoTo)})
        setFocusColours(w, vbColour(kNormal), vbColour(kFocusColour));
    setFocusColours(txtTime, vbColour(14737632), vbColour(kFocusColour));
    on(vkCommand1, &QPushButton::clicked, &frmDudhSankalanAdhava::vkCommand1_Click);
    on(vkCommand2, &QPushButton::clicked, &frmDudhSankalanAdhava::vkCommand2_Click);
    on(vkCommand3, &QPushButton::clicked, &frmDudhSankalanAdhava::vkCommand3_Click);
    on(Command3, &QPushButton::clicked, &frmDudhSankalanAdhava::Command3_Click);
    maskFromDate->setFocus();
}

// The order is that of summary columns 2 to 10 and of the sums array in vkCommand1_Click, which is
// paired with these labels by index. Changing it in one place alone would put totals under the
// wrong column.
QList<QLabel*> frmDudhSankalanAdhava::totalsLabels() const
{
    return {lblTCowLtr,  lblTBuffLtr, lblTotalLtrs, lblTCowAmt, lblTBuffAmt,
            lblTotalAmt, lblTThev,    lblTSankalan, lblTotalNet};
}

QDate frmDudhSankalanAdhava::fromDate() const
{
    return dates::parseDateText(maskFromDate->legacyText());
}

QDate frmDudhSankalanAdhava::toDate() const
{
    return dates::parseDateText(maskToDate->legacyText());
}

// Also run by vkCommand2_Click when the details close. An unreadable date or number ends it
// without a message, with the focus on the first box that failed.
void frmDudhSankalanAdhava::vkCommand1_Click()
{
    RunTimeState& rt = runtime();
    // The list is emptied before any check, so a run that stops early leaves no rows of the
    // previous review on view.
    setListShape(LstTotalCollection, kSummaryHeadings, kSummaryWidths, 0);
    if (rt.gCompanyId == 0) {
        MessageService::plain(NoCompanyMessage, {}, this);
        return;
    }
    reports::clearReview(rt.gConnection);
    if (!fromDate().isValid())
        return maskFromDate->setFocus(Qt::OtherFocusReason);
    if (!toDate().isValid())
        return maskToDate->setFocus(Qt::OtherFocusReason);
    // A reversed period is not swapped but cut to its last day: from the 10th to the 5th becomes
    // the 5th to the 5th. This comes before the request is built, because fromDate() reads the box
    // again.
    if (fromDate() > toDate())
        maskFromDate->setLegacyText(maskToDate->legacyText());
    if (!n::isNumeric(txtMNoFrom->text()))
        return txtMNoFrom->setFocus(Qt::OtherFocusReason);
    if (!n::isNumeric(txtMNoTo->text()))
        return txtMNoTo->setFocus(Qt::OtherFocusReason);
    for (QLabel* l : totalsLabels())
        l->setText(QStringLiteral("0"));
    ReviewRequest q{fromDate(), toDate(), n::wholeNumber(txtMNoFrom->text()), n::wholeNumber(txtMNoTo->text()),
                    txtTime->text()};
    if (q.toNo < q.fromNo)
        txtMNoFrom->setText(txtMNoTo->text());
    vkFrame2->show();
    const ReviewResult r = computeReview(rt.gConnection, rt.gCompanyId, q);
    // The transport values are optional, and a box keeps its earlier text when the result holds
    // none.
    if (r.cowTransport)
        txtCowTransport->setText(plain(*r.cowTransport));
    if (r.buffTransport)
        txtBuffTransport->setText(plain(*r.buffTransport));
    // The message is shown once for each member in the list and does not give the number, so three
    // such members bring it up three times.
    for (qint64 member : r.withoutSettings) {
        Q_UNUSED(member);
        MessageService::plain(SettingNotFoundMessage, {}, this);
    }
    // The list is given its row count before the loop fills the rows by index.
    setListShape(LstTotalCollection, kSummaryHeadings, kSummaryWidths, int(r.lines.size()));
    for (int i = 0; i < r.lines.size(); ++i) {
        const ReviewLine& l = r.lines[i];
        setListRow(LstTotalCollection, i,
                   {QString::number(l.memberNo), l.memberName, n::format(l.cowLtr, 1), n::format(l.buffLtr, 1),
                    plain(l.totalLtr), n::format(l.cowAmt, 2), n::format(l.buffAmt, 2), plain(l.totalAmt),
                    plain(l.thev), plain(l.sankalan), plain(l.netAmt)},
                   kSummaryRight);
    }
    const ReviewLine& s = r.totals;
    // The totals come from the computed result and not from adding up the formatted cells, so
    // rounding in the rows does not reach them.
    const double sums[] = {s.cowLtr,   s.buffLtr, s.totalLtr, s.cowAmt, s.buffAmt,
                           s.totalAmt, s.thev,    s.sankalan, s.netAmt};
    const QList<QLabel*> labels = totalsLabels();
    for (int i = 0; i < labels.size(); ++i)
        labels[i]->setText(plain(sums[i]));
    vkFrame2->hide();
    LstTotalCollection->setFocus(Qt::OtherFocusReason);
}

// Reached from a key or double click on the summary, and again from openPouring after an entry has
// been closed. It goes by the current summary row, and row 0 or an empty list leaves everything as
// it was.
void frmDudhSankalanAdhava::showMemberDetails()
{
    const int row = LstTotalCollection->currentRow();
    if (listRowCount(LstTotalCollection) == 0 || row < 1)
        return;
    // The frame keeps a margin of 120 twips on both sides, hence the 240 taken off the width. It
    // starts 1500 down, and the 1700 taken off the height leaves 200 below it.
    framePersonalDetails->setGeometry(twips(120), twips(1500), width() - twips(240), height() - twips(1700));
    framePersonalDetails->show();
    framePersonalDetails->raise();
    lblMemberNo->setText(LstTotalCollection->textMatrix(row, 0));
    lblMemberName->setText(LstTotalCollection->textMatrix(row, 1));
    // Reset before the number is checked, so a row without a numeric member number does not keep
    // the request of the member shown before.
    m_details = {};
    if (!n::isNumeric(lblMemberNo->text()))
        return;
    const qint64 member = n::wholeNumber(lblMemberNo->text());
    // The member stands as both ends of the range. Period and shift are taken from the header
    // boxes as they are now, and Command3_Click later deletes by this copy.
    m_details = {fromDate(), toDate(), member, member, txtTime->text()};
    const QList<ReviewPouring> pourings =
        memberPourings(runtime().gConnection, member, m_details.from, m_details.to, m_details.shift);
    QList<QStringList> cow, buff;
    // Slots 0 and 1 hold litres and amount for cow, 2 and 3 the same for buffalo. A buffalo
    // pouring of 5 litres worth 200 adds 5 to slot 2 and 200 to slot 3.
    double sums[4] = {0, 0, 0, 0};
    for (const ReviewPouring& p : pourings) {
        // Only the cow word is compared, so a pouring with any other animal goes to the second
        // list and its sums.
        const bool isCow = p.animal == collection::Cow;
        (isCow ? cow : buff)
            .append({p.date.toString(QStringLiteral("dd.MM.yyyy")), p.shift, QString::number(p.number),
                     n::format(p.liters, 1), n::plainText(p.fat), n::format(p.clr, 1), n::format(p.snf, 1),
                     n::format(p.rate, 1), n::format(p.amount, 1)});
        // The unrounded values are added, so a total can differ slightly from the sum of the
        // one-decimal figures in the rows.
        sums[isCow ? 0 : 2] += p.liters;
        sums[isCow ? 1 : 3] += p.amount;
    }
    setListShape(ListView1, kPouringHeadings, kPouringWidths, int(cow.size()), {5, 6});
    setListShape(ListView2, kPouringHeadings, kPouringWidths, int(buff.size()), {5, 6});
    for (int i = 0; i < cow.size(); ++i)
        setListRow(ListView1, i, cow[i], kPouringRight);
    for (int i = 0; i < buff.size(); ++i)
        setListRow(ListView2, i, buff[i], kPouringRight);
    lblCowLtr->setText(plain(sums[0]));
    lblCowAmt->setText(plain(sums[1]));
    lblBuffLtr->setText(plain(sums[2]));
    lblBuffAmt->setText(plain(sums[3]));
    (cow.isEmpty() ? ListView2 : ListView1)->setFocus(Qt::OtherFocusReason);
}

// Works for both pouring lists, since they share one column layout. The date, shift and number in
// the row identify the pouring for the entry screen.
void frmDudhSankalanAdhava::openPouring(FlexGrid* list)
{
    const int row = list->currentRow();
    if (listRowCount(list) == 0 || row < 1)
        return;
    // Collection entry beneath this screen cannot be opened a second time.
    if (ScreenRegistry::isShown(QStringLiteral("frmCollectionSNF"))) {
        MessageService::plain(EntryOpenMessage, {}, this);
        return;
    }
    // The list writes dates with dots, and they are turned into slashes before parsing: 07.04.2021
    // becomes 07/04/2021.
    const QString date = list->textMatrix(row, 0).replace(QLatin1Char('.'), QLatin1Char('/'));
    HandOver h;
    h.openPouring =
        PouringToOpen{dates::parseDateText(date), list->textMatrix(row, 1), list->textMatrix(row, 2).toInt()};
    // The lists are read again once the entry screen returns, so a pouring changed there shows its
    // new values. The summary behind the frame waits until vkCommand2_Click.
    ScreenRegistry::openModal(QStringLiteral("frmCollectionSNF"), h, this);
    showMemberDetails();
}

// The review is computed again because pourings may have been changed or deleted from the frame.
// If a header box has become unreadable meanwhile, the focus ends there instead of on the list.
void frmDudhSankalanAdhava::vkCommand2_Click()
{
    framePersonalDetails->hide();
    LstTotalCollection->setFocus(Qt::OtherFocusReason);
    vkCommand1_Click();
}

// This test and the one in reportData must stay the same, or a report would be given the other
// one's data. In Qt isVisible is also false while the screen itself is hidden, and the summary is
// chosen then.
QString frmDudhSankalanAdhava::reportName() const
{
    return framePersonalDetails->isVisible() ? MemberReviewFile : ReviewSummaryFile;
}

ReportData frmDudhSankalanAdhava::reportData()
{
    Database& db = runtime().gConnection;
    // The member report takes its period from the header boxes. The summary call is given neither
    // period nor member range, so editing those boxes without running the review again does not
    // alter what it is passed.
    if (framePersonalDetails->isVisible())
        return memberReviewData(db, kTitle, n::wholeNumber(lblMemberNo->text()), fromDate(), toDate(),
                                runtime().gSocietyName);
    return reviewReportData(db, kTitle, runtime().gSocietyName);
}

void frmDudhSankalanAdhava::vkCommand3_Click()
{
    previewReport(reportName(), reportData(), this);
}

// Nothing is touched until the question is confirmed, and each outcome of the deletion has its own
// message.
void frmDudhSankalanAdhava::Command3_Click()
{
    if (!MessageService::plainAsk(DeleteQuestion, QString(), this))
        return;
    RunTimeState& rt = runtime();
    int count = 0;
    // What the details list, not what the header boxes hold by now.
    switch (deleteMemberPourings(rt.gConnection, rt.gCompanyId, m_details.fromNo, m_details.from, m_details.to,
                                 m_details.shift, &count)) {
    case ReviewDelete::Deleted:
        MessageService::plain(DeletedMessage, {}, this);
        break;
    case ReviewDelete::NothingFound:
        MessageService::plain(NothingToDeleteMessage, {}, this);
        break;
    case ReviewDelete::Paid:
        MessageService::plain(collection::PaidDeleteMessage, {}, this);
        break;
    case ReviewDelete::NoCompany:
        MessageService::plain(NoCompanyMessage, {}, this);
        break;
    }
}

// Selecting the whole number lets the next typed digit replace it.
void frmDudhSankalanAdhava::enter(QWidget* c)
{
    if (c == txtMNoFrom || c == txtMNoTo)
        static_cast<QLineEdit*>(c)->selectAll();
}

// Leaving the second date checks the first one before it, so with both unreadable the focus goes
// to maskFromDate. A reversed period passes here and is dealt with in vkCommand1_Click.
void frmDudhSankalanAdhava::leave(QWidget* c)
{
    if (c == maskFromDate) {
        if (!fromDate().isValid())
            focusBack(maskFromDate);
    } else if (c == maskToDate) {
        if (!fromDate().isValid())
            focusBack(maskFromDate);
        else if (!toDate().isValid())
            focusBack(maskToDate);
    }
}

// The shift box accepts only keys that stand for one of its words, while in the three lists an
// ordinary character key acts like Enter on the current row. Other controls get false.
bool frmDudhSankalanAdhava::keyIn(QWidget* c, QKeyEvent* e)
{
    const int k = e->key();
    // In Qt's key numbering the range from Key_Shift to Key_ScrollLock covers the modifier and
    // lock keys, so pressing Shift alone is not taken for a choice.
    const bool passes = k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Tab || k == Qt::Key_Backtab ||
                        k == Qt::Key_Escape || (k >= Qt::Key_F1 && k <= Qt::Key_F35) ||
                        (k >= Qt::Key_Shift && k <= Qt::Key_ScrollLock);
    if (c == txtTime) {
        if (passes)
            return false;
        const QString word = wordForKey(e, {collection::Morning, collection::Evening, collection::BothAnimals});
        if (!word.isEmpty())
            txtTime->setText(word);
        return true;
    }
    const bool moves = k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_PageUp || k == Qt::Key_PageDown ||
                       k == Qt::Key_Home || k == Qt::Key_End;
    if (c == LstTotalCollection || c == ListView1 || c == ListView2) {
        // Escape and F12 are let through because Form_KeyDown acts on them, and the moving keys so
        // that the current row can change.
        if (moves || k == Qt::Key_Escape || k == Qt::Key_F12 || (k >= Qt::Key_Shift && k <= Qt::Key_ScrollLock))
            return false;
        // Keys without text, such as the left and right arrows, stop here and open nothing. Enter
        // is named separately so that it works even if its event carries no text.
        if (e->text().isEmpty() && k != Qt::Key_Return && k != Qt::Key_Enter)
            return true;
        if (c == LstTotalCollection)
            showMemberDetails();
        else
            openPouring(static_cast<FlexGrid*>(c));
        return true;
    }
    return false;
}

// Double clicks lead to the same two methods as the keys, which do their own check for a usable
// row.
bool frmDudhSankalanAdhava::doubleClicked(QWidget* c)
{
    if (c == LstTotalCollection) {
        showMemberDetails();
        return true;
    }
    if (c == ListView1 || c == ListView2) {
        openPouring(static_cast<FlexGrid*>(c));
        return true;
    }
    return false;
}

bool frmDudhSankalanAdhava::Form_KeyDown(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F12) {
        ScreenRegistry::openModal(QStringLiteral("frmKeyboardTutor"), this);
        return true;
    }
    // With the details open, Escape closes only the frame. Otherwise false is returned and the key
    // is not used up here.
    if (e->key() == Qt::Key_Escape && framePersonalDetails->isVisible()) {
        vkCommand2_Click();
        return true;
    }
    return false;
}

} // namespace kovrel
