/*
 * Finds one member's pourings for a date and shift, lists them in a grid and previews the receipt
 * of the chosen row again. The boxes are filled by hand or, shortly after construction, from the
 * boxes of the screen that opened the search. Leaving the name box runs the search, remembers the
 * date, shift and member it used, and enables the grid and print button if rows were found. Going
 * back into a search box disables both again, so a receipt is printed from a list that has just
 * been read. cmdGo_Click works from the remembered values, not from the boxes.
 */
#include "reports/screens/frmSearchCollections.h"

#include "collection/PouringStore.h"
#include "collection/Words.h"
#include "core/DateText.h"
#include "core/Numbers.h"
#include "core/screens/RunTimeState.h"
#include "core/screens/ScreenRegistry.h"
#include "core/screens/SharedRoutines.h"
#include "members/MemberLookup.h"
#include "platform/reporting/ReportOutput.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageService.h"
#include "reports/Words.h"
#include "settings/ReceiptLayouts.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QSqlRecord>
#include <QTimer>
#include <QVBoxLayout>

namespace kovrel {

using namespace reports;
namespace n = numbers;

namespace {

// Background of the controls on this screen while they are without focus.
constexpr long kNormal = 13221807;
// Footer text shown while the shift box has focus.
const QString kShiftPrompt = QStringLiteral("  1 \u00B9 sakaL    2 \u00B9 saMQyaakaL");
const QString kNameMissing = QStringLiteral("maombarcao naaMva vyavaisqat Ta[-p kra");

} // namespace

// Just stores the boxes; TimerStart_Timer copies them to the screen later. A hand-over without a
// pouring leaves an earlier one in place.
void frmSearchCollections::takeHandOver(const HandOver& h)
{
    if (h.pouring)
        m_opener = h.pouring;
}

// A type for which there is no preview report falls back to the report of the first receipt code,
// so a reprint does not fail on an unknown setting.
QString frmSearchCollections::reprintReportFor(const QString& receiptType)
{
    const QString report = receipts::previewReportFor(receiptType);
    return report.isEmpty() ? receipts::previewReportFor(receipts::receiptCodes().first()) : report;
}

frmSearchCollections::frmSearchCollections(QWidget* parent) : ReportScreen(parent)
{
    setObjectName(QStringLiteral("frmSearchCollections"));
    setCaption(QStringLiteral(" dUQa saMklana"));
    lblFormTitle = marathiCaption(QStringLiteral(" dUQa saMklana"));
    useMarathiFont(lblFormTitle, 16);
    maskDate = new MaskedEdit;
    txtTime = new QLineEdit;
    // The shift cannot be typed as text: keyIn turns single keys into the stored words, and the
    // query compares against exactly those words.
    txtTime->setReadOnly(true);
    useMarathiFont(txtTime);
    txtMemberNo = new QLineEdit;
    // Digits alone are accepted, and the length limit below keeps the largest number at 999999999,
    // which also fits a 32-bit integer.
    txtMemberNo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), txtMemberNo));
    txtMemberNo->setMaxLength(9);
    ComboMemberName = new QComboBox;
    ComboMemberName->setEditable(true);
    // Names typed here are search text. They must not be added to the list, and without a
    // completer a partly typed name is not extended to some other member's.
    ComboMemberName->setInsertPolicy(QComboBox::NoInsert);
    ComboMemberName->setCompleter(nullptr);
    useMarathiFont(ComboMemberName);
    DataGridInwards = new BoundGrid;
    cmdGo = new QPushButton(QStringLiteral("&Print"));
    lblFooter = new QLabel;
    useMarathiFont(lblFooter, 11);

    auto* boxes = new QGridLayout;
    boxes->addWidget(marathiCaption(QStringLiteral("idnaaMk")), 0, 0);
    boxes->addWidget(maskDate, 0, 1);
    boxes->addWidget(marathiCaption(QStringLiteral("vaoL")), 0, 2);
    boxes->addWidget(txtTime, 0, 3);
    boxes->addWidget(marathiCaption(QStringLiteral("maombar naMbar")), 1, 0);
    boxes->addWidget(txtMemberNo, 1, 1);
    boxes->addWidget(marathiCaption(QStringLiteral("maombarcao naava")), 1, 2);
    boxes->addWidget(ComboMemberName, 1, 3);
    auto* main = new QVBoxLayout(this);
    main->addWidget(lblFormTitle, 0, Qt::AlignHCenter);
    main->addLayout(boxes);
    main->addWidget(DataGridInwards, 1);
    main->addWidget(cmdGo, 0, Qt::AlignRight);
    main->addWidget(lblFooter);
    resize(twips(9800), twips(6200));

    const QList<QWidget*> order = {maskDate, txtTime, txtMemberNo, ComboMemberName, DataGridInwards, cmdGo};
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    for (QWidget* w : order)
        setFocusColours(w, vbColour(kNormal), vbColour(kFocusColour));
    on(cmdGo, &QPushButton::clicked, &frmSearchCollections::cmdGo_Click);

    // Form_Load
    maskDate->setLegacyText(dates::dateText(runtime().gAppDate));
    // The names are read without a company condition, in line with the lookups below, which accept
    // a member of any company.
    for (const QSqlRecord& r :
         runtime().gConnection.records(QStringLiteral("SELECT MemberName FROM MembersMaster ORDER BY MemberName")))
        ComboMemberName->addItem(r.value(0).toString());
    // Adding the first item to an empty combo box makes it current, so the selection and the text
    // are reset to start with no name.
    ComboMemberName->setCurrentIndex(-1);
    ComboMemberName->setEditText(QString());
    setPrinting(false);
    // The short delay lets a hand-over that arrives after construction be stored before the boxes
    // are filled. If the screen is destroyed first, the timer is dropped with it.
    QTimer::singleShot(50, this, [this] { guarded([this] { TimerStart_Timer(); }); });
}

