/*
 * Drives the editing of a dated rate chart, kept by centre or, with m_wholeChart, as one for the
 * society. The constructor makes the controls; build arranges, wires and fills them. An edit
 * starts in StartChartEdit at the date box; once MaskDate_LostFocus accepts the date it loads the
 * rows and focuses the grid, which passes the focus on to the fat box. Entries go through
 * cmdGo_Click until Save stores the version or DiscardChartEdit drops the work. mSkipCheck,
 * m_acceptedDate and the caption of cmdAdd carry the state between these steps.
 */
#include "rates/screens/DatedChartForm.h"

#include "collection/Repricing.h"
#include "core/DateText.h"
#include "core/Numbers.h"
#include "core/screens/RunTimeState.h"
#include "core/screens/SharedRoutines.h"
#include "platform/reporting/ReportOutput.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageService.h"
#include "rates/ChartLists.h"
#include "rates/ChartText.h"
#include "rates/PaidPeriodGuard.h"
#include "settings/PerFatRates.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSqlRecord>
#include <QTimer>
#include <QVBoxLayout>

namespace kovrel {

namespace {

constexpr long kNormalColour = 13221807;
const QString kExitHint = QStringLiteral("iga`DmaQaUna baahor pDNyaasaazI");
const QString kGridHint = QStringLiteral("gaaya dUQa dr p~k");

// Sets the font and a limit of 12 characters only. The restriction to digits and the point comes
// from numberBox, which build calls for the three entry boxes.
QLineEdit* numberEdit()
{
    auto* e = new QLineEdit;
    useLatinFont(e, 11);
    e->setMaxLength(12);
    return e;
}

} // namespace

// The controls created here with new have no parent yet; the layouts set up in build hand them to
// the form. So build has to follow before the form is of any use.
DatedChartForm::DatedChartForm(const datedcharts::Kind& kind, QWidget* parent) : ChartForm(parent), m_kind(kind)
{
    lblFormTitle = marathiCaption(QStringLiteral(" f^T dr badla"));
    useMarathiFont(lblFormTitle, 16);
    Label7 = marathiCaption(QStringLiteral("saoMTr"));
    ComboCity = new QComboBox;
    // An editable combo accepts text that is not in its list, and NoInsert keeps that text from
    // joining the list. Code that needs a real animal therefore has to test the word, as
    // cmdGo_Click does.
    ComboCity->setEditable(true);
    ComboCity->setInsertPolicy(QComboBox::NoInsert);
    useMarathiFont(ComboCity);
    Label6 = marathiCaption(QStringLiteral("dUQa p`kar"));
    ComboAnimal = new QComboBox;
    ComboAnimal->setEditable(true);
    ComboAnimal->setInsertPolicy(QComboBox::NoInsert);
    useMarathiFont(ComboAnimal);
    lblFatDate = marathiCaption(QStringLiteral("puvaI-cyaa drp~kacaa idnaaMk"));
    maskOldDate = new MaskedEdit;
    maskOldDate->setReadOnly(true);
    Label1 = marathiCaption(QStringLiteral("navaIna drp~kacaa idnaaMk"));
    MaskDate = new MaskedEdit;
    lblFat = marathiCaption(QStringLiteral("f^T"));
    txtFat = numberEdit();
    lblBuff = marathiCaption(QStringLiteral("mhOsa dr $."));
    txtBuffRate = numberEdit();
    lblCow = marathiCaption(QStringLiteral("gaaya dr $."));
    txtCowRate = numberEdit();
    cmdGo = new QPushButton(QStringLiteral(" >"));
    txtBuffIncrement = numberEdit();
    txtCowIncrement = numberEdit();
    FrameFatDarBadla = new QFrame;
    FrameFatDarBadla->setFrameShape(QFrame::Box);
    Label3 = marathiCaption(QStringLiteral("mhOsa dr $."));
    txtBasicBuffRate = numberEdit();
    Label2 = marathiCaption(QStringLiteral("gaaya dr $."));
    txtBasicCowRate = numberEdit();
    cmdFatdar = new QPushButton(QStringLiteral(">>"));
    Label5 = new QLabel(QStringLiteral("F5:"));
    Label4 = marathiCaption(QStringLiteral("duQaacaa p`it f^T dr"));
    DataGridBuffRates = new BoundGrid;
    useMarathiFont(DataGridBuffRates->horizontalHeader());
    cmdAdd = marathiButton(kStartCaption);
    cmdCancel = marathiButton(QStringLiteral("&r_"));
    Command1 = marathiButton(QStringLiteral("irpaoT-"));
    cmdExit = marathiButton(QStringLiteral("&baahor"));
    lblEsc = new QLabel(QStringLiteral("Esc :"));
    lblExit = marathiCaption(kExitHint);
}

// To be called once, since a Qt widget takes a single top-level layout. The caller supplies the
// columns that stand between fat and the rates, the control under the fat box, and the order in
// which the focus travels.
void DatedChartForm::build(const QList<EntryColumn>& extra, QWidget* fatStep, const QList<QWidget*>& focusOrder)
{
    auto* top = new QGridLayout;
    top->addWidget(Label7, 0, 0);
    top->addWidget(ComboCity, 0, 1);
    top->addWidget(Label6, 0, 2);
    top->addWidget(ComboAnimal, 0, 3);
    top->addWidget(lblFatDate, 1, 0);
    top->addWidget(maskOldDate, 1, 1);
    top->addWidget(Label1, 1, 2);
    top->addWidget(MaskDate, 1, 3);

    // Each entry becomes a grid column with its label in row 0, box in row 1 and step control in
    // row 2; null parts leave the cell empty. With one extra column the order is fat 0, extra 1,
    // buffalo 2, cow 3 and the go button 4.
    QList<EntryColumn> columns{{lblFat, txtFat, fatStep}};
    columns += extra;
    columns +=
        {{lblBuff, txtBuffRate, txtBuffIncrement}, {lblCow, txtCowRate, txtCowIncrement}, {nullptr, cmdGo, nullptr}};
    auto* entry = new QGridLayout;
    for (int c = 0; c < columns.size(); ++c) {
        if (columns[c].label)
            entry->addWidget(columns[c].label, 0, c);
        if (columns[c].box)
            entry->addWidget(columns[c].box, 1, c);
        if (columns[c].step)
            entry->addWidget(columns[c].step, 2, c);
    }

    auto* frame = new QHBoxLayout(FrameFatDarBadla);
    frame->addWidget(marathiCaption(QStringLiteral("duQaacaa p`it f^T dr")));
    frame->addWidget(Label3);
    frame->addWidget(txtBasicBuffRate);
    frame->addWidget(Label2);
    frame->addWidget(txtBasicCowRate);
    frame->addWidget(cmdFatdar);
    FrameFatDarBadla->hide();

    auto* hint = new QHBoxLayout;
    hint->addWidget(Label5);
    hint->addWidget(Label4);
    hint->addStretch();
    hint->addWidget(lblEsc);
    hint->addWidget(lblExit);

    auto* buttons = new QHBoxLayout;
    for (QWidget* b : {cmdAdd, cmdCancel, Command1, cmdExit})
        buttons->addWidget(b);

    auto* main = new QVBoxLayout(this);
    main->addWidget(lblFormTitle, 0, Qt::AlignHCenter);
    main->addLayout(top);
    main->addLayout(entry);
    main->addLayout(hint);
    main->addWidget(FrameFatDarBadla);
    main->addWidget(DataGridBuffRates, 1);
    main->addLayout(buttons);
    resize(twips(9600), twips(8400));

    // The layouts have put the widgets into the form by now, which setTabOrder needs, as it links
    // only widgets of the same window. Three widgets make two links, and a list of one or none
    // makes no link.
    for (int i = 0; i + 1 < focusOrder.size(); ++i)
        setTabOrder(focusOrder[i], focusOrder[i + 1]);
    for (QWidget* w : focusOrder)
        if (w != ComboCity && w != ComboAnimal)
            setFocusColours(w, vbColour(kNormalColour), vbColour(kFocusColour));
    for (QLineEdit* box : {txtFat, txtBuffRate, txtCowRate})
        numberBox(box);

    on(cmdAdd, &QPushButton::clicked, &DatedChartForm::cmdAdd_Click);
    on(cmdCancel, &QPushButton::clicked, &DatedChartForm::cmdCancel_Click);
    on(cmdGo, &QPushButton::clicked, &DatedChartForm::cmdGo_Click);
    on(cmdFatdar, &QPushButton::clicked, &DatedChartForm::cmdFatdar_Click);
    on(Command1, &QPushButton::clicked, &DatedChartForm::Command1_Click);
    on(cmdExit, &QPushButton::clicked, &QDialog::reject);

    // These handlers run after the focus has moved, so they can ask QApplication::focusWidget
    // which control received it. The checks for cmdCancel and cmdExit depend on that.
    onLeave(ComboCity, [this] { ComboCity_LostFocus(); });
    onEnter(MaskDate, [this] { MaskDate_GotFocus(); });
    onLeave(MaskDate, [this] { MaskDate_LostFocus(); });
    onEnter(DataGridBuffRates, [this] { DataGridBuffRates_GotFocus(); });
    onLeave(DataGridBuffRates, [this] { DataGridBuffRates_LostFocus(); });
    onLeave(txtFat, [this] { txtFat_LostFocus(); });
    onLeave(txtCowRate, [this] { rateBox_LostFocus(txtCowRate); });
    onLeave(txtBuffRate, [this] { rateBox_LostFocus(txtBuffRate); });
    for (QLineEdit* box : {txtFat, txtCowRate, txtBuffRate})
        onEnter(box, [box] { SelectAllText(box); });

    // Load.
    RunTimeState& rt = runtime();
    SetIdleButtons();
    MaskDate->setLegacyText(dates::dateText(rt.gAppDate));
    const perfatrates::Rates perFat = perfatrates::read(db());
    txtBasicCowRate->setText(numbers::plainText(perFat.cow));
    txtBasicBuffRate->setText(numbers::plainText(perFat.buff));
    ComboAnimal->addItems({datedcharts::Cow, datedcharts::Buffalo});
    // Filling an empty combo selects its first item. Going back to -1 leaves the animal unchosen,
    // so that cow is not taken by default.
    ComboAnimal->setCurrentIndex(-1);
    FillComboFromTable(ComboCity, QStringLiteral("CityMaster"), QStringLiteral("CityName"),
                       QStringLiteral("WHERE CompanyId = ? ORDER BY CityName"), {rt.gCompanyId});
    if (ComboCity->count() > 0)
        ComboCity->setCurrentIndex(-1);
    if (m_wholeChart) {
        // One chart for the whole society: no centre, no animal.
        for (QWidget* w : {static_cast<QWidget*>(Label7), static_cast<QWidget*>(ComboCity),
                           static_cast<QWidget*>(Label6), static_cast<QWidget*>(ComboAnimal)})
            w->hide();
    }
    showWholeChart();
    FormatChartGrid();
    lblEsc->hide();
    lblExit->hide();
    // Uses isHidden, because isVisible stays false for child widgets until the form itself is
    // shown. For the whole chart this passes over the centre and animal combos hidden above.
    for (QWidget* w : focusOrder) {
        if (!w->isHidden()) {
            w->setFocus();
            break;
        }
    }
}

QString DatedChartForm::centre() const
{
    return ComboCity->currentText().trimmed();
}

QString DatedChartForm::animal() const
{
    return ComboAnimal->currentText().trimmed();
}

// Anything other than the cow word, an empty choice included, counts as not cow; callers that need
// a definite animal have to check for one themselves.
bool DatedChartForm::isCow() const
{
    return animal() == datedcharts::Cow;
}

bool DatedChartForm::Form_KeyDown(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_F5:
        FrameFatDarBadla->show();
        if (txtBasicBuffRate->isEnabled())
            txtBasicBuffRate->setFocus(Qt::OtherFocusReason);
        return true;
    case Qt::Key_Escape:
        // The first Escape only closes the per-fat rate frame and returns to the fat box. With the
        // frame closed the key is reported as unhandled and takes its usual course.
        if (FrameFatDarBadla->isVisible()) {
            FrameFatDarBadla->hide();
            if (txtFat->isEnabled())
                txtFat->setFocus(Qt::OtherFocusReason);
            return true;
        }
        return false;
    default:
        break;
    }
    QWidget* focus = QApplication::focusWidget();
    if (focus == txtFat) {
        txtFat_KeyDown(e);
        // Up and Down have already stepped the fat, so they stop here; other keys go on to the
        // base class, where the digit filter and F2 are handled.
        if (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down)
            return true;
    }
    return ChartForm::Form_KeyDown(e);
}

