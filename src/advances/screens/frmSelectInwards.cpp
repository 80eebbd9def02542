/*
 * Lets the user pick one stored voucher from a list and hands its number and date back as the
 * form's answer. The constructor builds the controls and leaves the reading to LoadVoucherList,
 * which runs shortly afterwards and fills m_rows and the list in the same order. The search boxes
 * only move the current row; a double click or Enter in the list takes it. The pick is also kept
 * in a static value, from which the next form's answer starts.
 */
#include "advances/screens/frmSelectInwards.h"

#include "core/Numbers.h"
#include "core/screens/RunTimeState.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MaskedEdit.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace kovrel {

namespace {

constexpr long kBackColour = 10325617;
constexpr long kListColour = 13485236;

// The voucher picked last since the program started.
SelectedVoucher& lastPick()
{
    // Lives as long as the program and is shared by all instances of the form.
    static SelectedVoucher picked;
    return picked;
}

} // namespace

// A form already open keeps its own copy in m_answer; only forms built afterwards start without a
// pick.
void frmSelectInwards::forgetLastPick()
{
    lastPick() = {};
}

// The answer starts as the last pick, so closing without choosing needs no further step to give it
// back.
frmSelectInwards::frmSelectInwards(QWidget* parent) : Form(parent), m_answer(lastPick())
{
    setObjectName(QStringLiteral("frmSelectInwards"));
    // CustomizeWindowHint without any title hints asks for no title bar; lblFormTitle forms the
    // strip across the top instead.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint);
    setFixedSize(twips(11800), twips(6600));
    setBackColour(this, vbColour(kBackColour));

    lblFormTitle = new QLabel(this);
    lblFormTitle->setStyleSheet(QStringLiteral("color: white; background-color: %1;").arg(vbColour(7301201).name()));
    ui::place(lblFormTitle, 0, 0, 11800, 400);
    txtNo = ui::box(this, 10);
    ui::place(txtNo, 240, 600, 1200);
    MaskDate = new MaskedEdit(this);
    useLatinFont(MaskDate, 12);
    ui::place(MaskDate, 1560, 600, 1800);
    // This label is both the headings and the frame of the list. It reaches from 1020 to 5820 and
    // the list, created later and so lying above it, from 1380 to 5820, which leaves the top 360
    // twips visible as the heading line.
    lblInwardNo = new QLabel(QStringLiteral(" [navaD- naMbar   idnaaMk                calana naMbar"), this);
    useMarathiFont(lblInwardNo, 12);
    lblInwardNo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblInwardNo->setFrameShape(QFrame::Box);
    ui::place(lblInwardNo, 120, 1020, 11560, 4800);
    ListViewInwards = new QTreeWidget(this);
    ListViewInwards->setColumnCount(7);
    ListViewInwards->setHeaderLabels({QStringLiteral("[navaD- naMbar"), QStringLiteral("idnaaMk"),
                                      QStringLiteral("calana nambar"), QString(), QString(), QString(), QString()});
    ListViewInwards->setHeaderHidden(true);
    ListViewInwards->setRootIsDecorated(false);
    ListViewInwards->setUniformRowHeights(true);
    ListViewInwards->setSelectionMode(QAbstractItemView::SingleSelection);
    ListViewInwards->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Columns 3 and 4 have no width, yet they count: the amount is column 6 here, in the row texts
    // and in its alignment.
    const int widths[] = {1200, 2000, 1800, 0, 0, 4500, 1800};
    for (int c = 0; c < 7; ++c)
        ListViewInwards->setColumnWidth(c, twips(widths[c]));
    // Numbers, dates and amounts only.
    useLatinFont(ListViewInwards, 12);
    // The chosen row stays marked while the focus is in a search box.
    QPalette p = ListViewInwards->palette();
    p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Active, QPalette::HighlightedText));
    ListViewInwards->setPalette(p);
    setBackColour(ListViewInwards, vbColour(kListColour));
    ui::place(ListViewInwards, 120, 1380, 11560, 4440);
    cmdExit = ui::button(this, QStringLiteral("&baahor"));
    // Enter in a search box must not press this button, as it could with an auto-default button in
    // a dialog.
    cmdExit->setAutoDefault(false);
    ui::place(cmdExit, 10240, 5940, 1440, 480);

    setTabOrder(txtNo, MaskDate);
    setTabOrder(MaskDate, ListViewInwards);
    setTabOrder(ListViewInwards, cmdExit);
    for (QWidget* w : {static_cast<QWidget*>(txtNo), static_cast<QWidget*>(MaskDate)})
        setFocusColours(w, vbColour(kListColour), vbColour(kFocusColour));

    on(txtNo, &QLineEdit::textChanged, &frmSelectInwards::txtNo_Change);
    on(MaskDate, &QLineEdit::textChanged, &frmSelectInwards::MaskDate_Change);
    on(ListViewInwards, &QTreeWidget::itemDoubleClicked, &frmSelectInwards::TakeSelectedVoucher);
    on(cmdExit, &QPushButton::clicked, &frmSelectInwards::cmdExit_Click);

    ListViewInwards->hide();
    cmdExit->hide();
    txtNo->setFocus(Qt::OtherFocusReason);
    // The list is read after the constructor has returned. The reject() for an empty list thus
    // comes once the opener has had the chance to show the form, not while it is being built.
    later(50, &frmSelectInwards::LoadVoucherList);
}