// With an opener, focus goes to the name box, so simply leaving that box runs the search with the
// boxes already filled. Otherwise the user starts at the date.
void frmSearchCollections::TimerStart_Timer()
{
    if (m_opener) {
        const PouringBoxes& b = *m_opener;
        maskDate->setLegacyText(b.date);
        txtTime->setText(b.shift);
        txtMemberNo->setText(b.memberNo);
        setComboText(ComboMemberName, b.memberName);
        if (ComboMemberName->isEnabled())
            ComboMemberName->setFocus(Qt::OtherFocusReason);
    } else if (maskDate->isEnabled()) {
        maskDate->setFocus(Qt::OtherFocusReason);
    }
}

// Grid and button are switched together, because a row can be printed just as long as the list
// belongs to the boxes.
void frmSearchCollections::setPrinting(bool on)
{
    DataGridInwards->setEnabled(on);
    cmdGo->setEnabled(on);
}

QDate frmSearchCollections::listedDate() const
{
    return dates::parseDateText(maskDate->legacyText());
}

// Every search box switches printing off on entry, even if nothing is changed afterwards; leaving
// the name box with a match switches it on again.
void frmSearchCollections::enter(QWidget* c)
{
    if (c == maskDate) {
        setPrinting(false);
        if (listedDate().isValid())
            maskDate->selectAll();
    } else if (c == txtTime) {
        setPrinting(false);
        lblFooter->setText(kShiftPrompt);
    } else if (c == txtMemberNo) {
        setPrinting(false);
        txtMemberNo->selectAll();
    } else if (c == ComboMemberName) {
        setPrinting(false);
    }
}

// Checks the box being left. The date is tested again on leaving the shift box, as the search
// needs both. Leaving the number box fills in the name, and leaving the name box runs the search.
void frmSearchCollections::leave(QWidget* c)
{
    if (c == maskDate) {
        if (!listedDate().isValid())
            focusBack(maskDate);
    } else if (c == txtTime) {
        lblFooter->clear();
        if (!listedDate().isValid())
            focusBack(maskDate);
    } else if (c == txtMemberNo) {
        // A number of 0, such as "000", stands for no member: the box is emptied and the name is
        // left as it was.
        const qint64 no = n::wholeNumber(txtMemberNo->text());
        if (no == 0) {
            txtMemberNo->clear();
            return;
        }
        const auto m = members::findMember(runtime().gConnection, members::By::Number(no), members::Company::Any(),
                                           members::Order::RowId);
        // A member without a stored name clears the number as an unknown one does.
        if (!m || m->name.isNull())
            txtMemberNo->clear();
        else
            setComboText(ComboMemberName, m->name);
    } else if (c == ComboMemberName) {
        ComboMemberName_LostFocus();
    }
}

// Returning false lets a key take its normal course, which Enter, Tab, Escape and the function
// keys need for moving about and for shortcuts. Any other key in the shift box is reported as
// handled, whether or not it chose a shift.
bool frmSearchCollections::keyIn(QWidget* c, QKeyEvent* e)
{
    if (c != txtTime || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Tab ||
        e->key() == Qt::Key_Backtab || e->key() == Qt::Key_Escape ||
        (e->key() >= Qt::Key_F1 && e->key() <= Qt::Key_F35))
        return false;
    const QString word = wordForKey(e, {collection::Morning, collection::Evening});
    if (!word.isEmpty())
        txtTime->setText(word);
    return true;
}

