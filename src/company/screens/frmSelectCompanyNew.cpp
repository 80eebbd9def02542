/*
 * Fills a list with the companies and years of the directory, lets the user pick a row, and opens
 * or creates an accounting year for that company. pickRow is the gate: it runs the login where the
 * row asks for one, then puts the company into the run-time state, from which OpenCompanyYear
 * takes it. OpenCompanyYear is reached by a double click, or by leaving the first-year box that
 * the new-year button reveals. When the screen closes, the state is read back from the open
 * database and the main menu's title follows it.
 */
#include "company/screens/frmSelectCompanyNew.h"

#include "company/CompanyYears.h"
#include "company/screens/CompanyYearRun.h"
#include "core/Numbers.h"
#include "core/screens/MainMenuFrm.h"
#include "core/screens/RunTimeState.h"
#include "core/screens/ScreenRegistry.h"
#include "platform/ui/Colours.h"
#include "platform/font/MarathiFont.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/WaitCursor.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTimer>
#include <QVBoxLayout>

namespace kovrel {

frmSelectCompanyNew::frmSelectCompanyNew(QWidget* parent) : Form(parent)
{
    setCaption(QStringLiteral("Aaiqa-k vaYa- inavaDa"));
    setBackColour(this, vbColour(kFaceColour));
    lblFormTitle = marathiCaption(QStringLiteral("Aaiqa-k vaYa- inavaDa"));
    useMarathiFont(lblFormTitle, 18);
    lblFormTitle->setAlignment(Qt::AlignCenter);
    lblCompanyName = new QLabel(QStringLiteral("Company Name"));
    useLatinFont(lblCompanyName);
    lblCompany = marathiCaption(QString());
    txtCompanyName = new QLineEdit;
    txtCompanyName->hide();
    // Hidden and disabled: it takes no typing and just receives the picked company's name from
    // pickRow.
    txtCompanyName->setEnabled(false);
    ListCompanyNames = new QListWidget;
    useMarathiFont(ListCompanyNames);
    ListCompanyNames->hide();
    ItemView = new QTreeWidget;
    ItemView->setColumnCount(4);
    ItemView->setHeaderLabels(
        {QStringLiteral("Company"), QStringLiteral("naMbar"), QStringLiteral("kMpnaI"), QStringLiteral("kalaavaQaI")});
    // The rows have no children, so the space for expand marks is dropped.
    ItemView->setRootIsDecorated(false);
    ItemView->setSelectionBehavior(QAbstractItemView::SelectRows);
    useMarathiFont(ItemView);
    useMarathiFont(ItemView->header());
    // "Company" is English; the number and the years are plain text (the legacy hyphen is the reph).
    ItemView->headerItem()->setFont(0, latinFont(10));
    vkCmdNewYear = new QPushButton(QStringLiteral("navaIna Aaiqa-k vaYa-"));
    useMarathiFont(vkCmdNewYear);
    // Otherwise Enter in the year box could press this button, whose handler empties that box.
    vkCmdNewYear->setAutoDefault(false);
    lblAccountingYear = marathiCaption(QStringLiteral("Aaiqa-k vaYa-"));
    txtAccountingYear1 = new QLineEdit;
    useLatinFont(txtAccountingYear1);
    lblDash = new QLabel(QStringLiteral("-"));
    txtAccountingYear2 = new QLineEdit;
    // The second year is never typed; OpenCompanyYear works it out from the first.
    txtAccountingYear2->setEnabled(false);
    useLatinFont(txtAccountingYear2);
    chkPrevBal = new QCheckBox(QStringLiteral("maagaIla vaYaI-caa ba^laMsa T/ansafr kra"));
    chkAccItem = new QCheckBox(QStringLiteral("navaIna AkaOMT va KaV caok kra"));
    useMarathiFont(chkPrevBal);
    useMarathiFont(chkAccItem);
    FrameAnimation = new QGroupBox;
    lblTask = new QLabel(QStringLiteral("Current Company Data Save is in Process "));
    useLatinFont(lblTask);
    (new QVBoxLayout(FrameAnimation))->addWidget(lblTask);
    // Shown only while a year is being opened or made.
    FrameAnimation->hide();

    auto* picked = new QHBoxLayout;
    picked->addWidget(lblCompanyName);
    picked->addWidget(lblCompany, 1);
    auto* year = new QHBoxLayout;
    year->addWidget(lblAccountingYear);
    year->addWidget(txtAccountingYear1);
    year->addWidget(lblDash);
    year->addWidget(txtAccountingYear2);
    year->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblFormTitle);
    layout->addLayout(picked);
    layout->addWidget(ItemView, 1);
    layout->addWidget(ListCompanyNames);
    layout->addWidget(txtCompanyName);
    layout->addWidget(vkCmdNewYear);
    layout->addLayout(year);
    layout->addWidget(chkPrevBal);
    layout->addWidget(chkAccItem);
    layout->addWidget(FrameAnimation);
    setMinimumSize(twips(9000), twips(7000));
    // The year boxes stay out of sight until the new-year button asks for a year.
    showYearBoxes(false);

