/*
 * Builds the main menu window and carries out what is chosen in it. A double click, a key or a
 * click on a label is turned by m_model into a MenuAction, and run() is where that action takes
 * effect: it shows a list, opens a screen, follows a help link or leaves. Rights are tested there
 * through admitted() before a list or a screen opens. ListSVouchers serves both the milk
 * transactions and the help entries, and m_helpShown records which it holds. The constructor must
 * fill the lists and hide the sections before the menu takes input, and the first show records the
 * sizes that later resizes scale from.
 */
#include "core/screens/MainMenuFrm.h"

#include "core/screens/AutoBackup.h"
#include "core/screens/EngineHooks.h"
#include "core/Clock.h"
#include "core/DateText.h"
#include "core/Installation.h"
#include "core/screens/SharedRoutines.h"
#include "core/screens/RunTimeState.h"
#include "core/screens/ScreenRegistry.h"
#include "platform/files/InstallFolder.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageService.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QProcess>
#include <QScopedValueRollback>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <cstring>

namespace kovrel {

namespace {

// Reads up to the terminating null, so s must be a null-terminated literal. Labels that show such
// captions also need useMarathiFont.
QString t(const char16_t* s)
{
    return QString::fromUtf16(s);
}

// The parent owns the list. The object name is set to the member's name, so the list can be found
// by it.
QListWidget* makeList(QWidget* parent, const char* name)
{
    auto* l = new QListWidget(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    useMarathiFont(l, 14);
    return l;
}

MenuLabel* makeLabel(QWidget* parent, const char* name, const QString& text, qreal size)
{
    auto* l = new MenuLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    useMarathiFont(l, size);
    return l;
}

} // namespace

// A click counts when the left button is released inside the label, so dragging off it cancels. Qt
// sends a release for both halves of a double click, so a double click emits clicked() twice
// besides doubleClicked().
void MenuLabel::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(e);
}

void MenuLabel::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        emit doubleClicked();
    QLabel::mouseDoubleClickEvent(e);
}

void MainMenuFrm::showCompanyTitle(const MessageText& title)
{
    setMixedText(lblCompanyTitle, title);
}

