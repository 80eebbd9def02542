/*
 * Lists in a grid the members absent from one shift of a chosen date. The constructor clears the
 * stored result, shows the empty list and puts today in the date box, while keyIn turns single
 * keys into the shift and animal words. Command1_Click checks the date, has the result filled
 * again and calls showList to read it, so the table ShortMemberList carries the result to the
 * grid.
 */
#include "reports/screens/frmAbsenseMemberCollection.h"

#include "collection/Words.h"
#include "core/Clock.h"
#include "core/DateText.h"
#include "core/screens/RunTimeState.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageService.h"
#include "reports/AbsentMembers.h"
#include "reports/Words.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace kovrel {

using namespace reports;

frmAbsenseMemberCollection::frmAbsenseMemberCollection(QWidget* parent) : ReportScreen(parent)
{
    setObjectName(QStringLiteral("frmAbsenseMemberCollection"));
    setCaption(QStringLiteral("Aaja dUQa saMklana nasaNaaáyaaMcaI naavao"));
    Label28 = marathiCaption(QStringLiteral("Aaja dUQa saMklana nasaNaaáyaaMcaI naavao"));
    useMarathiFont(Label28, 14);
    MaskDate = new MaskedEdit;
    txtTime = new QLineEdit;
    txtAnimal = new QLineEdit;
    // Read-only boxes take no typed text, so their words arrive only through setText in keyIn.
    for (QLineEdit* e : {txtTime, txtAnimal}) {
        e->setReadOnly(true);
        useMarathiFont(e);
    }
    Command1 = new QPushButton(QStringLiteral(">>"));
    DataGridMembers = new BoundGrid;

    auto* boxes = new QGridLayout;
    boxes->addWidget(marathiCaption(QStringLiteral("idnaaMk")), 0, 0);
    boxes->addWidget(MaskDate, 0, 1);
    boxes->addWidget(marathiCaption(QStringLiteral("vaoL")), 1, 0);
    boxes->addWidget(txtTime, 1, 1);
    lblAnimal = marathiCaption(QStringLiteral("dUQa"));
    boxes->addWidget(lblAnimal, 2, 0);
    boxes->addWidget(txtAnimal, 2, 1);
    boxes->addWidget(Command1, 2, 2);
    auto* main = new QVBoxLayout(this);
    main->addWidget(Label28, 0, Qt::AlignHCenter);
    main->addLayout(boxes);
    main->addWidget(DataGridMembers, 1);
    resize(twips(3600), twips(6400));

    setTabOrder(MaskDate, txtTime);
    setTabOrder(txtTime, txtAnimal);
    setTabOrder(txtAnimal, Command1);
    setTabOrder(Command1, DataGridMembers);
    setFocusColours(txtTime, vbColour(13221807), vbColour(kFocusColour));
    on(Command1, &QPushButton::clicked, &frmAbsenseMemberCollection::Command1_Click);
    // Kept in a member because Command1_Click needs it again, to choose the fill that takes no
    // animal.
    m_previousEdition = previousEditionForms();
    if (m_previousEdition) {
        // The previous edition lists by shift alone.
        lblAnimal->hide();
        txtAnimal->hide();
        txtAnimal->setEnabled(false);
    }

    // Clearing comes before showList, so the grid does not open with the members of an earlier
    // run.
    reports::clearAbsentMembers(runtime().gConnection);
    showList();
    MaskDate->setLegacyText(dates::dateText(Clock::today()));
    MaskDate->setFocus();
}

void frmAbsenseMemberCollection::showList()
{
    // The query is set anew at each call, which is how the grid picks up a fresh fill. Ordering by
    // rowid keeps the order of insertion, not that of number or name.
    DataGridMembers->setQuery(runtime().gConnection,
                              QStringLiteral("SELECT MemberNo, MemberName FROM ShortMemberList ORDER BY rowid"));
    DataGridMembers->setHeadings({QStringLiteral("maombar naM."), QStringLiteral("maombarcao naava")});
    DataGridMembers->setHeadingFonts({true, true});
    DataGridMembers->setColumnWidthTwips(0, 650);
    DataGridMembers->setColumnWidthTwips(1, 1800);
    DataGridMembers->setColumnMarathi(1, true);
}

// The date is checked on leaving the shift box, not the date box itself. An unreadable date takes
// the focus back to MaskDate.
void frmAbsenseMemberCollection::leave(QWidget* c)
{
    if (c == txtTime && !dates::parseDateText(MaskDate->legacyText()).isValid())
        focusBack(MaskDate);
}

// In the two word boxes Enter, Tab, Escape and the function keys return false. Every other key
// returns true, even one that gives no word, and the box then keeps its old text.
bool frmAbsenseMemberCollection::keyIn(QWidget* c, QKeyEvent* e)
{
    if (c != txtTime && c != txtAnimal)
        return false;
    const int k = e->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Tab || k == Qt::Key_Backtab || k == Qt::Key_Escape ||
        (k >= Qt::Key_F1 && k <= Qt::Key_F35))
        return false;
    const QString word = c == txtTime ? wordForKey(e, {collection::Morning, collection::Evening})
                                      : wordForKey(e, {collection::Cow, collection::Buffalo});
    if (!word.isEmpty())
        static_cast<QLineEdit*>(c)->setText(word);
    return true;
}

void frmAbsenseMemberCollection::Command1_Click()
{
    const QDate date = dates::parseDateText(MaskDate->legacyText());
    if (!date.isValid()) {
        MessageService::inform(InvalidDateMessage, this);
        focusBack(MaskDate);
        return;
    }
    Database& db = runtime().gConnection;
    const int company = runtime().gCompanyId;
    // A false result from either fill is reported as the missing company, and the grid is not read
    // again.
    if (!(m_previousEdition ? fillAbsentMembersAnyAnimal(db, company, date, txtTime->text())
                            : fillAbsentMembers(db, company, date, txtTime->text(), txtAnimal->text()))) {
        MessageService::plain(NoCompanyMessage, {}, this);
        return;
    }
    showList();
}

} // namespace kovrel