    const QColor face = vbColour(kFaceColour), focus = vbColour(kFocusColour);
    setFocusColours(ListCompanyNames, face, focus);
    setFocusColours(ItemView, vbColour(16777215), focus);
    setFocusColours(txtAccountingYear1, face, focus);

    on(ItemView, &QTreeWidget::itemClicked, [this](QTreeWidgetItem* item) { pickRow(item); });
    on(ItemView, &QTreeWidget::itemDoubleClicked, &frmSelectCompanyNew::ItemView_DblClick);
    on(vkCmdNewYear, &QPushButton::clicked, &frmSelectCompanyNew::vkCmdNewYear_Click);

    // From the keyboard: the highlighted row, the two tick boxes the new year reads, the button, then
    // the year box; Enter moves on, and leaving the year box opens or creates the year.
    setTabOrder(ItemView, chkPrevBal);
    setTabOrder(chkPrevBal, chkAccItem);
    setTabOrder(chkAccItem, vkCmdNewYear);
    setTabOrder(vkCmdNewYear, txtAccountingYear1);
    setTabOrder(txtAccountingYear1, ListCompanyNames);

    // Comes last because it fills both lists and highlights a row, so the widgets must exist.
    // Highlighting is not a click, so no company is picked and no login appears yet.
    ListCompanyYears();
    ItemView->setFocus(Qt::OtherFocusReason);
}

void frmSelectCompanyNew::showYearBoxes(bool on)
{
    for (QWidget* w : {static_cast<QWidget*>(lblAccountingYear), static_cast<QWidget*>(txtAccountingYear1),
                       static_cast<QWidget*>(lblDash), static_cast<QWidget*>(txtAccountingYear2)})
        w->setVisible(on);
}

// Rebuilds both lists from the directory. Any QTreeWidgetItem pointer held from before is invalid
// afterwards.
void frmSelectCompanyNew::ListCompanyYears()
{
    ListCompanyNames->clear();
    ItemView->clear();
    // clear() has just deleted the items, so the remembered row must be forgotten before
    // vkCmdNewYear_Click compares with it.
    m_refused = nullptr;
    // Emptied before the read, so a directory that cannot be read leaves an empty list and not the
    // rows of the last reading.
    m_rows.clear();
    ListCompanyNames->show();
    CompanyDirectory directory;
    QString error;
    try {
        if (!directory.open(runtime().gConnection, runtime().gDbPassword, &error)) {
            MessageService::plain(QStringLiteral("The company list cannot be read: ") + error, {}, this);
            return;
        }
        m_rows = directory.ListCompanyYears();
    } catch (const DbError& e) {
        MessageService::plain(QStringLiteral("The company list cannot be read: ") + QString::fromUtf8(e.what()), {},
                              this);
    }
    directory.close();
    QStringList names;
    for (const CompanyRow& r : m_rows) {
        auto* item = new QTreeWidgetItem(
            ItemView, {r.CompanyName, QString::number(r.CompanyId), r.CompanyName, r.AccountingYear});
        // The item is already in the tree when it is counted, so the first one finds a count of 1
        // and stores 0, its index in m_rows. pickRow uses this number to find the row again.
        item->setData(0, Qt::UserRole, int(ItemView->topLevelItemCount() - 1));
        item->setFont(1, latinFont(10));
        item->setFont(3, latinFont(10));
        // A company with three years has three rows in ItemView but its name appears once in
        // ListCompanyNames.
        if (!names.contains(r.CompanyName))
            names << r.CompanyName;
    }
    ListCompanyNames->addItems(names);
    if (ListCompanyNames->count() > 0)
        ListCompanyNames->setCurrentRow(0);
    // The first row is highlighted, so the arrows start from it.
    if (ItemView->topLevelItemCount() > 0)
        ItemView->setCurrentItem(ItemView->topLevelItem(0));
}