// The model copies the run-time state here, so later changes to it do not reach the lists; the
// transport setting is the exception, read again in FillMilkTransactions(). The table is picked by
// the same version text that sets m_previousEdition.
MainMenuFrm::MainMenuFrm(QWidget* parent)
    : Form(parent), m_model(MenuConditions::fromRunTime(), menuOf(runtime().gVersionText)),
      m_previousEdition(previousEditionForms())
{
    setWindowTitle(m_previousEdition ? QStringLiteral("KovrelVer2") : QStringLiteral("KovrelPlus"));
    // Escape and Enter have their own meaning in Form_KeyDown(): back or exit, and choosing an
    // entry.
    setEscapeCloses(false);
    setEnterMovesNext(false);

    Image1 = makeLabel(this, "Image1", {}, 12);
    Image1->setMinimumHeight(twips(600));
    lblFormTitle = makeLabel(this, "lblFormTitle", t(u" dUQa saMklana saa^FTvaoAr"), 24);
    Label2 = makeLabel(this, "Label2", t(u" dUQa saMklana va vyavasqaapna p`NaalaI"), 16);
    Label3 = makeLabel(this, "Label3", t(u"maona maonaU"), 16);
    lblCompanyTitle = makeLabel(this, "lblCompanyTitle", {}, 14);
    lblTodayDate = new QLabel(this);
    lblTodayDate->setObjectName(QStringLiteral("lblTodayDate"));
    useLatinFont(lblTodayDate, 11);
    Label4 = new QLabel(this);
    Label4->setObjectName(QStringLiteral("Label4"));
    useLatinFont(Label4, 11);
    lblListHeader = new QLabel(QStringLiteral("Quick Vouchers"), this);
    lblListHeader->setObjectName(QStringLiteral("lblListHeader"));
    useLatinFont(lblListHeader, 11);
    Command2 = new QPushButton(QStringLiteral("Company"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    // Tab moves between the lists only; from the keyboard F9 opens the company screen, as the legend says.
    Command2->setFocusPolicy(Qt::NoFocus);
    // Push buttons in a dialog are auto-default, and Enter could then press this one instead of
    // choosing the selected entry.
    Command2->setAutoDefault(false);

    ListMain = makeList(this, "ListMain");
    ListMaster = makeList(this, "ListMaster");
    ListSVouchers = makeList(this, "ListSVouchers");
    ListMReports = makeList(this, "ListMReports");
    listYearlyReport = makeList(this, "listYearlyReport");
    ListUtilities = makeList(this, "ListUtilities");
    LstVouchers = makeList(this, "LstVouchers");
    ListAReports = makeList(this, "ListAReports");

    Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* legend = new QGridLayout(Frame2);
    const std::pair<const char*, const char16_t*> keys[] = {
        {" F2 :", u"k^la@yaulaoTr"},    {" F3 :", u"Kato ]tara"},    {"F4 :", u"]cala naaoMd"},
        {" F7 :", u"Aa^Tao saoTIMgja"}, {" F8 :", u"dUQa saMklana"}, {" F12 :", u"kIbaaoD- TyaUTr"},
    };
    // Counts the rows really added, so a skipped key leaves no gap: with F3 the six keys take rows
    // 0 to 5 and the company key row 6, without it the company key lands on row 5.
    int row = 0;
    for (const auto& [key, caption] : keys) {
        // The previous edition has no F3.
        if (m_previousEdition && std::strcmp(key, " F3 :") == 0)
            continue;
        auto* k = new QLabel(QString::fromLatin1(key), Frame2);
        useLatinFont(k, 11);
        auto* c = new QLabel(t(caption), Frame2);
        useMarathiFont(c, 13);
        legend->addWidget(k, row, 0);
        legend->addWidget(c, row, 1);
        ++row;
    }
    // The company list and the new accounting year; the button says it in English, so does its key.
    auto* companyKey = new QLabel(QStringLiteral(" F9 :"), Frame2);
    companyKey->setObjectName(QStringLiteral("lblCompanyKey"));
    useLatinFont(companyKey, 11);
    auto* companyCaption = new QLabel(QStringLiteral("Company"), Frame2);
    useLatinFont(companyCaption, 11);
    legend->addWidget(companyKey, row, 0);
    legend->addWidget(companyCaption, row, 1);
    // The previous edition has no company button, no F9 and no edition label.
    if (m_previousEdition) {
        for (QWidget* w : std::initializer_list<QWidget*>{companyKey, companyCaption, Command2, Label4})
            w->hide();
    }

    auto* head = new QHBoxLayout;
    head->addWidget(lblCompanyTitle, 1);
    head->addWidget(Label4);
    head->addSpacing(twips(300));
    head->addWidget(lblTodayDate);

    auto* mainColumn = new QVBoxLayout;
    mainColumn->addWidget(Label3);
    mainColumn->addWidget(ListMain, 1);
    auto* sectionColumn = new QVBoxLayout;
    sectionColumn->addWidget(lblListHeader);
    // The section lists share one column. A hidden widget takes no room in a layout, so the one
    // list shown gets the space.
    for (QListWidget* l : sectionLists())
        sectionColumn->addWidget(l, 1);
    sectionColumn->addStretch();
    auto* legendColumn = new QVBoxLayout;
    legendColumn->addWidget(Frame2);
    legendColumn->addStretch();
    legendColumn->addWidget(Command2);

    auto* body = new QHBoxLayout;
    body->addLayout(mainColumn, 2);
    body->addLayout(sectionColumn, 3);
    body->addLayout(legendColumn, 2);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Image1);
    layout->addWidget(lblFormTitle, 0, Qt::AlignHCenter);
    layout->addWidget(Label2, 0, Qt::AlignHCenter);
    layout->addLayout(head);
    layout->addLayout(body, 1);
    setMinimumSize(twips(12000), twips(8000));

    // Follows the order of sectionLists(), which plain Tab uses in Form_KeyDown(); keep the two in
    // step.
    setTabOrder(ListMain, ListUtilities);
    setTabOrder(ListUtilities, ListSVouchers);
    setTabOrder(ListSVouchers, ListMaster);
    setTabOrder(ListMaster, ListMReports);
    setTabOrder(ListMReports, listYearlyReport);
    setTabOrder(listYearlyReport, LstVouchers);
    setTabOrder(LstVouchers, ListAReports);

    on(ListMain, &QListWidget::itemDoubleClicked, [this] { OpenMenuSection(); });
    for (QListWidget* l : sectionLists())
        on(l, &QListWidget::itemDoubleClicked, [this, l] { OpenListEntry(l); });
    // The previous edition's picture and labels react to no click.
    if (!m_previousEdition) {
        // No list is passed, so run() gives the focus back to the widget that had it when the
        // label was clicked.
        on(Label2, &MenuLabel::clicked, [this] { run(m_model.systemTools(), nullptr); });
        on(Label3, &MenuLabel::clicked, [this] { PropagateMemberCity(false); });
        on(Image1, &MenuLabel::doubleClicked, [this] { PropagateMemberCity(true); });
        on(Command2, &QPushButton::clicked, [this] { run(m_model.companyScreen(), nullptr); });
    }
    // Coming back to the main list puts every section list away.
    m_focusWatch = on(qApp, &QApplication::focusChanged, [this](QWidget* old, QWidget* now) {
        // The focus must come from inside this window. When it returns from a closed box or
        // screen, old is null or belongs elsewhere, and the section list that was open has to
        // stay.
        if (now == ListMain && old && old->window() == this)
            hideSections();
        // Back on the menu from a box or a screen: what the copies said meanwhile is said now.
        if (now && now->window() == this && BackupService::instance().hasUnsaid())
            QTimer::singleShot(0, this, [this] { guarded([this] { sayBackupMessages(); }); });
    });
    // Copies may end while the menu is already in front, when no focus change would bring their
    // messages up.
    on(BackupService::instance().events(), &BackupEvents::copiesEnded, [this] { sayBackupMessages(); });

    // Load.
    const QString picture = installPath(QStringLiteral("mb1.jpg"));
    // Without the picture the window gets a plain background colour instead of staying unpainted.
    if (QFileInfo(picture).isFile()) {
        QPalette p = palette();
        p.setBrush(QPalette::Window, QBrush(QPixmap(picture)));
        setPalette(p);
        setAutoFillBackground(true);
    } else {
        setBackColour(this, vbColour(kFaceColour));
    }
    if (m_previousEdition) {
        // Its title is the company's name alone; the date is asked once the lists are up.
        lblCompanyTitle->setText(companyName(runtime().gConnection));
        FillMenuLists();
        hideSections();
        // Gives the main list a current entry from the start, so Enter has something to choose.
        ListMain->setCurrentRow(0);
        lblTodayDate->setText(dates::dateText(Clock::today()));
        ScreenRegistry::openModal(QStringLiteral("frmAppDate"), this);
        ListMain->setFocus(Qt::OtherFocusReason);
        return;
    }
    setMixedText(lblCompanyTitle, companyTitleText(runtime().gConnection));
    lblTodayDate->setText(dates::dateText(Clock::today()));
    // For this version the date screen comes up before the lists are filled; for other versions on
    // this path it is not opened.
    if (m_model.conditions().versionText == QLatin1String("Ver 4.5"))
        ScreenRegistry::openModal(QStringLiteral("frmAppDate"), this);
    Label4->setText(m_model.editionName());
    FillMenuLists();
    hideSections();
    ListMain->setCurrentRow(0);
    ListMain->setFocus(Qt::OtherFocusReason);
}

// The watch sits on qApp, which outlives the menu, and its lambda uses this and the lists. It must
// be cut before the base classes destroy the child widgets, since their loss of focus would call
// it.
MainMenuFrm::~MainMenuFrm()
{
    // The lists lose the focus while the screen is taken down.
    disconnect(m_focusWatch);
}

// Every section list must be named here: hiding, the double click, Tab and the keyboard's test for
// a menu list go through this one sequence. ListMain is left out on purpose, as callers treat it
// apart.
QList<QListWidget*> MainMenuFrm::sectionLists() const
{
    return {ListUtilities, ListSVouchers, ListMaster, ListMReports, listYearlyReport, LstVouchers, ListAReports};
}

// Two kinds map to ListSVouchers, so the way back in listKind() needs m_helpShown. The last return
// serves values outside the enumeration.
QListWidget* MainMenuFrm::listOf(MenuList list) const
{
    switch (list) {
    case MenuList::Main:
        return ListMain;
    case MenuList::Master:
        return ListMaster;
    case MenuList::MilkTransactions:
    case MenuList::Help:
        return ListSVouchers;
    case MenuList::MilkReports:
        return ListMReports;
    case MenuList::YearlyReports:
        return listYearlyReport;
    case MenuList::Utilities:
        return ListUtilities;
    case MenuList::QuickVouchers:
        return LstVouchers;
    case MenuList::AccountReports:
        return ListAReports;
    }
    return ListMain;
}

// The reverse of listOf(). For the shared list the flag decides, so m_helpShown must change
// whenever its contents do. A null or unknown list counts as the main list.
MenuList MainMenuFrm::listKind(const QListWidget* list) const
{
    if (list == ListSVouchers)
        return m_helpShown ? MenuList::Help : MenuList::MilkTransactions;
    for (MenuList k : {MenuList::Main, MenuList::Master, MenuList::MilkReports, MenuList::YearlyReports,
                       MenuList::Utilities, MenuList::QuickVouchers, MenuList::AccountReports})
        if (listOf(k) == list)
            return k;
    return MenuList::Main;
}

// Leaves out the milk transactions and help entries; their shared list is filled when one of them
// is opened.
void MainMenuFrm::FillMenuLists()
{
    for (MenuList k : {MenuList::Main, MenuList::Master, MenuList::MilkReports, MenuList::YearlyReports,
                       MenuList::Utilities, MenuList::QuickVouchers, MenuList::AccountReports}) {
        QListWidget* l = listOf(k);
        l->clear();
        l->addItems(m_model.entries(k));
    }
}

// Reads the setting from the database before asking for the entries, because the model lists them
// by the value it holds at that moment. Clearing m_helpShown makes listKind() match the new
// contents.
void MainMenuFrm::FillMilkTransactions()
{
    m_model.setShowTransportCharges(readShowTransportCharges(runtime().gConnection));
    ListSVouchers->clear();
    ListSVouchers->addItems(m_model.entries(MenuList::MilkTransactions));
    m_helpShown = false;
}

// Hiding the list that has the focus makes Qt pass the focus on, so callers that care where it
// goes set it afterwards.
void MainMenuFrm::hideSections()
{
    for (QListWidget* l : sectionLists())
        l->hide();
    lblListHeader->hide();
}

// Neither fills the list nor hides the others; run() has done both where needed. The list is shown
// before it is given the focus, which a hidden widget cannot hold.
void MainMenuFrm::showSection(MenuList list)
{
    QListWidget* l = listOf(list);
    l->show();
    if (list == MenuList::QuickVouchers)
        lblListHeader->show();
    if (l->isEnabled())
        l->setFocus(Qt::OtherFocusReason);
    l->setCurrentRow(MenuModel::firstRow(list));
}

// Finds the main entry by its exact caption, so the user lands on the entry that opened the
// section. If it is not listed, the main list keeps its current row.
void MainMenuFrm::backToMain(QListWidget* from)
{
    const QString entry = MenuModel::sectionEntry(listKind(from));
    hideSections();
    const QList<QListWidgetItem*> found = ListMain->findItems(entry, Qt::MatchExactly);
    if (!found.isEmpty())
        ListMain->setCurrentItem(found.first());
    ListMain->setFocus(Qt::OtherFocusReason);
}

// The notice is shown whatever the decision, so a granted right may bring up a box too.
bool MainMenuFrm::admitted(MenuRight right)
{
    const Admission a = m_model.admit(right);
    if (!a.notice.isEmpty())
        MessageService::plain(a.notice, {}, this);
    return a.allowed;
}

void MainMenuFrm::OpenMenuSection()
{
    run(m_model.action(MenuList::Main, ListMain->currentRow()), ListMain);
}

void MainMenuFrm::OpenListEntry(QListWidget* list)
{
    const MenuList kind = listKind(list);
    // The row is -1 when nothing is selected, and item() would then return null.
    const int row = list->currentRow();
    if (row < 0)
        return;
    // The caption comes from the row on screen, so what runs is the entry the user sees.
    run(m_model.action(kind, list->item(row)->text(), row), list);
}

// from is the list the choice was made in, or null for a label, the button or a key pressed
// outside the lists.
void MainMenuFrm::run(const MenuAction& a, QListWidget* from)
{
    switch (a.kind) {
    case MenuAction::Nothing:
        return;
    case MenuAction::HideList:
        backToMain(from);
        return;
    case MenuAction::ShowList:
        // The milk transactions list is rebuilt whether or not it may open.
        if (a.list == MenuList::MilkTransactions)
            FillMilkTransactions();
        // Tested before anything is hidden, so a refusal leaves the open section list in place.
        if (!admitted(a.right))
            return;
        hideSections();
        showSection(a.list);
        return;
    case MenuAction::ShowHelp:
        hideSections();
        ListSVouchers->clear();
        ListSVouchers->addItems(m_model.entries(MenuList::Help));
        // From here on a choice in ListSVouchers is looked up among the help entries. The focus is
        // not moved, unlike in showSection(); Tab from the main list reaches the help list.
        m_helpShown = true;
        ListSVouchers->show();
        ListSVouchers->setCurrentRow(0);
        return;
    case MenuAction::OpenScreen: {
        if (!admitted(a.right))
            return;
        // Noted before the screen opens, because the focus moves while it is up. It is given back
        // if the widget is still visible afterwards.
        QWidget* had = from ? from : focusWidget();
        openTarget(a);
        if (had && had->isVisible())
            had->setFocus(Qt::OtherFocusReason);
        return;
    }
    case MenuAction::OpenHelpLink:
        openHelpLink(a.helpKey);
        return;
    case MenuAction::AskExit:
        ConfirmExit();
        return;
    case MenuAction::StartCalculator:
        startCalculator();
        return;
    }
}

// Finds nested children too, at any depth. A font set in pixels reports a point size of -1 and is
// left out, so it is never scaled.
void MainMenuFrm::SaveControlLayout()
{
    LayoutRecord record;
    record.inner = size();
    // Every control gets its own scaled size, whether it chose its font or took its parent's.
    for (QWidget* w : findChildren<QWidget*>())
        if (w->font().pointSizeF() > 0)
            record.controls.append({w, w->font().pointSizeF(), w->maximumWidth()});
    m_layout = record;
}

void MainMenuFrm::ScaleControlLayout()
{
    // Larger fonts may make the layout ask for a larger window, which resizes again.
    if (!m_layout || isMinimized() || m_layout->inner.height() <= 0 || m_scaling)
        return;
    // Setting a font can lead back here through resizeEvent(); the flag makes that inner call
    // return at once, and it is reset on every way out, exceptions included.
    const QScopedValueRollback<bool> scaling(m_scaling, true);
    // The ratio is taken against the recorded height, not the last one, so repeated resizes do not
    // add up errors. With a record of 600, a height of 900 gives 1.5 and a 14 point list becomes
    // 21 points; back at 600 it is 14 again.
    const qreal ry = qreal(height()) / m_layout->inner.height();
    for (const auto& [w, points, widest] : std::as_const(m_layout->controls)) {
        // The record holds guarded pointers, which turn null when a widget has been destroyed
        // since.
        if (!w)
            continue;
        // A long text is held to a width for its font (see Form); the hold is made again for the new one.
        w->setMaximumWidth(widest);
        QFont f = w->font();
        // The floor of 1 keeps the size positive, as Qt refuses point sizes of zero or less.
        const qreal scaled = qMax<qreal>(1.0, points * ry);
        if (qFuzzyCompare(f.pointSizeF(), scaled))
            continue;
        f.setPointSizeF(scaled);
        w->setFont(f);
    }
}

void MainMenuFrm::resizeEvent(QResizeEvent* e)
{
    // Resizes that arrive before the first show find no record and scale nothing.
    Form::resizeEvent(e);
    // The previous edition's menu keeps its controls' sizes.
    if (m_previousEdition)
        return;
    guarded([this] { ScaleControlLayout(); });
}

void MainMenuFrm::showEvent(QShowEvent* e)
{
    // The record is made once, at the size the menu first comes up in.
    if (!m_layout && !m_previousEdition)
        SaveControlLayout();
    Form::showEvent(e);
    // Put off to the event loop, when the show is complete: the messages need the menu visible and
    // on top as the active modal window.
    QTimer::singleShot(0, this, [this] { guarded([this] { sayBackupMessages(); }); });
}

// Returning early loses nothing, as the messages stay unsaid and are tried again at the next show,
// at the return of the focus or when copies end. Any box or screen over the menu is itself the
// active modal widget, which the comparison with this catches.
void MainMenuFrm::sayBackupMessages()
{
    BackupService& backups = BackupService::instance();
    if (backups.busy() || !backups.hasUnsaid() || !isVisible() || QApplication::activeModalWidget() != this ||
        QApplication::activePopupWidget())
        return;
    backups.showMessages(this);
}

void MainMenuFrm::openTarget(const MenuAction& a)
{
    // No entry opens before the start copies have ended and what they have to say is said (the
    // hourglass shows while they are waited for).
    BackupService::instance().showMessages(this);
    ScreenRegistry::openModal(a.screen, a.handOver, this);
}

// An address that is not a web address opens nothing, and no notice is given.
void MainMenuFrm::openHelpLink(const QString& key)
{
    const QString address = settings::value(key).toString().trimmed();
    if (isHelpLink(address))
        QDesktopServices::openUrl(QUrl(address));
}

void MainMenuFrm::startCalculator()
{
    StartCalculator();
}

// Returns true when the key is dealt with here and false to leave it to the form and the focused
// widget.
bool MainMenuFrm::Form_KeyDown(QKeyEvent* e)
{
    auto* list = qobject_cast<QListWidget*>(focusWidget());
    // After this, list is the main list, a section list or null, which the cases below rely on.
    if (list && list != ListMain && !sectionLists().contains(list))
        list = nullptr;

    switch (e->key()) {
    case Qt::Key_F2:
    case Qt::Key_F3:
    case Qt::Key_F4:
    case Qt::Key_F7:
    case Qt::Key_F8:
    case Qt::Key_F9:
    case Qt::Key_F12:
        // The key counts as handled even when the model has no action for it.
        run(m_model.functionKey(e->key()), list);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!list || !isPlainEnter(e))
            return false;
        if (list == ListMain)
            OpenMenuSection();
        else
            OpenListEntry(list);
        return true;
    case Qt::Key_Escape:
        // Swallowed outside the lists too, since a dialog left to itself closes on Escape without
        // the exit question.
        if (!list)
            return true;
        if (list == ListMain)
            ConfirmExit();
        else
            backToMain(list);
        return true;
    case Qt::Key_Left:
        if (!list || list == ListMain)
            return false;
        backToMain(list);
        return true;
    case Qt::Key_Tab: {
        if (!list || e->modifiers() != Qt::NoModifier)
            return false;
        // Tab moves between the lists shown; with nowhere to go it chooses, as Enter does.
        QList<QListWidget*> order{ListMain};
        order += sectionLists();
        QList<QListWidget*> shown;
        for (QListWidget* l : order)
            if (l->isVisible())
                shown << l;
        if (shown.size() <= 1) {
            if (list == ListMain)
                OpenMenuSection();
            else
                OpenListEntry(list);
            return true;
        }
        // Wraps round: with the main list and one section shown, Tab in the section at 1 gives (1
        // + 1) % 2 = 0, the main list, and the focus watch then puts the section away.
        const qsizetype at = shown.indexOf(list);
        shown.at((at + 1) % shown.size())->setFocus(Qt::TabFocusReason);
        return true;
    }
    default:
        return false;
    }
}