void DatedChartForm::ComboCity_LostFocus()
{
    QWidget* now = QApplication::focusWidget();
    if (!ComboCity->isEnabled())
        return;
    // centre() trims, so a text of blanks counts as empty too. The focus is pulled back until a
    // centre is given, except on the way to the exit button, which would otherwise be out of
    // reach.
    if (centre().isEmpty()) {
        if (now != cmdExit)
            ComboCity->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The working rows are looked up by centre, so the choice is locked once made; changing it
    // halfway would point the edit at another centre's rows.
    ComboCity->setEnabled(false);
}

void DatedChartForm::cmdAdd_Click()
{
    // The caption doubles as the mode: SetIdleButtons and SetEditButtons set it, and it decides
    // here whether a click starts an edit or saves one. A caption changed elsewhere would change
    // what the button does.
    if (isMode(cmdAdd, kStartCaption))
        StartChartEdit();
    else
        Save();
}

void DatedChartForm::SetIdleButtons()
{
    cmdAdd->setEnabled(true);
    cmdAdd->setText(kStartCaption);
    cmdCancel->setEnabled(false);
    cmdExit->setEnabled(true);
    cmdGo->setEnabled(false);
    Command1->setEnabled(false);
    for (QWidget* w : {static_cast<QWidget*>(MaskDate), static_cast<QWidget*>(txtFat),
                       static_cast<QWidget*>(txtCowRate), static_cast<QWidget*>(txtBuffRate)})
        w->setEnabled(false);
    DataGridBuffRates->hide();
}

void DatedChartForm::SetEditButtons()
{
    cmdAdd->setEnabled(true);
    cmdAdd->setText(kSaveCaption);
    cmdCancel->setEnabled(true);
    cmdExit->setEnabled(false);
    cmdGo->setEnabled(true);
    Command1->setEnabled(true);
    for (QWidget* w : {static_cast<QWidget*>(MaskDate), static_cast<QWidget*>(txtFat),
                       static_cast<QWidget*>(txtCowRate), static_cast<QWidget*>(txtBuffRate)})
        w->setEnabled(true);
}

void DatedChartForm::ClearVersionDates()
{
    maskOldDate->clearDate();
    MaskDate->clearDate();
    mVersionExists = 0;
    mVersionTable.clear();
    // A null date withdraws the acceptance, so a date accepted in one edit is not carried into the
    // next.
    m_acceptedDate = QDate();
}

void DatedChartForm::clearEntryBoxes()
{
    txtFat->clear();
    txtCowRate->clear();
    txtBuffRate->clear();
}

void DatedChartForm::StartChartEdit()
{
    // The chart belongs to a centre: without one there is nothing to change.
    if (!m_wholeChart && centre().isEmpty()) {
        ComboCity->setEnabled(true);
        ComboCity->setFocus(Qt::OtherFocusReason);
        return;
    }
    ComboCity->setEnabled(false);
    // Kept for the whole edit: the date check compares against it, and the rows of the version on
    // this date are the starting point of the new one.
    m_newest = datedcharts::newestDate(db(), m_kind);
    m_acceptedDate = QDate();
    if (m_newest.isValid()) {
        maskOldDate->setLegacyText(dates::dateText(m_newest));
        MaskDate->setLegacyText(dates::dateText(m_newest));
    } else {
        maskOldDate->clearDate();
    }
    // Clears a skip left over from an earlier cancel; otherwise the first leave of the date box
    // would pass without its check.
    mSkipCheck = 0;
    // Has to come before the focus call, since Qt gives no focus to a disabled widget and
    // SetIdleButtons had disabled the date box.
    SetEditButtons();
    MaskDate->setFocus(Qt::OtherFocusReason);
}

void DatedChartForm::MaskDate_GotFocus()
{
    if (dates::isValidDateText(MaskDate->legacyText()))
        MaskDate->selectAll();
    else if (MaskDate->isBlank())
        MaskDate->setCursorPosition(0); // typing fills the box from its first digit
}

void DatedChartForm::MaskDate_LostFocus()
{
    // Going to Cancel must not trigger the date check, which would drag the focus back to the box.
    // The flag is used up at once, so the next leave is checked again.
    if (QApplication::focusWidget() == cmdCancel)
        mSkipCheck = 1;
    if (mSkipCheck == 1) {
        mSkipCheck = 0;
        ShowBoxesByAnimal();
        return;
    }
    // This handler runs late, so the box may have been disabled in the meantime; there is then no
    // entry left to judge.
    if (!MaskDate->isEnabled())
        return;
    using datedcharts::DateVerdict;
    const datedcharts::DateCheck c = datedcharts::checkVersionDate(db(), m_kind, MaskDate->legacyText(), m_newest);
    // Each refusal returns with the focus back in the date box and before m_acceptedDate is set.
    // Only the two name verdicts show a message; a text that is no date is also cleared.
    switch (c.verdict) {
    case DateVerdict::Empty:
    case DateVerdict::BadMonth:
    case DateVerdict::BeforeNewest:
        MaskDate->setFocus(Qt::OtherFocusReason);
        return;
    case DateVerdict::NotDate:
        MaskDate->setFocus(Qt::OtherFocusReason);
        MaskDate->clearDate();
        ShowBoxesByAnimal();
        return;
    case DateVerdict::NameTaken:
    case DateVerdict::UnusableName:
        MessageService::plain(c.message, {}, this);
        MaskDate->setFocus(Qt::OtherFocusReason);
        return;
    case DateVerdict::Accepted:
        break;
    }
    mVersionExists = c.versionExists ? 1 : 0;
    mVersionTable = c.table;
    m_acceptedDate = c.date;
    // The new version starts from the rows of the newest one. With no version yet there is nothing
    // to load, and the grid shows the working rows as they stand.
    if (m_newest.isValid())
        guarded([&] {
            if (m_wholeChart)
                datedcharts::wholechart::loadVersionOn(db(), m_newest);
            else
                datedcharts::loadVersionOn(db(), m_kind, centre(), m_newest);
        });
    showWholeChart();
    FormatChartGrid();
    ShowBoxesByAnimal();
    // The form may have gone back to idle before this late handler ran, so the mode is tested
    // again. Focusing the grid runs DataGridBuffRates_GotFocus, which moves on to the fat box.
    if (isMode(cmdAdd, kSaveCaption)) {
        DataGridBuffRates->show();
        DataGridBuffRates->setFocus(Qt::OtherFocusReason);
    }
}

void DatedChartForm::ShowBoxesByAnimal()
{
    // The one chart takes both rates at once.
    if (m_wholeChart)
        return;
    // With no animal chosen the buffalo boxes are shown, as isCow is false for an empty text.
    const bool cow = isCow();
    for (QWidget* w :
         {static_cast<QWidget*>(lblCow), static_cast<QWidget*>(txtCowRate), static_cast<QWidget*>(txtCowIncrement)})
        w->setVisible(cow);
    for (QWidget* w :
         {static_cast<QWidget*>(lblBuff), static_cast<QWidget*>(txtBuffRate), static_cast<QWidget*>(txtBuffIncrement)})
        w->setVisible(!cow);
}

void DatedChartForm::DataGridBuffRates_GotFocus()
{
    lblExit->setText(kGridHint);
    // The date was accepted before the grid got the focus; locking the box keeps it in step with
    // m_acceptedDate. Save opens it again if no date stands accepted.
    MaskDate->setEnabled(false);
    if (mGridLoaded == 0) {
        mGridLoaded = 1;
        // The accepted date already has a version of its own, so its rows are loaded over those
        // taken from the newest version.
        if (mVersionExists == 1) {
            guarded([&] {
                if (m_wholeChart)
                    datedcharts::wholechart::loadVersion(db(), mVersionTable);
                else
                    datedcharts::loadVersion(db(), m_kind, centre(), mVersionTable);
            });
            showWholeChart();
            FormatChartGrid();
        }
    }
    lblEsc->show();
    lblExit->show();
    if (txtFat->isEnabled())
        txtFat->setFocus(Qt::OtherFocusReason);
}

void DatedChartForm::DataGridBuffRates_LostFocus()
{
    // While a skip is pending the Escape hint stays on show; its text goes back to the exit
    // wording in either case.
    if (mSkipCheck == 0) {
        lblEsc->hide();
        lblExit->hide();
    }
    lblExit->setText(kExitHint);
}

void DatedChartForm::txtFat_KeyDown(QKeyEvent* e)
{
    const QString text = txtFat->text();
    // Text that is not a number counts as 0, so Down then gives 0.1. From 4.0, Up lowers the fat
    // to 3.9 and Down raises it to 4.1.
    const double fat = numbers::isNumeric(text) ? numbers::val(text) : 0.0;
    if (e->key() == Qt::Key_Up && fat >= 1)
        txtFat->setText(numbers::plainText(fat - 0.1));
    else if (e->key() == Qt::Key_Down && !(fat > 30))
        txtFat->setText(numbers::plainText(fat + 0.1));
    try {
        ShowFatRowRates(txtFat->text());
    } catch (const DbError&) {
        // A failed look-up while typing changes nothing.
    }
}

void DatedChartForm::ShowFatRowRates(const QString& fatText)
{
    const double fat = numbers::val(fatText);
    // Fats outside 1 to 30 are not looked up, and the rate boxes keep what they show.
    if (fat < 1 || fat > 30)
        return;
    if (m_wholeChart) {
        if (const auto rates = datedcharts::wholechart::fatRow(db(), fat)) {
            txtCowRate->setText(numbers::format(rates->first, 2));
            txtBuffRate->setText(numbers::format(rates->second, 2));
        }
        return;
    }
    const auto row =
        db().record(QStringLiteral("SELECT CowRate, BuffRate FROM %1 WHERE City = ? AND Fat = ? ORDER BY rowid LIMIT 1")
                        .arg(m_kind.work),
                    {centre(), fat});
    if (!row)
        return;
    txtCowRate->setEnabled(true);
    txtBuffRate->setEnabled(true);
    txtCowRate->setText(numbers::format(row->value(0).toDouble(), 2));
    txtBuffRate->setText(numbers::format(row->value(1).toDouble(), 2));
}

void DatedChartForm::txtFat_LostFocus()
{
    // The same one-time skip as in the date box: on the way to Cancel no rates are fetched and the
    // fat is left as typed.
    if (QApplication::focusWidget() == cmdCancel)
        mSkipCheck = 1;
    if (mSkipCheck == 1) {
        mSkipCheck = 0;
        return;
    }
    if (m_wholeChart) {
        // A fat the one chart has no row for cannot be stored: the box says so with 0.
        const auto rates = numbers::isNumeric(txtFat->text())
                               ? datedcharts::wholechart::fatRow(db(), numbers::val(txtFat->text()))
                               : std::nullopt;
        if (!rates) {
            txtFat->setText(QStringLiteral("0"));
            return;
        }
        txtCowRate->setText(numbers::plainText(rates->first));
        txtBuffRate->setText(numbers::plainText(rates->second));
        return;
    }
    // Unlike the whole chart, a centre's chart leaves an unknown fat in the box and the rates as
    // they are, so a fat without a row can still be entered.
    if (!numbers::isNumeric(txtFat->text()))
        return;
    const auto row =
        db().record(QStringLiteral("SELECT CowRate, BuffRate FROM %1 WHERE City = ? AND Fat = ? ORDER BY rowid LIMIT 1")
                        .arg(m_kind.work),
                    {centre(), numbers::val(txtFat->text())});
    if (!row)
        return;
    txtCowRate->setText(numbers::plainText(row->value(0).toDouble()));
    txtBuffRate->setText(numbers::plainText(row->value(1).toDouble()));
}

void DatedChartForm::rateBox_LostFocus(QLineEdit* box)
{
    // The text is read as a number and written back, so the box shows the value as it was
    // understood rather than as it was typed.
    box->setText(numbers::plainText(numbers::val(box->text())));
}

void DatedChartForm::cmdGo_Click()
{
    // A centre's chart needs a known animal before the entry is stored. The whole chart skips this
    // test because it takes both rates together.
    if (!m_wholeChart && !datedcharts::isAnimal(animal())) {
        MessageService::plain(kNoMilkType, {}, this);
        return;
    }
    // Rows belong to a version: they wait until its date is accepted.
    if (!dateAccepted()) {
        if (MaskDate->isEnabled())
            MaskDate->setFocus(Qt::OtherFocusReason);
        return;
    }
    storeEntry();
}

void DatedChartForm::cmdFatdar_Click()
{
    // Disabled during the run so that a second click cannot start it again. guarded catches a
    // DbError, so the line that enables the button is reached after a failed write too.
    cmdFatdar->setEnabled(false);
    guarded([&] {
        const double cow = numbers::val(txtBasicCowRate->text());
        const double buff = numbers::val(txtBasicBuffRate->text());
        if (m_wholeChart)
            datedcharts::wholechart::generateFromPerFatRates(db(), cow, buff);
        else
            datedcharts::generateFromPerFatRates(db(), m_kind, centre(), cow, buff);
    });
    showWholeChart();
    FormatChartGrid();
    // The focus leaves the frame before the frame is hidden, so the operator can go straight on
    // with the next fat.
    if (txtFat->isEnabled())
        txtFat->setFocus(Qt::OtherFocusReason);
    cmdFatdar->setEnabled(true);
    FrameFatDarBadla->hide();
}

void DatedChartForm::Save()
{
    if (!dateAccepted()) {
        // The grid disables this box when it gets the focus, so it has to be enabled again before
        // it can take the focus.
        MaskDate->setEnabled(true);
        MaskDate->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QDate date = m_acceptedDate;
    // When the write fails the form stays in edit mode with its date and entries, so saving can be
    // tried again.
    if (!guarded([&] {
            if (m_wholeChart)
                datedcharts::wholechart::saveVersion(db(), date);
            else
                datedcharts::saveVersion(db(), m_kind, centre(), date);
        }))
        return;
    // Comes after the version is stored: declining the question, or a paid period in the way,
    // leaves the new version saved and the form still returns to idle.
    ReRateCollections(date);
    SetIdleButtons();
    ClearVersionDates();
    clearEntryBoxes();
    DataGridBuffRates->hide();
}

void DatedChartForm::ReRateCollections(const QDate& date)
{
    const int company = runtime().gCompanyId;
    // With no pourings from the date on there is nothing to re-rate, and the operator is not
    // asked.
    if (m_wholeChart ? !datedcharts::wholechart::hasPouringsFrom(db(), company, date)
                     : !datedcharts::hasPouringsFrom(db(), company, centre(), date))
        return;
    if (!MessageService::ask(datedcharts::kReRateQuestion, this))
        return;
    // Tested only after a yes, so the message reaches just those who wanted the re-rating. If the
    // period is reached, no collection is re-rated.
    if (rates::paidPeriodReaches(db(), company, date)) {
        MessageService::inform(rates::kPaidPeriodMessage, this);
        return;
    }
    guarded([&] {
        if (m_wholeChart)
            collection::reRateFromWholeChart(db(), company, date);
        else
            collection::reRateFromWorkingRows(db(), m_kind, company, centre(), date);
    });
}

void DatedChartForm::cmdCancel_Click()
{
    DiscardChartEdit();
}

void DatedChartForm::DiscardChartEdit()
{
    // Set before any control is disabled: that can move the focus, and the leave handlers of the
    // date and fat boxes would otherwise check entries that are being dropped.
    mSkipCheck = 1;
    cmdCancel->setEnabled(false);
    guarded([&] {
        if (m_wholeChart)
            datedcharts::wholechart::discardEdit(db());
        else
            datedcharts::discardEdit(db(), m_kind, centre());
    });
    DataGridBuffRates->hide();
    SetIdleButtons();
    ClearVersionDates();
    clearEntryBoxes();
}

void DatedChartForm::Command1_Click()
{
    const bool cow = isCow();
    ReportRequest r;
    r.reportName = cow ? chartlists::kCowList : chartlists::kOtherList;
    // The list is given the working table and the centre now selected, not a stored version.
    r.data = chartlists::datedChartList(db(), m_kind.work, m_kind.withSnf, cow, centre(), runtime().gCompanyName);
    r.parent = this;
    const ReportResult result = ReportOutput::run(r);
    // A report that ran needs no word here; the error text is shown only when the result tests
    // false.
    if (!result)
        MessageService::plain(result.error, {}, this);
}

} // namespace kovrel
