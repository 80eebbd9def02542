/*
 * Keeps a member's cow and buffalo rates by fat, with the text boxes as the only store of the
 * entry in progress. Focus drives the work: focusMoved passes a box that was left to leaving(),
 * which looks up the member or the stored rates and finally enables cmdGo. cmdGo_Click saves the
 * entry, reloads the grid and steps the boxes for the next one. Form_KeyDown filters the typed
 * characters and steps the fat with the arrow keys. Member number 0 stands for no member
 * throughout.
 */
#include "rates/screens/frmOverRateAsFat.h"

#include "core/Numbers.h"
#include "core/screens/RunTimeState.h"
#include "core/screens/SharedRoutines.h"
#include "members/MemberLookup.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageService.h"
#include "rates/OverRates.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>

namespace kovrel {

namespace {

constexpr long kBoxColour = 13221807;

QLineEdit* numberBox(const QString& text = {})
{
    auto* e = new QLineEdit(text);
    e->setAlignment(Qt::AlignRight);
    useLatinFont(e);
    return e;
}

QString plain(double v)
{
    return numbers::plainText(v);
}

double val(const QLineEdit* e)
{
    return numbers::val(e->text());
}

// The member the box names: a whole number, never the whole part of "7.9"; 0 when it names none.
qint64 memberNo(const QLineEdit* e)
{
    return numbers::code(e->text()).value_or(0);
}

} // namespace

frmOverRateAsFat::frmOverRateAsFat(QWidget* parent) : Form(parent)
{
    setCaption(QStringLiteral("  Aaovhr roT Tula"));
    lblFormTitle = marathiCaption(QStringLiteral("  Aaovhr roT Tula"));
    useMarathiFont(lblFormTitle, 18);
    lblFormTitle->setAlignment(Qt::AlignCenter);
    Label1 = marathiCaption(QStringLiteral("maoMbar naM."));
    txtMemNo = numberBox(QStringLiteral("0"));
    lblName = marathiCaption(QString());
    lblFat = marathiCaption(QStringLiteral("f^T"));
    txtFat = numberBox();
    lblCow = marathiCaption(QStringLiteral("gaaya dr $."));
    txtCowRate = numberBox();
    lblBuff = marathiCaption(QStringLiteral("mhOsa dr $."));
    txtBuffRate = numberBox();
    cmdGo = new QPushButton(QStringLiteral(" >"));
    useLatinFont(cmdGo);
    txtCowIncrement = numberBox();
    txtBuffIncrement = numberBox();
    Label2 = marathiCaption(QStringLiteral("maoMbar naM."));
    Label3 = marathiCaption(QStringLiteral("f^T"));
    Label7 = marathiCaption(QStringLiteral("gaaya dr $."));
    Label6 = marathiCaption(QStringLiteral("mhOsa dr $."));
    DataGridBuffRates = new BoundGrid;
    DataGridBuffRates->setMinimumHeight(twips(3000));
    cmdExit = new QPushButton(QStringLiteral("&baahor"));
    useMarathiFont(cmdExit);

    // The widgets are made without a parent; the layout installed on the dialog adopts them, so
    // they are deleted with it.
    auto* g = new QGridLayout(this);
    g->addWidget(lblFormTitle, 0, 0, 1, 5);
    auto* headings = new QHBoxLayout;
    for (QLabel* l : {Label2, Label3, Label7, Label6})
        headings->addWidget(l);
    g->addLayout(headings, 1, 0, 1, 5);
    g->addWidget(DataGridBuffRates, 2, 0, 1, 5);
    g->addWidget(Label1, 3, 0);
    g->addWidget(lblFat, 3, 1);
    g->addWidget(lblCow, 3, 2);
    g->addWidget(lblBuff, 3, 3);
    g->addWidget(txtMemNo, 4, 0);
    g->addWidget(txtFat, 4, 1);
    g->addWidget(txtCowRate, 4, 2);
    g->addWidget(txtBuffRate, 4, 3);
    g->addWidget(cmdGo, 4, 4);
    g->addWidget(lblName, 5, 0, 1, 2);
    g->addWidget(txtCowIncrement, 5, 2);
    g->addWidget(txtBuffIncrement, 5, 3);
    g->addWidget(cmdExit, 6, 4);

    // One list gives both the tab order and the focus colours; the grid takes part in the first
    // only.
    const QList<QWidget*> order = {txtMemNo,        txtFat,           txtCowRate,        txtBuffRate, cmdGo,
                                   txtCowIncrement, txtBuffIncrement, DataGridBuffRates, cmdExit};
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    for (QWidget* w : order)
        if (w != DataGridBuffRates)
            setFocusColours(w, vbColour(kBoxColour), vbColour(kFocusColour));

    on(cmdGo, &QPushButton::clicked, &frmOverRateAsFat::cmdGo_Click);
    on(cmdExit, &QPushButton::clicked, &QDialog::reject);

    // Saving stays off until the buffalo rate box has been left once, see leaving().
    cmdGo->setEnabled(false);
    refreshGrid();
    // Set only when the widgets exist and the grid is loaded, since focusMoved ignores every focus
    // change before this.
    m_ready = true;
    txtMemNo->setFocus();
}

// Form_KeyDown filters keys only for the boxes listed here, so a new number box must be added to
// get the same treatment.
QList<QLineEdit*> frmOverRateAsFat::boxes() const
{
    return {txtMemNo, txtFat, txtCowRate, txtBuffRate, txtCowIncrement, txtBuffIncrement};
}

void frmOverRateAsFat::refreshGrid()
{
    // When the box names no member, memberNo gives 0 and the grid lists whatever is stored under
    // 0.
    DataGridBuffRates->setQuery(
        runtime().gConnection,
        QStringLiteral("SELECT MemberNo, Fat, CowRate, BuffRate FROM OverRates WHERE MemberNo = ? "
                       "ORDER BY Fat"),
        {memberNo(txtMemNo)});
    DataGridBuffRates->setColumnWidthTwips(0, 1500);
    DataGridBuffRates->setColumnWidthTwips(1, 1500);
}

void frmOverRateAsFat::cmdGo_Click()
{
    // An increment that is not a number becomes 0, so the additions below leave that rate as it
    // is.
    for (QLineEdit* e : {txtBuffIncrement, txtCowIncrement})
        if (!numbers::isNumeric(e->text()))
            e->setText(QStringLiteral("0"));
    // Neither member 0 nor fat 0 is ever saved from here; the box at fault is reset and gets the
    // focus.
    if (memberNo(txtMemNo) == 0) {
        txtMemNo->setText(QStringLiteral("0"));
        txtMemNo->setFocus();
        return;
    }
    if (val(txtFat) == 0) {
        txtFat->setText(QStringLiteral("0"));
        txtFat->setFocus();
        return;
    }
    rates::saveOverRate(runtime().gConnection, memberNo(txtMemNo), val(txtFat), val(txtCowRate), val(txtBuffRate));
    refreshGrid();
    // The boxes step only after the save and the reload have read them. With fat 3.5, cow rate 20
    // and increment 0.5, the next entry starts at 3.6 and 20.5. Those rates are a proposal: on
    // leaving the fat box, rates already stored for 3.6 replace them.
    txtFat->setText(plain(val(txtFat) + 0.1));
    txtBuffRate->setText(plain(val(txtBuffRate) + val(txtBuffIncrement)));
    txtCowRate->setText(plain(val(txtCowRate) + val(txtCowIncrement)));
    txtFat->setFocus();
}

// Returns true for a key that is dealt with or refused here, and false for one that may go on to
// the focused control.
bool frmOverRateAsFat::Form_KeyDown(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F2) {
        StartCalculator();
        return true;
    }
    auto* box = qobject_cast<QLineEdit*>(focusWidget());
    if (!box || !boxes().contains(box))
        return false;
    if (box == txtFat) {
        // Arrows step the fat; then any key shows the member's rates of the fat the box holds.
        const double fat = val(txtFat);
        // Up lowers the fat and Down raises it. The limit is tested before the step, so 1 can
        // still become 0.9 and 30 can become 30.1; the lookup below then skips both, as they lie
        // outside 1 to 30.
        if (e->key() == Qt::Key_Up && fat >= 1)
            txtFat->setText(plain(fat - 0.1));
        else if (e->key() == Qt::Key_Down && fat <= 30)
            txtFat->setText(plain(fat + 0.1));
        // A digit being typed is not in the box yet, so this finds the rates for the text before
        // it. leaving() repeats the lookup with the finished text.
        const double now = val(txtFat);
        try {
            if (now >= 1 && now <= 30)
                if (const auto r = rates::findOverRate(runtime().gConnection, memberNo(txtMemNo), now)) {
                    txtCowRate->setText(numbers::format(r->cowRate, 2));
                    txtBuffRate->setText(numbers::format(r->buffRate, 2));
                }
        } catch (const DbError&) {
            // A lookup while typing is only a help; the box keeps its text.
        }
        if (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down)
            return true;
    }
    // Only digits, the point, Backspace and Enter reach the boxes.
    const QString t = e->text();
    // Keys without text, and those whose text is a control character, pass. A minus sign is
    // swallowed, so a negative number cannot be typed.
    if (!t.isEmpty() && t.at(0).isPrint() && !t.at(0).isDigit() && t.at(0) != QLatin1Char('.'))
        return true;
    return false;
}