void MainMenuFrm::ConfirmExit()
{
    // The previous edition offers its backup screen before the question, whatever the answer.
    if (m_previousEdition)
        ScreenRegistry::openModal(QStringLiteral("frmBackup"), this);
    if (MessageService::ask(menutext::exitQuestion(), this))
        leave();
}

void MainMenuFrm::leave()
{
    // Set first, so that a close event brought on by done() does not start a second backup.
    m_leaving = true;
    if (!m_previousEdition)
        BackupDatabase();
    done(QDialog::Accepted);
}

// Also reached when the window is closed by its title bar, where no exit question is asked; the
// backup is then made here, and m_leaving keeps it to one.
void MainMenuFrm::closeEvent(QCloseEvent* e)
{
    if (!m_leaving) {
        m_leaving = true;
        // The previous edition closes without a backup.
        if (!m_previousEdition)
            BackupDatabase();
    }
    Form::closeEvent(e);
}

// The double click on the picture asks first, the click on Label3 does not. Without a hook nothing
// is done; a database error is shown in a box and the menu stays open.
void MainMenuFrm::PropagateMemberCity(bool ask)
{
    if (ask && !MessageService::plainAsk(QStringLiteral("Want to update Center Name in all collections?"),
                                         QStringLiteral("Confirmation"), this))
        return;
    try {
        if (engineHooks().propagateMemberCity)
            engineHooks().propagateMemberCity(runtime().gConnection);
    } catch (const DbError& e) {
        MessageService::plain(QString::fromUtf8(e.what()), QStringLiteral("Confirmation"), this);
    }
}

} // namespace kovrel