// No answer at all from the login screen counts as a failed login, just like an answer that did
// not pass.
bool frmSelectCompanyNew::login(const CompanyRow& company)
{
    HandOver h;
    h.title = QStringLiteral("  ") + company.CompanyName;
    h.company = int(company.CompanyId);
    const std::optional<LoginPassed> login = ScreenRegistry::ask<LoginPassed>(QStringLiteral("frmPassWord"), h, this);
    return login && login->passed;
}

// Makes the row's company the current one. The run-time state is changed only after the login has
// passed, and lblCompany being filled is what later tells vkCmdNewYear_Click that a company is
// chosen.
bool frmSelectCompanyNew::pickRow(QTreeWidgetItem* item)
{
    if (!item)
        return false;
    const int index = item->data(0, Qt::UserRole).toInt();
    // Guards the lookup against an index outside the rows now held.
    if (index < 0 || index >= m_rows.size())
        return false;
    // The company is the row's own, by its number: two companies may bear one name.
    const CompanyRow company = m_rows[index];
    txtCompanyName->setText(company.CompanyName);
    if (company.Security && !login(company)) {
        txtCompanyName->clear();
        lblCompany->clear();
        // Remembered so that the new-year button does not bring up the login again for the same
        // highlighted row.
        m_refused = item;
        return false;
    }
    m_refused = nullptr;
    RunTimeState& rt = runtime();
    // This is the company OpenCompanyYear will work on, although its database is not open yet;
    // reloadOpenCompanyYear sets the number anew when the screen closes.
    rt.gCompanyId = int(company.CompanyId);
    rt.gAccountingYear = company.AccountingYear;
    lblCompany->setText(company.CompanyName);
    ListCompanyNames->setEnabled(false);
    return true;
}

// Picks the row, opens its year and closes the screen, whatever the outcome of the opening. item
// must not be used after OpenCompanyYear, because a created year rebuilds the list and deletes it.
void frmSelectCompanyNew::ItemView_DblClick(QTreeWidgetItem* item)
{
    if (!pickRow(item))
        return;
    // The first four characters are the first year: "2023-2024" gives "2023".
    txtAccountingYear1->setText(item->text(3).left(4));
    OpenCompanyYear();
    close();
}

void frmSelectCompanyNew::vkCmdNewYear_Click()
{
    // The highlighted row counts as chosen when none was clicked; a failed login ends here quietly.
    QTreeWidgetItem* highlighted = ItemView->currentItem();
    // Tries the highlighted row only when no company is chosen yet. A row whose login was just
    // refused is skipped, so the click falls through to the message below.
    if (lblCompany->text().isEmpty() && highlighted && highlighted != m_refused && !pickRow(highlighted))
        return;
    if (lblCompany->text().isEmpty()) {
        MessageService::plain(QStringLiteral("Please Select Company For Creating New Year"), {}, this);
        return;
    }
    txtAccountingYear1->clear();
    txtAccountingYear2->clear();
    // Shown before setFocus, since a hidden box cannot take the focus at once.
    showYearBoxes(true);
    mNewYearMode = QStringLiteral("Yes");
    txtAccountingYear1->setFocus(Qt::OtherFocusReason);
}

