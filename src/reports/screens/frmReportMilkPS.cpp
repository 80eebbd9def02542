/*
 * Asks for a period, a kind (collections or sales) and a name, and previews the milk statement for
 * them. Entering the to-date box, or the name box in the previous edition, loads the names that
 * fit the kind. A member number typed in txtFromNo fills in the name and the sale account.
 * lblSalesAcNo is more than a caption: the account code is kept in its text, and CmdReport_Click
 * reads it back from there. Boxes that fail their check when left are passed to focusBack.
 */
#include "reports/screens/frmReportMilkPS.h"

#include "core/Clock.h"
#include "core/DateText.h"
#include "core/Numbers.h"
#include "core/screens/RunTimeState.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageService.h"
#include "reports/MilkStatement.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QSqlRecord>
#include <QTimer>
#include <QVBoxLayout>

namespace kovrel {

using namespace reports;

namespace {

const QString kNameCaption = QStringLiteral("maoMbar naM. va naava");
// Used as a lookup value in FillNameList and compared with Ac_Gr_Name, so it must match the stored
// group name character for character; otherwise the list of sale accounts comes out empty.
const QString kSaleGroup = QStringLiteral("dUQa iva\u00CBI \u00B3yaoNao\u00B4");

// Gives an invalid date for a blank box or a month above 12. The month is taken from the fourth
// and fifth characters: in 05.13.2024 that is 13, so the text is turned down before parseDateText
// sees it. A month that is not a number reads as 0 here and is left to parseDateText.
QDate dateOf(const MaskedEdit* box)
{
    const QString text = box->legacyText();
    if (box->isBlank() || text.mid(3, 2).toInt() > 12)
        return {};
    return dates::parseDateText(text);
}

} // namespace

frmReportMilkPS::frmReportMilkPS(QWidget* parent) : ReportScreen(parent)
{
    setObjectName(QStringLiteral("frmReportMilkPS"));
    setCaption(QStringLiteral(" dUQa saMklana \u00C0 iva\u00CBI irpaoT-"));
    Label1 = marathiCaption(QStringLiteral(" dUQa saMklana \u00C0 iva\u00CBI irpaoT-"));
    useMarathiFont(Label1, 14);
    lblDate = marathiCaption(QStringLiteral("idnaaMk"));
    MaskFromDate = new MaskedEdit;
    MaskToDate = new MaskedEdit;
    FrameType = new QGroupBox;
    OptionCollections = new QRadioButton(QStringLiteral(" saMklana"));
    OptionSales = new QRadioButton(QStringLiteral(" iva\u00CBI"));
    for (QRadioButton* o : {OptionCollections, OptionSales})
        useMarathiFont(o);
    auto* options = new QHBoxLayout(FrameType);
    options->addWidget(OptionCollections);
    options->addWidget(OptionSales);
    lblAccountName = marathiCaption(kNameCaption);
    txtFromNo = new QLineEdit;
    lblSalesAcNo = marathiCaption(kNameCaption);
    CmdReport = new QPushButton(QStringLiteral("i&rpaoT-"));
    ComboAccountName = new QComboBox;
    ComboAccountName->setEditable(true);
    ComboAccountName->setInsertPolicy(QComboBox::NoInsert);
    ComboAccountName->setCompleter(nullptr);
    useMarathiFont(ComboAccountName, 12);
    cmdExit = new QPushButton(QStringLiteral("&baahor"));
    for (QPushButton* b : {CmdReport, cmdExit})
        useMarathiFont(b);

    auto* grid = new QGridLayout;
    grid->addWidget(lblDate, 0, 0);
    grid->addWidget(MaskFromDate, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("-")), 0, 2);
    grid->addWidget(MaskToDate, 0, 3);
    grid->addWidget(FrameType, 1, 0, 1, 4);
    grid->addWidget(lblAccountName, 2, 0);
    grid->addWidget(txtFromNo, 2, 1);
    grid->addWidget(lblSalesAcNo, 2, 2, 1, 2);
    grid->addWidget(ComboAccountName, 3, 0, 1, 4);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CmdReport);
    buttons->addWidget(cmdExit);
    auto* main = new QVBoxLayout(this);
    main->addWidget(Label1, 0, Qt::AlignHCenter);
    main->addLayout(grid);
    main->addLayout(buttons);

    m_previousEdition = previousEditionForms();
    if (m_previousEdition) {
        // The previous edition goes by the name alone, and no kind is chosen at open.
        lblAccountName->setText(QStringLiteral("AkaOnTcao naaMva"));
        // Disabled as well as hidden, so neither can take the focus and the lookup by number plays
        // no part in this edition.
        for (QWidget* w : {static_cast<QWidget*>(txtFromNo), static_cast<QWidget*>(lblSalesAcNo)}) {
            w->hide();
            w->setEnabled(false);
        }
    } else {
        OptionCollections->setChecked(true);
    }
    // The report button comes before the name box: after a number has been typed,
    // txtFromNo_LostFocus has already filled in the name, and the next stop is the report.
    const QList<QWidget*> order = {MaskFromDate, MaskToDate, OptionCollections, OptionSales,
                                   txtFromNo,    CmdReport,  ComboAccountName,  cmdExit};
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    for (QWidget* w :
         {static_cast<QWidget*>(MaskFromDate), static_cast<QWidget*>(MaskToDate),
          static_cast<QWidget*>(ComboAccountName), static_cast<QWidget*>(CmdReport), static_cast<QWidget*>(cmdExit)})
        setFocusColours(w, vbColour(13485236), vbColour(kFocusColour));
    setFocusColours(txtFromNo, vbColour(13221807), vbColour(kFocusColour));

    on(CmdReport, &QPushButton::clicked, &frmReportMilkPS::CmdReport_Click);
    on(cmdExit, &QPushButton::clicked, [this] {
        // Set before reject() so that a leave() caused by the closing dialog skips its checks and
        // does not pull the focus back.
        m_closingByExit = true;
        reject();
    });
    // A sale statement goes by the code of the account chosen from the list.
    on(ComboAccountName, &QComboBox::currentIndexChanged, [this] {
        if (OptionSales->isChecked() && !m_previousEdition)
            lblSalesAcNo->setText(
                QString::number(salesAccountOf(runtime().gConnection, ComboAccountName->currentText())));
    });
    MaskFromDate->setFocus();
}