void frmSelectInwards::LoadVoucherList()
{
    RunTimeState& rt = runtime();
    m_rows = advances::LoadVoucherList(rt.gConnection, rt.gCompanyId);
    if (m_rows.isEmpty()) {
        // Set on this form's answer only and not on the remembered pick, so a later form does not
        // begin with noneStored.
        m_answer.noneStored = true;
        cmdExit->show();
        reject();
        return;
    }
    ListViewInwards->clear();
    // Item i of the list stands for m_rows[i]. TakeSelectedVoucher relies on this, so the list
    // must not be sorted or filtered on its own.
    for (const advances::PickRow& r : m_rows) {
        auto* item = new QTreeWidgetItem(ListViewInwards,
                                         {r.numberText(), r.dateText(), QStringLiteral(" "), QStringLiteral(" "),
                                          QStringLiteral(" "), QStringLiteral(" "), numbers::format(r.amount, 2)});
        item->setTextAlignment(6, Qt::AlignRight | Qt::AlignVCenter);
    }
    ListViewInwards->show();
    cmdExit->show();
    selectRow(0);
}

void frmSelectInwards::selectRow(int row)
{
    // A search result outside the list leaves the present row chosen. This also covers typing
    // before the list is loaded, when it has no items.
    if (row < 0 || row >= ListViewInwards->topLevelItemCount())
        return;
    ListViewInwards->setCurrentItem(ListViewInwards->topLevelItem(row));
    ListViewInwards->scrollToItem(ListViewInwards->currentItem());
}

void frmSelectInwards::txtNo_Change()
{
    // The other box's text goes along as the last argument; MaskDate_Change passes the two the
    // other way round.
    selectRow(advances::searchByNumber(m_rows, txtNo->text(), MaskDate->legacyText()));
}

void frmSelectInwards::MaskDate_Change()
{
    selectRow(advances::searchByDate(m_rows, MaskDate->legacyText(), txtNo->text()));
}

// Reached by double click and by Enter. Without a current item the form stays open and the answer
// is unchanged.
void frmSelectInwards::TakeSelectedVoucher()
{
    QTreeWidgetItem* item = ListViewInwards->currentItem();
    if (!item)
        return;
    const int row = ListViewInwards->indexOfTopLevelItem(item);
    if (row < 0 || row >= m_rows.size())
        return;
    // Replaces the whole answer, so noneStored falls back to false. It is set before accept(), as
    // the opener reads the answer once the form has closed.
    m_answer = {m_rows[row].voucherNo, m_rows[row].date};
    lastPick() = m_answer;
    accept();
}

void frmSelectInwards::cmdExit_Click()
{
    // Disabled first, so that a second click cannot reach reject() again.
    cmdExit->setEnabled(false);
    reject();
}

bool frmSelectInwards::Form_KeyDown(QKeyEvent* e)
{
    // Both the main Enter key and the one on the number pad take the row, but only with the focus
    // in the list; elsewhere the base form handles them.
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (enter && focusWidget() == ListViewInwards) {
        TakeSelectedVoucher();
        return true;
    }
    return Form::Form_KeyDown(e);
}

} // namespace kovrel