// Leaving the first-year box is what starts the opening. The decision is put off until the focus
// has arrived, because its new place decides whether the move counts.
void frmSelectCompanyNew::focusMoved(QWidget* w, FocusMove move)
{
    if (w != txtAccountingYear1 || move != FocusMove::Left)
        return;
    later(0, [this] {
        // Only a move to another control of this screen leaves the box.
        QWidget* now = QApplication::focusWidget();
        // now is null when the focus has gone to another program, and belongs to another window
        // when a message is up; in neither case is the year opened. m_busy covers focus moves
        // caused by a run already under way.
        if (isVisible() && !m_busy && now && now != txtAccountingYear1 && now->window() == this)
            OpenCompanyYear();
    });
}

// Opens or creates the year typed in the first box for the company in the run-time state, so
// pickRow must have succeeded before.
void frmSelectCompanyNew::OpenCompanyYear()
{
    if (m_busy)
        return;
    setBackColour(txtAccountingYear1, vbColour(kFaceColour));
    const QString typed = txtAccountingYear1->text();
    const auto first = companyyears::parseFirstYear(typed);
    if (!first) {
        // Text that is not a number is replaced by 0, while a number that is no acceptable year
        // stays as typed. Neither starts a run.
        if (!numbers::isNumeric(typed))
            txtAccountingYear1->setText(QStringLiteral("0"));
    } else {
        // The year runs from April to March: 2023 gives 2024 in the second box, the dates
        // 01-04-2023 and 31-03-2024, and the year text 2023-2024.
        const int second = *first + 1;
        txtAccountingYear2->setText(QString::number(second));
        mFromDate = QStringLiteral("01-04-") + QString::number(*first);
        mToDate = QStringLiteral("31-03-") + QString::number(second);
        mAccountingYear = QString::number(*first) + QStringLiteral("-") + QString::number(second);

        // Set before the run, whose questions can move the focus and so bring focusMoved back
        // here.
        m_busy = true;
        FrameAnimation->show();
        companyyears::Result result;
        {
            // The inner block ends the wait cursor before the result is handled, so messages about
            // a refusal or a failure appear with the normal pointer.
            WaitCursor wait;
            result = companyyears::openAsking(runtime().gCompanyId, *first,
                                              {chkPrevBal->isChecked(), chkAccItem->isChecked()});
        }
        FrameAnimation->hide();
        lblTask->clear();
        m_busy = false;
        mSavedFile = result.file;
        switch (result.outcome) {
        case companyyears::Outcome::Declined:
            // The year boxes stay for another year.
            return;
        case companyyears::Outcome::Created:
            // Read again so that the new year gets its row.
            ListCompanyYears();
            break;
        case companyyears::Outcome::Refused:
        case companyyears::Outcome::Failed:
            MessageService::plain(result.message, {}, this);
            break;
        case companyyears::Outcome::Ask: // answered inside the run
        case companyyears::Outcome::Opened:
            break;
        }
    }
    // Reached after every outcome but Declined, and also when the typed text was no year: the
    // boxes go away and the new-year button must be pressed again.
    if (mNewYearMode == QLatin1String("Yes")) {
        showYearBoxes(false);
        mNewYearMode = QStringLiteral("No");
    }
}

// The state and the title are brought up to date before the dialog ends, so whoever opened it
// finds them current.
void frmSelectCompanyNew::done(int r)
{
    Form_Unload();
    Form::done(r);
}

void frmSelectCompanyNew::Form_Unload()
{
    if (m_unloaded)
        return;
    // done can be called more than once; the reload and the title change happen only the first
    // time.
    m_unloaded = true;
    // Must come before the title is built, as this fills the name and year shown in it.
    companyyears::reloadOpenCompanyYear();
    const RunTimeState& rt = runtime();
    // The main menu behind shows the company-year now open.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* menu = qobject_cast<MainMenuFrm*>(w)) {
            // The name part is marked as legacy-font text and the year as plain text, so that each
            // is drawn in its own font.
            menu->showCompanyTitle(MessageText()
                                       .legacy(rt.gOpenedCompanyName + QStringLiteral("   kalaavaQaI : "))
                                       .plain(rt.gAccountingYear));
            break;
        }
}

} // namespace kovrel