// Reloads the name box for the chosen kind. For collections the first member replaces what was
// shown; the previous edition's sales list puts up its second name, names[1], if there are at
// least two; the current edition's sales list keeps the shown text. With no kind ticked the list
// is the one for sales.
void frmReportMilkPS::FillNameList()
{
    Database& db = runtime().gConnection;
    // Kept before clear(), which would lose the text that some of the branches put back.
    const QString shown = ComboAccountName->currentText();
    // clear and addItems change the current index, and without the block each change could run the
    // account lookup connected in the constructor and overwrite lblSalesAcNo.
    ComboAccountName->blockSignals(true);
    ComboAccountName->clear();
    QStringList names;
    if (OptionCollections->isChecked()) {
        for (const QSqlRecord& r : db.records(QStringLiteral("SELECT MemberName FROM MembersMaster WHERE CompanyId = ? "
                                                             "ORDER BY MemberName"),
                                              {runtime().gCompanyId}))
            names << r.value(0).toString();
        ComboAccountName->addItems(names);
        setComboText(ComboAccountName, names.isEmpty() ? shown : names.first());
    } else if (m_previousEdition) {
        names = olderStatementBuyers(db, runtime().gCompanyId);
        ComboAccountName->addItems(names);
        setComboText(ComboAccountName, names.size() > 1 ? names[1] : shown);
    } else {
        // In rowid order, so the accounts are listed by row number and not by name as the members
        // are.
        for (const QSqlRecord& r : db.records(
                 QStringLiteral("SELECT Ac_Name FROM AccountMaster WHERE Ac_Gr_Name = ? ORDER BY rowid"), {kSaleGroup}))
            names << r.value(0).toString();
        ComboAccountName->addItems(names);
        setComboText(ComboAccountName, shown);
    }
    ComboAccountName->blockSignals(false);
}

void frmReportMilkPS::enter(QWidget* c)
{
    if (c == MaskFromDate) {
        // Today's date goes in on each entry, also over a date typed earlier.
        MaskFromDate->setLegacyText(dates::dateText(Clock::today()));
        // Selecting waits for the event loop, because the mouse click that gave the focus would
        // otherwise set the cursor afterwards and drop the selection.
        QTimer::singleShot(0, MaskFromDate, [this] { MaskFromDate->selectAll(); });
    } else if (c == MaskToDate) {
        QTimer::singleShot(0, MaskToDate, [this] { MaskToDate->selectAll(); });
        if (!m_previousEdition)
            FillNameList();
    } else if (c == txtFromNo) {
        QTimer::singleShot(0, txtFromNo, [this] { txtFromNo->selectAll(); });
    } else if (c == ComboAccountName) {
        // The previous edition opens with no kind ticked, so one has to be settled before the list
        // is filled.
        if (!OptionCollections->isChecked() && !OptionSales->isChecked())
            OptionCollections->setChecked(true);
        // The previous edition fills the list on each entry of the name box.
        if (m_previousEdition)
            FillNameList();
        QTimer::singleShot(0, ComboAccountName, [this] {
            // The focus may have moved on by the time the timer fires; a popup would then open for
            // a box the user has left.
            if (ComboAccountName->hasFocus())
                ComboAccountName->showPopup();
        });
    }
}