// Looks the member up by the name, not the number, then rewrites the number box from the record
// found. An unknown name ends the search with printing still off, as entering the box had disabled
// it.
void frmSearchCollections::ComboMemberName_LostFocus()
{
    Database& db = runtime().gConnection;
    const QString name = ComboMemberName->currentText().trimmed();
    if (name.isEmpty()) {
        if (ComboMemberName->isEnabled()) {
            MessageService::inform(kNameMissing, this);
            focusBack(ComboMemberName);
        }
        return;
    }
    if (txtMemberNo->text().isEmpty())
        focusBack(ComboMemberName);
    const auto member =
        members::findMember(db, members::By::TrimmedName(name), members::Company::Any(), members::Order::RowId);
    if (!member)
        return;
    txtMemberNo->setText(QString::number(member->number));
    // Kept so that cmdGo_Click can find the same pourings again, whatever the boxes say by then.
    m_date = listedDate();
    m_shift = txtTime->text();
    m_member = member->number;
    // The previous edition's grid has no degree and no SNF column.
    const bool older = previousEditionForms();
    // The collection number must stay the first column, since cmdGo_Click reads it from column 0.
    // Pourings numbered 0 are left out. The column order also fixes the headings, widths and
    // formatters set below.
    DataGridInwards->setQuery(
        db,
        older ? QStringLiteral(
                    "SELECT CollectionNo, Animal, Liters, Fat, Rate, Amount FROM MilkCollections WHERE "
                    "CollectionDate = ? AND CollectionTime = ? AND MemberNo = ? AND CollectionNo <> 0 ORDER BY "
                    "CollectionNo DESC")
              : QStringLiteral(
                    "SELECT CollectionNo, Animal, Liters, Fat, CLR, SNF, Rate, Amount FROM MilkCollections WHERE "
                    "CollectionDate = ? AND CollectionTime = ? AND MemberNo = ? AND CollectionNo <> 0 ORDER BY "
                    "CollectionNo DESC"),
        {m_date, m_shift, m_member});
    QStringList headings{QStringLiteral("saMklana \u00CB."),
                         QStringLiteral("dUQa"),
                         QStringLiteral("ilaTsa-"),
                         QStringLiteral("f^T"),
                         QStringLiteral("iDga`I"),
                         QStringLiteral("esaenaef"),
                         QStringLiteral("dr"),
                         QStringLiteral("r@kma")};
    QList<int> widths{900, 700, 900, 900, 900, 900, 1200, 1300};
    if (older) {
        // Drops the headings at positions 4 and 5, which belong to CLR and SNF, so six headings
        // remain for the six columns of the shorter query. The widths are replaced as a whole to
        // match.
        headings.remove(4, 2);
        widths = {900, 700, 1400, 1200, 1200, 1300};
    }
    DataGridInwards->setHeadings(headings);
    DataGridInwards->setHeadingFonts(QList<bool>(headings.size(), true));
    for (int c = 0; c < widths.size(); ++c)
        DataGridInwards->setColumnWidthTwips(c, widths[c]);
    DataGridInwards->setColumnMarathi(1, true);
    // Liters are shown to three places; the columns after it, from fat to amount, to two.
    DataGridInwards->setColumnFormatter(2, [](const QVariant& v) { return n::format(v.toDouble(), 3); });
    for (int c = 3; c < widths.size(); ++c)
        DataGridInwards->setColumnFormatter(c, [](const QVariant& v) { return n::format(v.toDouble(), 2); });
    if (DataGridInwards->rows() == 0) {
        MessageService::plain(NoRecordsMessage, {}, this);
        return;
    }
    // The grid has to be enabled before it is given focus, because a disabled widget cannot take
    // it.
    setPrinting(true);
    DataGridInwards->selectRow(0);
    DataGridInwards->setFocus(Qt::OtherFocusReason);
}

// Reprints the receipt of the selected row. The enabled state is tested again here because the
// method is public and can be called without the button.
void frmSearchCollections::cmdGo_Click()
{
    RunTimeState& rt = runtime();
    if (!cmdGo->isEnabled() || DataGridInwards->rows() == 0)
        return;
    if (rt.gCompanyId == 0) {
        MessageService::plain(NoCompanyMessage, {}, this);
        return;
    }
    // Without a current row the index is -1, which becomes 0: the top row, the one with the
    // highest collection number.
    const int row = std::max(0, DataGridInwards->currentIndex().row());
    const int number = DataGridInwards->value(row, 0).toInt();
    Database& db = rt.gConnection;
    // The grid holds just a few columns, so the whole record is read again by date, shift, number
    // and member. If it has gone since the list was read, nothing is printed.
    const auto stored =
        db.record(QStringLiteral("SELECT * FROM MilkCollections WHERE CollectionDate = ? AND CollectionTime = ? AND "
                                 "CollectionNo = ? AND MemberNo = ? ORDER BY rowid LIMIT 1"),
                  {m_date, m_shift, number, m_member});
    if (!stored)
        return;
    // The receipt must be written first, because receiptData then reads what to print from the
    // database.
    collection::PouringStore(db, rt.gCompanyId).writeReceipt(collection::pouringFrom(*stored));
    // Read at each reprint, so a changed receipt type takes effect without reopening the screen.
    const QString type = collection::readPouringSettings(db, rt.gCompanyId).receiptType;
    previewReport(reprintReportFor(type), receipts::receiptData(db, runtime().gSocietyName), this);
}

bool frmSearchCollections::Form_KeyDown(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F12) {
        ScreenRegistry::openModal(QStringLiteral("frmKeyboardTutor"), this);
        return true;
    }
    if (e->key() == Qt::Key_F2) {
        StartCalculator();
        return true;
    }
    return false;
}

} // namespace kovrel
