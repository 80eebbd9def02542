/*
 * Fills a grid with the open company's sheets and hands back the number of the one picked. All
 * sheets, those of a date and those of a member come from three queries, and showList puts
 * whichever ran last into the grid. The filters act when their field is left and replace each
 * other, so a date and a member never narrow the list together. A double click, or Enter in the
 * grid, stores the number and accepts.
 */
#include "advances/screens/frmUchalSelection.h"

#include "advances/DeductionSheets.h"
#include "core/DateText.h"
#include "core/Numbers.h"
#include "core/screens/RunTimeState.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MaskedEdit.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace kovrel {

namespace {

QLabel* marathiLabel(const QString& text)
{
    auto* l = new QLabel(text);
    useMarathiFont(l);
    return l;
}

} // namespace

frmUchalSelection::frmUchalSelection(QWidget* parent) : TutorForm(parent)
{
    setWindowTitle(QStringLiteral(" "));
    MaskTranDate = new MaskedEdit;
    useLatinFont(MaskTranDate);
    txtTranNo = new QLineEdit;
    useLatinFont(txtTranNo);
    DataGrid1 = new BoundGrid;
    DataGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DataGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    Command1 = new QPushButton(QStringLiteral("sava- vha]car pha"));
    useMarathiFont(Command1);
    // Keeps an Enter typed in a filter from pressing the button as the dialog's default.
    Command1->setAutoDefault(false);

    auto* filters = new QHBoxLayout;
    filters->addWidget(marathiLabel(QStringLiteral("idnaaMk")));
    filters->addWidget(MaskTranDate);
    filters->addWidget(marathiLabel(QStringLiteral("maombar naMbar")));
    filters->addWidget(txtTranNo);
    filters->addWidget(Command1);
    auto* main = new QVBoxLayout(this);
    main->addLayout(filters);
    main->addWidget(DataGrid1);
    setTabOrder(MaskTranDate, txtTranNo);
    setTabOrder(txtTranNo, DataGrid1);
    setTabOrder(DataGrid1, Command1);

    watchField(MaskTranDate, [this] { MaskTranDate_LostFocus(); });
    watchField(txtTranNo, [this] { txtTranNo_LostFocus(); });
    watchButton(Command1);
    on(Command1, &QPushButton::clicked, &frmUchalSelection::Command1_Click);
    on(DataGrid1, &QAbstractItemView::doubleClicked, &frmUchalSelection::DataGrid1_DblClick);

    resize(600, 400);
    ShowAllSheets();
    MaskTranDate->setFocus(Qt::OtherFocusReason);
}

void frmUchalSelection::showList(const QString& sql, const QVariantList& params)
{
    // The columns are set up by position, so each query must return five in the same order: an ISO
    // date in column 0, the sheet number that DataGrid1_DblClick reads in column 1, and Marathi
    // text in column 3.
    DataGrid1->setQuery(runtime().gConnection, sql, params);
    DataGrid1->setHeadings({QStringLiteral("vha]car idnaaMk"), QStringLiteral("vha]car naMbar"),
                            QStringLiteral("maombar \u00cb."), QStringLiteral("naava"), QStringLiteral("r@kma")});
    DataGrid1->setHeadingFonts({true, true, true, true, true});
    const int widths[] = {1300, 1200, 1000, 3000, 1400};
    for (int c = 0; c < 5; ++c)
        DataGrid1->setColumnWidthTwips(c, widths[c]);
    DataGrid1->setColumnFormatter(0,
                                  [](const QVariant& v) { return dates::dateText(dates::fromIsoDate(v.toString())); });
    DataGrid1->setColumnAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    DataGrid1->setColumnAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    DataGrid1->setColumnAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    DataGrid1->setColumnMarathi(3, true);
    DataGrid1->setColumnAlignment(4, Qt::AlignLeft | Qt::AlignVCenter);
    // An empty result has no row 0 to select.
    if (DataGrid1->rows() > 0)
        DataGrid1->selectRow(0);
}

void frmUchalSelection::ShowAllSheets()
{
    // The drop must come before the query, or the scratch sheets would still be there when the
    // list is read.
    advances::dropScratchSheets(runtime().gConnection);
    const auto list = advances::allSheets(runtime().gCompanyId);
    showList(list.sql, list.params);
}

void frmUchalSelection::Command1_Click()
{
    ShowAllSheets();
}

void frmUchalSelection::MaskTranDate_LostFocus()
{
    const QDate date = dates::parseDateText(MaskTranDate->legacyText());
    // A blank or unreadable date brings the full list back, so emptying the field removes the
    // filter.
    if (!date.isValid()) {
        ShowAllSheets();
        return;
    }
    const auto list = advances::sheetsOfDate(runtime().gCompanyId, date);
    showList(list.sql, list.params);
}

void frmUchalSelection::txtTranNo_LostFocus()
{
    if (!numbers::isNumeric(txtTranNo->text()))
        txtTranNo->setText(QStringLiteral("0"));
    // Text that is not a number becomes 0, and 0 leaves the grid as it stands: after a date
    // filter, that date's sheets stay. Entering 12 lists member 12's sheets without regard to the
    // date field.
    const qint64 member = numbers::wholeNumber(txtTranNo->text());
    if (member == 0)
        return;
    const auto list = advances::sheetsOfMember(runtime().gCompanyId, member);
    showList(list.sql, list.params);
}

void frmUchalSelection::DataGrid1_DblClick()
{
    const int row = DataGrid1->currentIndex().isValid() ? DataGrid1->currentIndex().row() : -1;
    // An empty grid has nothing to pick: the list stays open.
    if (row < 0 || row >= DataGrid1->rows())
        return;
    // The number must be stored before accept() closes the list, since the caller reads it
    // afterwards.
    mSelectedSheet = DataGrid1->value(row, 1).toInt();
    accept();
}

bool frmUchalSelection::Form_KeyDown(QKeyEvent* e)
{
    // Enter picks only while the grid itself has the focus; in the other fields it goes on to
    // TutorForm.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && QApplication::focusWidget() == DataGrid1) {
        DataGrid1_DblClick();
        return true;
    }
    return TutorForm::Form_KeyDown(e);
}

} // namespace kovrel