void frmOverRateAsFat::leaving(QWidget* w)
{
    Database& db = runtime().gConnection;
    if (w == txtMemNo) {
        if (txtMemNo->text().trimmed().isEmpty()) {
            txtMemNo->setFocus();
            return;
        }
        // Number 0 is looked up too, but a miss on it gives no message, as 0 is the box's resting
        // value.
        const auto m = members::findMember(db, members::By::Number(memberNo(txtMemNo)), members::Company::Any(),
                                           members::Order::RowId);
        if (m) {
            // val is tested, not memberNo: "7.9" gives memberNo 0 but val 7.9, so it is still
            // reported as unknown.
            lblName->setText(m->name);
        } else if (val(txtMemNo) != 0) {
            MessageService::inform(QStringLiteral("yaa maombar naMbarcao roka^D- ]plabQa naahI"), this);
            txtMemNo->setText(QStringLiteral("0"));
            txtMemNo->setFocus();
        }
        // Comes after the check, so that a refused number has already become 0 and the grid does
        // not stay on the previous member.
        refreshGrid();
    } else if (w == txtFat) {
        // If nothing is stored for this fat the rate boxes are left alone, which keeps the values
        // stepped by cmdGo_Click.
        if (numbers::isNumeric(txtFat->text()))
            if (const auto r = rates::findOverRate(db, memberNo(txtMemNo), val(txtFat))) {
                txtCowRate->setText(plain(r->cowRate));
                txtBuffRate->setText(plain(r->buffRate));
            }
    } else if (w == txtCowRate) {
        // Rewrites the text as the number that was read from it, so the box shows what will be
        // saved.
        txtCowRate->setText(plain(val(txtCowRate)));
    } else if (w == txtBuffRate) {
        txtBuffRate->setText(plain(val(txtBuffRate)));
        // Nothing in this class disables the button again, so it stays usable for the whole run of
        // fats.
        cmdGo->setEnabled(true);
    } else if (w == txtBuffIncrement) {
        // The increments come after the button in the tab order; this leads back to it, so saving
        // can follow at once.
        if (cmdGo->isEnabled())
            cmdGo->setFocus();
    }
}

void frmOverRateAsFat::focusMoved(QWidget* w, FocusMove move)
{
    if (!m_ready)
        return;
    // A box is left for another control of the screen, not for nowhere.
    if (move == FocusMove::Left) {
        // focusWidget() is null when another application takes the focus. Checking the box then
        // would raise messages and pull the focus about while the user is elsewhere.
        if (QApplication::focusWidget())
            leaving(w);
    } else if (qobject_cast<QLineEdit*>(w)) {
        SelectAllText(w);
    }
}

} // namespace kovrel
