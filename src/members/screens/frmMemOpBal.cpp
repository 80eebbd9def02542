/*
 * Shows a member's accounts with their opening balances and saves the edited amounts. Leaving the
 * number or the name box looks the member up, memberFound loads the accounts and show puts them
 * into the rows. Saving reads the account codes back from the labels and the amounts from the
 * boxes, then clears the form for the next member. Labels, boxes and loaded rows are matched
 * purely by index, so all of them must keep one account order.
 */
#include "members/screens/frmMemOpBal.h"

#include "core/Numbers.h"
#include "core/screens/RunTimeState.h"
#include "core/screens/ScreenRegistry.h"
#include "core/screens/SharedRoutines.h"
#include "members/Members.h"
#include "platform/ui/Colours.h"
#include "platform/ui/EditableList.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/TextLengths.h"

#include <QApplication>
#include <QKeyEvent>
#include <QGridLayout>

namespace kovrel {

namespace {} // namespace

// Creates the widgets, fills the name list and ends with an empty form waiting for a number.
frmMemOpBal::frmMemOpBal(QWidget* parent) : Form(parent)
{
    setWindowTitle(QStringLiteral("Member Accounts"));
    TxtCRCode = new QLineEdit(QStringLiteral("0"));
    useLatinFont(TxtCRCode);
    CmbCRName = new QComboBox;
    CmbCRName->setEditable(true);
    limitLength(CmbCRName, textlength::kName);
    CmbCRName->setInsertPolicy(QComboBox::InsertAlphabetically);
    useMarathiFont(CmbCRName);
    // The parameters are references to the member pointers, so each call creates three widgets and
    // stores them in the class. All the calls must come before numberLabels, nameLabels or
    // balanceBoxes is used, since those copy the pointers as they are at that moment.
    const auto row = [](QLabel*& no, QLabel*& name, QLineEdit*& balance) {
        no = new QLabel;
        name = marathiCaption(QString());
        balance = new QLineEdit(QStringLiteral("0"));
        balance->setAlignment(Qt::AlignRight);
        useLatinFont(balance);
    };
    row(lblThevNo, lblThevName, txtThevBal);
    row(lblDudhPurNo, lblDudhPurName, txtDudhPurBal);
    row(lblAdvNo, lblAdvName, txtAdvanceBal);
    row(lblKhadyaNo, lblKhadyaName, txtKhadyaBal);
    row(lblDudhSaleNo, lblDudhSaleName, txtDudhSaleBal);
    cmdSave = new QPushButton(QStringLiteral("&saovh"));
    cmdExit = new QPushButton(QStringLiteral("&r_"));
    useMarathiFont(cmdSave);
    useMarathiFont(cmdExit);

    auto* g = new QGridLayout(this);
    g->addWidget(marathiCaption(QStringLiteral("maombar naMbar")), 0, 0);
    g->addWidget(TxtCRCode, 0, 1);
    g->addWidget(marathiCaption(QStringLiteral("maombar  naava")), 1, 0);
    g->addWidget(CmbCRName, 1, 1, 1, 2);
    g->addWidget(marathiCaption(QStringLiteral("AkaOMT naM")), 2, 0);
    g->addWidget(marathiCaption(QStringLiteral("AkaOMT naava")), 2, 1);
    g->addWidget(marathiCaption(QStringLiteral("sau\u00c9vaatIcaI iSallak")), 2, 2);
    // Three heading rows come first, so account i sits in grid row 3 + i. The five accounts fill
    // rows 3 to 7 and the buttons follow in row 8; one more account would need the buttons moved.
    for (int i = 0; i < memberopenings::AccountCount; ++i) {
        g->addWidget(numberLabels()[i], 3 + i, 0);
        g->addWidget(nameLabels()[i], 3 + i, 1);
        g->addWidget(balanceBoxes()[i], 3 + i, 2);
    }
    g->addWidget(cmdSave, 8, 1);
    g->addWidget(cmdExit, 8, 2);
    QList<QWidget*> order = {TxtCRCode, CmbCRName};
    for (QLineEdit* b : balanceBoxes())
        order.append(b);
    order << cmdSave << cmdExit;
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    for (QWidget* w : order)
        if (w != cmdSave && w != cmdExit)
            setFocusColours(w, vbColour(16777215), vbColour(kFocusColour));

    on(cmdSave, &QPushButton::clicked, &frmMemOpBal::cmdSave_Click);
    on(cmdExit, &QPushButton::clicked, &frmMemOpBal::cmdExit_Click);
    on(CmbCRName, &QComboBox::activated, [this](int i) { CmbCRName->setEditText(CmbCRName->itemText(i)); });

    // Members sharing a name appear once, and blank names are left out because an empty text
    // stands for no choice.
    for (const QSqlRecord& r : runtime().gConnection.records(
             QStringLiteral("SELECT DISTINCT MemberName FROM MembersMaster ORDER BY MemberName")))
        if (!r.value(0).toString().isEmpty())
            CmbCRName->addItem(r.value(0).toString());
    CmbCRName->setEditText(QString());
    // Outside this mode the milk sale row is only hidden. It keeps its index and is still loaded,
    // cleared and saved with the others.
    const bool snf = runtime().gSnfMode == QLatin1String("YESSNF");
    for (QWidget* w : {static_cast<QWidget*>(lblDudhSaleNo), static_cast<QWidget*>(lblDudhSaleName),
                       static_cast<QWidget*>(txtDudhSaleBal)})
        w->setVisible(snf);
    // focusMoved does nothing before this, so filling the form cannot start a lookup.
    m_ready = true;
    TxtCRCode->setFocus();
}

// This order, the same in all three accessors, is also the order of memberopenings::Openings.
// Changing it in one place would put a balance against the wrong account.
std::array<QLabel*, memberopenings::AccountCount> frmMemOpBal::numberLabels() const
{
    return {lblThevNo, lblDudhPurNo, lblAdvNo, lblKhadyaNo, lblDudhSaleNo};
}
std::array<QLabel*, memberopenings::AccountCount> frmMemOpBal::nameLabels() const
{
    return {lblThevName, lblDudhPurName, lblAdvName, lblKhadyaName, lblDudhSaleName};
}
std::array<QLineEdit*, memberopenings::AccountCount> frmMemOpBal::balanceBoxes() const
{
    return {txtThevBal, txtDudhPurBal, txtAdvanceBal, txtKhadyaBal, txtDudhSaleBal};
}

void frmMemOpBal::show(const memberopenings::Openings& rows)
{
    for (int i = 0; i < memberopenings::AccountCount; ++i) {
        // A code of 0 with no name means there is no account, and the label stays blank. A code of
        // 0 with a name is shown as "0".
        numberLabels()[i]->setText(rows[i].code || !rows[i].name.isEmpty() ? QString::number(rows[i].code) : QString());
        nameLabels()[i]->setText(rows[i].name);
        balanceBoxes()[i]->setText(rows[i].balanceText);
    }
}

void frmMemOpBal::memberFound(const QSqlRecord& member)
{
    // Remembered so that passing through the name box again does not reload the rows over amounts
    // already typed.
    m_shownName = member.value(QStringLiteral("MemberName")).toString();
    show(memberopenings::loadOpenings(runtime().gConnection, member));
}

// Needs a member number other than 0 and a name; otherwise the focus goes to the box that lacks it
// and nothing is written.
void frmMemOpBal::cmdSave_Click()
{
    if (numbers::val(TxtCRCode->text()) == 0) {
        TxtCRCode->setFocus();
        return;
    }
    if (CmbCRName->currentText().isEmpty()) {
        CmbCRName->setFocus();
        return;
    }
    memberopenings::Openings rows;
    for (int i = 0; i < memberopenings::AccountCount; ++i) {
        // The label is the only place the form keeps the account code, so changing how show writes
        // it also changes what is saved here.
        rows[i].code = numbers::wholeNumber(numberLabels()[i]->text());
        rows[i].balanceText = balanceBoxes()[i]->text();
    }
    // On a database error the form is left as it is, so the amounts can be saved again without
    // retyping.
    try {
        memberopenings::saveOpenings(runtime().gConnection, rows);
    } catch (const DbError&) {
        MessageService::plain(QStringLiteral("The opening balances could not be saved; nothing was changed."), {},
                              this);
        return;
    }
    MessageService::plain(QStringLiteral("Record Save Successfully...."), {}, this);
    cmdExit_Click();
}

// Despite its name this does not close the form. It resets every row and returns to the number
// box, both for its button and after a successful save.
void frmMemOpBal::cmdExit_Click()
{
    TxtCRCode->setText(QStringLiteral("0"));
    CmbCRName->setEditText(QString());
    // Without this, choosing the same name again would count as the member still shown, and his
    // balances would not be loaded.
    m_shownName.clear();
    for (int i = 0; i < memberopenings::AccountCount; ++i) {
        numberLabels()[i]->clear();
        nameLabels()[i]->clear();
        balanceBoxes()[i]->setText(QStringLiteral("0"));
    }
    TxtCRCode->setFocus();
}

void frmMemOpBal::focusMoved(QWidget* w, FocusMove move)
{
    if (!m_ready)
        return;
    if (move == FocusMove::Entered || move == FocusMove::Activated) {
        // The focus may lie on the combo box or on the edit line inside it, so both are tested.
        if (w == CmbCRName || CmbCRName->isAncestorOf(w))
            dropOpenAndSelect(CmbCRName);
        else if (qobject_cast<QLineEdit*>(w))
            SelectAllText(w);
        return;
    }
    QWidget* now = QApplication::focusWidget();
    // Checks run only when the focus has gone to another widget of the program. Switching to
    // another window leaves the input untouched.
    if (move != FocusMove::Left || !now || now == w)
        return;
    Database& db = runtime().gConnection;
    if (w == TxtCRCode) {
        // Text that is not a number becomes 0, which means no member yet.
        if (!numbers::isNumeric(TxtCRCode->text()))
            TxtCRCode->setText(QStringLiteral("0"));
        const qint64 no = numbers::wholeNumber(TxtCRCode->text());
        if (const auto m = members::findByNumber(db, no)) {
            CmbCRName->setEditText(m->value(QStringLiteral("MemberName")).toString());
            // An unknown number above 0 is reported and reset. A 0 passes silently, so the user
            // can go on and search by name.
            memberFound(*m);
        } else if (no > 0) {
            MessageService::inform(MessageText()
                                       .plain(TxtCRCode->text())
                                       .legacy(QStringLiteral(" yaa naMbarcaI maahItI naahI.dusara naMbar Taka")),
                                   this);
            TxtCRCode->setFocus(Qt::OtherFocusReason);
            TxtCRCode->setText(QStringLiteral("0"));
        }
    } else if (w == CmbCRName) {
        // The member shown keeps the amounts typed for him.
        if (!m_shownName.isEmpty() && CmbCRName->currentText().trimmed() == m_shownName.trimmed())
            return;
        if (const auto m = members::findByName(db, CmbCRName->currentText())) {
            TxtCRCode->setText(m->value(QStringLiteral("MemberNo")).toString());
            memberFound(*m);
        } else {
            // An unknown name clears the number too, so the two boxes never point to different
            // members.
            CmbCRName->setEditText(QString());
            TxtCRCode->setText(QStringLiteral("0"));
        }
    } else if (auto* e = qobject_cast<QLineEdit*>(w); e && e != TxtCRCode && !numbers::isNumeric(e->text())) {
        e->setText(QStringLiteral("0"));
    }
}

bool frmMemOpBal::Form_KeyDown(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F12) {
        ScreenRegistry::openModal(QStringLiteral("frmKeyboardTutor"), this);
        return true;
    }
    return false;
}

} // namespace kovrel