void frmReportMilkPS::leave(QWidget* c)
{
    if (c == MaskFromDate || c == MaskToDate || c == ComboAccountName) {
        // The flag serves for one call and is cleared at once, so later checks work as usual.
        if (m_closingByExit) {
            m_closingByExit = false;
            return;
        }
        if (c == ComboAccountName) {
            ComboAccountName_LostFocus();
            return;
        }
        auto* box = static_cast<MaskedEdit*>(c);
        // No message appears for a bad date; the box simply goes to focusBack.
        if (!dateOf(box).isValid())
            focusBack(box);
        return;
    }
    if (c == txtFromNo)
        txtFromNo_LostFocus();
}

// Looks the member up by number within the company. Text that is not a number counts as 0, which
// skips the query and is treated like an unknown number: the box is cleared and handed to
// focusBack. If a number occurs twice, the row with the lowest rowid is used.
void frmReportMilkPS::txtFromNo_LostFocus()
{
    const QString text = txtFromNo->text().trimmed();
    const qint64 no = numbers::isNumeric(text) ? qint64(numbers::val(text)) : 0;
    const auto m = no == 0
                       ? std::nullopt
                       : runtime().gConnection.record(
                             QStringLiteral("SELECT MemberName, AccDudhSaleNo FROM MembersMaster WHERE CompanyId = ? "
                                            "AND MemberNo = ? ORDER BY rowid LIMIT 1"),
                             {runtime().gCompanyId, no});
    if (!m) {
        txtFromNo->clear();
        focusBack(txtFromNo);
        return;
    }
    setComboText(ComboAccountName, m->value(0).toString());
    // Written after the name: if setting the name changes the index while sales is ticked, the
    // handler from the constructor writes this label too, and the member's own account has to be
    // the one that stays.
    lblSalesAcNo->setText(m->value(1).toString());
}

void frmReportMilkPS::ComboAccountName_LostFocus()
{
    // The to-date is checked again before the name, and a bad one is cleared and takes precedence
    // over an empty name.
    if (!dateOf(MaskToDate).isValid()) {
        MaskToDate->clearDate();
        focusBack(MaskToDate);
        return;
    }
    // A name is demanded only when the list has some; with an empty list the user could not choose
    // one and would be held in the box.
    if (ComboAccountName->count() > 0 && ComboAccountName->currentText().trimmed().isEmpty())
        focusBack(ComboAccountName);
}

bool frmReportMilkPS::keyIn(QWidget*, QKeyEvent*)
{
    // Typed keys go into the name box as typed; none is sent again.
    return false;
}

bool frmReportMilkPS::Form_KeyDown(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        reject();
        return true;
    }
    return false;
}

// Checks both dates again, as the button can be reached while one is still wrong, then runs
// MilkStatement and, if it found records, previews the data for the same request.
void frmReportMilkPS::CmdReport_Click()
{
    const QDate from = dateOf(MaskFromDate), to = dateOf(MaskToDate);
    if (!from.isValid()) {
        focusBack(MaskFromDate);
        return;
    }
    if (!to.isValid()) {
        focusBack(MaskToDate);
        return;
    }
    RunTimeState& rt = runtime();
    StatementRequest r;
    r.companyId = rt.gCompanyId;
    r.from = from;
    r.to = to;
    r.name = ComboAccountName->currentText();
    // Anything but a ticked OptionCollections means sales, so in the previous edition a report
    // asked for before a kind is ticked is a sales statement.
    r.kind = OptionCollections->isChecked() ? StatementKind::Collections : StatementKind::Sales;
    r.salesAccount = qint64(numbers::val(lblSalesAcNo->text()));
    r.previousEdition = m_previousEdition;
    // Runs before statementData and decides whether there is a preview at all; without records the
    // user gets a message worded for the edition in use.
    if (MilkStatement(rt.gConnection, r).noRecords) {
        MessageService::plain(m_previousEdition ? kOlderStatementNoRecords : kStatementNoRecords, kStatementTitle,
                              this);
        return;
    }
    previewReport(kStatementReport, statementData(rt.gConnection, r, rt.gSocietyName), this);
}

} // namespace kovrel
