#include "collection/screens/frmMemberwiseDataEntry.h"

#include "collection/Words.h"
#include "core/Clock.h"
#include "core/DateText.h"
#include "core/Numbers.h"
#include "core/YearNotice.h"
#include "core/screens/RunTimeState.h"
#include "members/MemberLookup.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageService.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSqlRecord>
#include <QTimer>

namespace kovrel {

using namespace collection;
namespace n = numbers;

namespace {

const QString kShiftPrompt = QStringLiteral("  1 \u00B9 sakaL    2 \u00B9 saMQyaakaL");
const QString kAnimalPrompt = QStringLiteral("  1 \u00B9 gaaya    2 \u00B9 mhOsa");
const QString kSnfMode = QStringLiteral("YESSNF");
const long kCellColour = 65535;
const long kWhite = 16777215;

using ui::box;
using ui::place;

QLabel* label(QWidget* parent, const QString& text, bool marathi = true)
{
    return ui::label(parent, text, marathi, 11);
}

QDate dateOf(const MaskedEdit* box)
{
    const QString text = box->legacyText();
    if (box->isBlank() || text.mid(3, 2).toInt() > 12)
        return {};
    return dates::parseDateText(text);
}

QString numberText(const QVariant& v)
{
    const QString t = v.toString().trimmed();
    return t.isEmpty() ? QStringLiteral("0") : t;
}

} // namespace

frmMemberwiseDataEntry::frmMemberwiseDataEntry(PeriodGrid grid, QWidget* parent) : Form(parent), m_grid(grid)
{
    setObjectName(grid == PeriodGrid::Card ? QStringLiteral("frmCardEntry") : QStringLiteral("frmMemberwiseDataEntry"));
    setWindowTitle(grid == PeriodGrid::Card ? QStringLiteral("Form1") : QStringLiteral("Quillon Systems"));
    setFixedSize(twips(10800), twips(8985));

    place(label(this, QStringLiteral("kalaavaQaI")), 120, 60, 2800);
    place(label(this, QStringLiteral("vaoL")), 3000, 60, 1400);
    place(label(this, QStringLiteral("maombar naM va naaMva")), 4500, 60, 3800);
    place(label(this, QStringLiteral("dUQa")), 8400, 60, 1200);
    maskDate = new MaskedEdit(this);
    MaskEdBox1 = new MaskedEdit(this);
    for (MaskedEdit* m : {maskDate, MaskEdBox1})
        useLatinFont(m, 12);
    txtTime = box(this, 12, true);
    txtTime->setReadOnly(true);
    txtMemberNo = box(this, 10);
    ComboMemberName = new QComboBox(this);
    ComboMemberName->setEditable(true);
    ComboMemberName->setInsertPolicy(QComboBox::NoInsert);
    ComboMemberName->setCompleter(nullptr);
    useMarathiFont(ComboMemberName, 12);
    txtAnimal = box(this, 10, true);
    txtAnimal->setReadOnly(true);
    Command1 = ui::button(this, QStringLiteral("OK"), false);
    place(maskDate, 120, 400, 1480);
    place(MaskEdBox1, 1640, 400, 1480);
    place(txtTime, 3160, 400, 1300);
    place(txtMemberNo, 4500, 400, 900);
    place(ComboMemberName, 5440, 400, 2900);
    place(txtAnimal, 8400, 400, 1200);
    place(Command1, 9700, 400, 900, 360);

    lblCity = label(this, QString());
    place(lblCity, 120, 850, 4000);
    lblMobileNo = label(this, QString(), false);
    place(lblMobileNo, 4500, 850, 3000);

    MSFlexGrid1 = new FlexGrid(this);
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    useLatinFont(MSFlexGrid1, 11);
    place(MSFlexGrid1, 120, 1300, 6800, 7000);

    // The member's fixed values, cow and buffalo side by side.
    place(label(this, QStringLiteral("gaaya")), 8300, 1300, 1000);
    place(label(this, QStringLiteral("mhOsa")), 9400, 1300, 1000);
    place(label(this, QStringLiteral("Fix Fat"), false), 7100, 1700, 1100);
    place(label(this, QStringLiteral("Fix CLR"), false), 7100, 2100, 1100);
    place(label(this, QStringLiteral("Fix SNF"), false), 7100, 2500, 1100);
    lblCowFixFat = label(this, QString(), false);
    lblBuffFixFat = label(this, QString(), false);
    lblCowFixCLR = label(this, QString(), false);
    lblBuffFixCLR = label(this, QString(), false);
    lblCowFixSNF = label(this, QString(), false);
    lblBuffFixSNF = label(this, QString(), false);
    place(lblCowFixFat, 8300, 1700, 1000);
    place(lblBuffFixFat, 9400, 1700, 1000);
    place(lblCowFixCLR, 8300, 2100, 1000);
    place(lblBuffFixCLR, 9400, 2100, 1000);
    place(lblCowFixSNF, 8300, 2500, 1000);
    place(lblBuffFixSNF, 9400, 2500, 1000);
    lblRate = label(this, QString(), false);
    place(lblRate, 8300, 3000, 1500);
    Command2 = ui::button(this, QStringLiteral("saovh"));
    place(Command2, 8300, 3500, 1200, 400);
    lblFooter = label(this, QString());
    place(lblFooter, 120, 8450, 10500);

    QWidget* order[] = {maskDate,  MaskEdBox1, txtTime,     txtMemberNo, ComboMemberName,
                        txtAnimal, Command1,   MSFlexGrid1, Command2};
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
    for (QWidget* w :
         {static_cast<QWidget*>(maskDate), static_cast<QWidget*>(MaskEdBox1), static_cast<QWidget*>(txtTime),
          static_cast<QWidget*>(txtMemberNo), static_cast<QWidget*>(ComboMemberName), static_cast<QWidget*>(txtAnimal)})
        setFocusColours(w, vbColour(kWhite), vbColour(12632319));
    for (QWidget* w : {Command1, Command2})
        setFocusColours(w, vbColour(12632256), vbColour(12632319));

    on(Command1, &QPushButton::clicked, &frmMemberwiseDataEntry::BuildPeriodRows);
    on(Command2, &QPushButton::clicked, &frmMemberwiseDataEntry::SavePeriodPourings);
    on(MSFlexGrid1, &QTableWidget::currentCellChanged, [this](int row, int column, int oldRow, int oldColumn) {
        if (oldRow >= 1 && oldColumn >= 0)
            MSFlexGrid1_LeaveCell(oldRow, oldColumn);
        if (row >= 1 && column >= 0)
            MSFlexGrid1_EnterCell(row, column);
    });

    guarded([this] {
        LoadMemberNames();
        MSFlexGrid1->setShape(2, periodColumns(m_grid), 1, 0);
        SetGridCaptions();
    });
    m_loading = false;
    maskDate->setFocus();
}

void frmMemberwiseDataEntry::LoadMemberNames()
{
    // The open company's members only, as the look-ups take them.
    for (const QSqlRecord& r : runtime().gConnection.records(
             QStringLiteral("SELECT MemberName FROM MembersMaster WHERE CompanyId = ? ORDER BY MemberName"),
             {runtime().gCompanyId}))
        ComboMemberName->addItem(r.value(0).toString());
}

void frmMemberwiseDataEntry::SetGridCaptions()
{
    QStringList heads{QStringLiteral("idnaaMk"), QStringLiteral("ilaTsa-"), QStringLiteral("f^T")};
    if (m_grid == PeriodGrid::Memberwise)
        heads.append(QStringLiteral("iDga`I"));
    heads.append(QStringLiteral("esaenaef"));
    // The heads are Marathi; the dates and figures below them keep the grid's Latin font.
    QLabel probe;
    useMarathiFont(&probe, 11);
    QFont marathi = probe.font();
    marathi.setBold(true);
    for (int c = 0; c < heads.size(); ++c) {
        MSFlexGrid1->setTextMatrix(0, c, heads[c]);
        if (QTableWidgetItem* head = MSFlexGrid1->item(0, c))
            head->setFont(marathi);
        MSFlexGrid1->setColumnWidth(c, twips(c == 0 ? 1500 : 1000));
    }
}

bool frmMemberwiseDataEntry::eventFilter(QObject* watched, QEvent* event)
{
    auto* w = qobject_cast<QWidget*>(watched);
    if (m_loading || !w || w->window() != this)
        return Form::eventFilter(watched, event);
    if (w->parentWidget() == ComboMemberName)
        w = ComboMemberName;
    if (event->type() == QEvent::KeyPress && w != MSFlexGrid1 && keyPress(w, static_cast<QKeyEvent*>(event)))
        return true;
    return Form::eventFilter(watched, event);
}

void frmMemberwiseDataEntry::focusMoved(QWidget* control, FocusMove move)
{
    // The member name's edit field does no work of its own.
    if (m_loading || control->parentWidget() == ComboMemberName)
        return;
    if (move == FocusMove::Left)
        focusLeft([&] { leave(control); });
    // The boxes the focus passes on its way elsewhere do no work; the one the screen opens on does.
    else if (focusEntered(control))
        enter(control);
}

void frmMemberwiseDataEntry::enter(QWidget* w)
{
    if (w == maskDate || w == MaskEdBox1) {
        auto* m = static_cast<MaskedEdit*>(w);
        if (dateOf(m).isValid())
            QTimer::singleShot(0, m, [m] { m->selectAll(); });
    } else if (w == txtTime) {
        lblFooter->setText(kShiftPrompt);
    } else if (w == txtMemberNo) {
        QTimer::singleShot(0, txtMemberNo, [this] { txtMemberNo->selectAll(); });
    } else if (w == ComboMemberName) {
        ComboMemberName_GotFocus();
    } else if (w == txtAnimal) {
        txtAnimal_GotFocus();
    } else if (w == MSFlexGrid1) {
        if (MSFlexGrid1->row() >= 1)
            MSFlexGrid1_EnterCell(MSFlexGrid1->row(), MSFlexGrid1->col());
    }
}

void frmMemberwiseDataEntry::leave(QWidget* w)
{
    if (w == maskDate || w == MaskEdBox1) {
        auto* m = static_cast<MaskedEdit*>(w);
        if (!dateOf(m).isValid())
            m->setLegacyText(dates::dateText(Clock::today()));
    } else if (w == txtMemberNo) {
        txtMemberNo_LostFocus();
    } else if (w == ComboMemberName) {
        ComboMemberName_LostFocus();
    } else if (w == txtAnimal) {
        txtAnimal_LostFocus();
    }
}

bool frmMemberwiseDataEntry::keyPress(QWidget* w, QKeyEvent* e)
{
    const QString t = e->text();
    const int k = e->key();
    const bool passes = k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Tab || k == Qt::Key_Backtab ||
                        k == Qt::Key_Escape;
    if (w == txtTime || w == txtAnimal) {
        if (w == txtAnimal && mSkipLeave) {
            mSkipLeave = false;
            return true;
        }
        if (t == QLatin1String("1") || t == QLatin1String("2")) {
            const bool first = t == QLatin1String("1");
            static_cast<QLineEdit*>(w)->setText(w == txtTime ? (first ? Morning : Evening) : (first ? Cow : Buffalo));
            return true;
        }
        return !passes;
    }
    if (w == txtMemberNo)
        return !(passes || k == Qt::Key_Backspace || (t.size() == 1 && t.at(0).isDigit()));
    return false;
}

void frmMemberwiseDataEntry::txtMemberNo_LostFocus()
{
    if (mFocusBounce) {
        mFocusBounce = false;
        return;
    }
    if (mSkipLeave) {
        mSkipLeave = false;
        return;
    }
    const qint64 no = n::wholeNumber(txtMemberNo->text());
    if (n::val(txtMemberNo->text()) == 0) {
        txtMemberNo->clear();
        return;
    }
    if (!n::isNumeric(txtMemberNo->text()))
        return;
    const auto m = members::findMemberRecord(runtime().gConnection, members::By::Number(no),
                                             members::Company::Open(runtime().gCompanyId), members::Order::RowId);
    if (!m) {
        if (txtMemberNo->isEnabled())
            txtMemberNo->clear();
        return;
    }
    setComboText(ComboMemberName, m->value(QStringLiteral("MemberName")).toString());
    loadMember(*m, false);
}

void frmMemberwiseDataEntry::ComboMemberName_GotFocus()
{
    if (!txtMemberNo->text().isEmpty())
        return;
    const QString typed = ComboMemberName->currentText();
    ComboMemberName->clear();
    LoadMemberNames();
    setComboText(ComboMemberName, typed);
    QTimer::singleShot(0, ComboMemberName, [this] {
        if (ComboMemberName->hasFocus())
            ComboMemberName->showPopup();
    });
}

void frmMemberwiseDataEntry::ComboMemberName_LostFocus()
{
    if (mSkipLeave) {
        mSkipLeave = false;
        return;
    }
    const QString name = ComboMemberName->currentText().trimmed();
    if (name.isEmpty()) {
        if (ComboMemberName->isEnabled()) {
            MessageService::inform(NoMemberNameMessage, this);
            focusTo(ComboMemberName);
        }
        return;
    }
    if (txtMemberNo->text().trimmed().isEmpty() && ComboMemberName->isEnabled())
        mFocusBounce = true;
    const auto m = members::findMemberRecord(runtime().gConnection, members::By::TrimmedName(name),
                                             members::Company::Open(runtime().gCompanyId), members::Order::RowId);
    if (!m) {
        mFocusBounce = false;
        ComboMemberName->clear();
        LoadMemberNames();
        setComboText(ComboMemberName, name);
        return;
    }
    mFocusBounce = false;
    txtMemberNo->setText(m->value(QStringLiteral("MemberNo")).toString());
    loadMember(*m, true);
}

void frmMemberwiseDataEntry::loadMember(const QSqlRecord& m, bool byName)
{
    const QString animal = m.value(QStringLiteral("Animal")).toString();
    if (animal.trimmed() == BothAnimals) {
        txtAnimal->setEnabled(true);
        if (byName)
            focusTo(txtAnimal);
    } else {
        txtAnimal->setText(animal);
        txtAnimal->setEnabled(false);
    }
    // Every label is written for the member shown; none keeps an earlier member's value.
    lblMobileNo->setText(m.value(QStringLiteral("Address")).toString());
    lblCowFixFat->setText(numberText(m.value(QStringLiteral("FixFatCow"))));
    lblCowFixSNF->setText(numberText(m.value(QStringLiteral("FixSnfCow"))));
    lblBuffFixFat->setText(numberText(m.value(QStringLiteral("FixFatBuff"))));
    lblBuffFixSNF->setText(numberText(m.value(QStringLiteral("FixSnfBuff"))));
    lblCowFixCLR->clear();
    lblBuffFixCLR->clear();
    lblCity->setText(m.value(QStringLiteral("City")).toString());
}

void frmMemberwiseDataEntry::txtAnimal_GotFocus()
{
    if (mFocusBounce || ComboMemberName->currentText().isEmpty())
        return;
    if (n::val(txtMemberNo->text()) != 0) {
        lblFooter->setText(kAnimalPrompt);
    } else {
        mSkipLeave = true;
        if (txtMemberNo->isEnabled())
            focusTo(txtMemberNo);
    }
}

void frmMemberwiseDataEntry::txtAnimal_LostFocus()
{
    if (mFocusBounce) {
        mFocusBounce = false;
        return;
    }
    if (ComboMemberName->currentText().isEmpty())
        return;
    lblFooter->clear();
    if (txtAnimal->text().trimmed().isEmpty() && txtAnimal->isEnabled())
        focusTo(txtAnimal);
}

void frmMemberwiseDataEntry::BuildPeriodRows()
{
    const FixedLabels labels{lblCowFixFat->text(),  lblCowFixSNF->text(),  lblCowFixCLR->text(),
                             lblBuffFixFat->text(), lblBuffFixSNF->text(), lblBuffFixCLR->text()};
    const auto built = collection::BuildPeriodRows(m_grid, txtTime->text(), txtAnimal->text(), dateOf(maskDate),
                                                   dateOf(MaskEdBox1), labels);
    if (!built)
        return;
    lblCowFixCLR->setText(built->cowClr);
    lblBuffFixCLR->setText(built->buffClr);
    m_builtFirst = dateOf(maskDate);
    m_builtLast = dateOf(MaskEdBox1);
    {
        const QSignalBlocker quiet(MSFlexGrid1);
        MSFlexGrid1->setShape(int(built->rows.size()) + 1, periodColumns(m_grid), 1, 0);
        for (int r = 0; r < built->rows.size(); ++r)
            for (int c = 0; c < built->rows[r].size(); ++c)
                MSFlexGrid1->setTextMatrix(r + 1, c, built->rows[r][c]);
        SetGridCaptions();
        MSFlexGrid1->setCell(1, 1);
    }
    if (MSFlexGrid1->isEnabled())
        MSFlexGrid1->setFocus();
    MSFlexGrid1_EnterCell(1, 1);
}

QStringList frmMemberwiseDataEntry::gridRow(int row) const
{
    QStringList cells;
    for (int c = 0; c < MSFlexGrid1->columnCount(); ++c)
        cells.append(MSFlexGrid1->textMatrix(row, c));
    return cells;
}

double frmMemberwiseDataEntry::fixSnf(bool cow) const
{
    return n::val((cow ? lblCowFixSNF : lblBuffFixSNF)->text());
}

void frmMemberwiseDataEntry::MSFlexGrid1_EnterCell(int row, int column)
{
    mFirstKey = true;
    if (auto* item = MSFlexGrid1->item(row, column))
        item->setBackground(vbColour(kCellColour));
}

void frmMemberwiseDataEntry::MSFlexGrid1_LeaveCell(int row, int column)
{
    if (row >= MSFlexGrid1->rowCount())
        return;
    QStringList cells = gridRow(row);
    tidyPeriodRow(m_grid, cells, column, txtAnimal->text(), fixSnf(true), fixSnf(false));
    for (int c = 1; c < cells.size(); ++c)
        MSFlexGrid1->setTextMatrix(row, c, cells[c]);
    if (auto* item = MSFlexGrid1->item(row, column))
        item->setBackground(vbColour(kWhite));
}

bool frmMemberwiseDataEntry::gridKey(QKeyEvent* e)
{
    const int row = MSFlexGrid1->row();
    const int column = MSFlexGrid1->col();
    if (row < 1 || column < 0)
        return false;
    const int k = e->key();
    const auto mods = e->modifiers() & ~Qt::KeypadModifier;
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        const auto last = periodLastColumn(m_grid, runtime().gSnfMode.trimmed() == kSnfMode, txtAnimal->text(),
                                           fixSnf(true), fixSnf(false));
        if (last) {
            const GridCell to = periodEnterMove({row, column}, MSFlexGrid1->rowCount() - 1, *last);
            MSFlexGrid1->setCell(to.row, to.column);
        }
        return true;
    }
    // The dates are the rows the save takes: they take no typing, paste, cut or Delete.
    const bool dateColumn = column == 0;
    QClipboard* clip = QGuiApplication::clipboard();
    if (mods == Qt::ControlModifier && (k == Qt::Key_C || k == Qt::Key_X || k == Qt::Key_V)) {
        if (k == Qt::Key_V) {
            if (!dateColumn)
                MSFlexGrid1->setTextMatrix(row, column, clip->text());
        } else {
            clip->clear();
            clip->setText(MSFlexGrid1->textMatrix(row, column));
            if (k == Qt::Key_X && !dateColumn)
                MSFlexGrid1->setTextMatrix(row, column, QString());
        }
        return true;
    }
    if (k == Qt::Key_Delete) {
        if (!dateColumn)
            MSFlexGrid1->setTextMatrix(row, column, QString());
        return true;
    }
    if (k == Qt::Key_Backspace) {
        const QString text = MSFlexGrid1->textMatrix(row, column);
        if (!dateColumn && !text.trimmed().isEmpty())
            MSFlexGrid1->setTextMatrix(row, column, text.left(text.size() - 1));
        return true;
    }
    const QString t = e->text();
    if (t.size() == 1 && t.at(0).unicode() >= 32 && !(mods & (Qt::ControlModifier | Qt::AltModifier))) {
        if (!dateColumn) {
            MSFlexGrid1->setTextMatrix(row, column,
                                       typeIntoCell(MSFlexGrid1->textMatrix(row, column), mFirstKey, t.at(0)));
            mFirstKey = false;
        }
        return true;
    }
    return false;
}

bool frmMemberwiseDataEntry::Form_KeyDown(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        reject();
        return true;
    }
    if (focusWidget() == MSFlexGrid1)
        return gridKey(e);
    return false;
}

void frmMemberwiseDataEntry::SavePeriodPourings()
{
    // The cell in hand is tidied as leaving it would.
    if (MSFlexGrid1->row() >= 1)
        MSFlexGrid1_LeaveCell(MSFlexGrid1->row(), MSFlexGrid1->col());
    RunTimeState& rt = runtime();
    PeriodSaveInput in;
    in.grid = m_grid;
    in.shift = txtTime->text();
    in.first = dateOf(maskDate);
    in.last = dateOf(MaskEdBox1);
    in.builtFirst = m_builtFirst;
    in.builtLast = m_builtLast;
    in.memberNo = txtMemberNo->text();
    in.memberName = ComboMemberName->currentText();
    in.animal = txtAnimal->text();
    in.centre = lblCity->text();
    for (int r = 1; r < MSFlexGrid1->rowCount(); ++r)
        in.rows.append(gridRow(r));
    const PeriodSaveResult result = collection::SavePeriodPourings(rt.gConnection, rt.gCompanyId, in);
    if (result.refusal == PeriodRefusal::Silent)
        return;
    if (result.refusal != PeriodRefusal::None) {
        if (result.refusal == PeriodRefusal::OutsideYear)
            MessageService::inform(outOfYearMessage(rt.gAccountingYear), this);
        else if (result.refusal == PeriodRefusal::NoCompany || result.refusal == PeriodRefusal::NoCentre ||
                 result.refusal == PeriodRefusal::PeriodChanged)
            MessageService::plain(result.message, QString(), this);
        else
            MessageService::inform(result.message, this);
        QWidget* box = nullptr;
        switch (result.focus) {
        case PeriodBox::MemberName:
            box = ComboMemberName;
            break;
        case PeriodBox::Animal:
            box = txtAnimal->isEnabled() ? static_cast<QWidget*>(txtAnimal) : ComboMemberName;
            break;
        case PeriodBox::FirstDate:
            box = maskDate;
            break;
        case PeriodBox::None:
            break;
        }
        if (box)
            focusTo(box);
        return;
    }
    lblRate->setText(result.lastRate);
    for (const QString& m : result.rateMessages)
        MessageService::plain(m, QString(), this);
    if (!result.paidMessage.isEmpty())
        MessageService::plain(result.paidMessage, QString(), this);
    if (!result.boundsMessage.isEmpty())
        MessageService::plain(result.boundsMessage, QString(), this);
    MessageService::plain(PeriodDoneMessage, QString(), this);
}

frmCardEntry::frmCardEntry(QWidget* parent) : frmMemberwiseDataEntry(PeriodGrid::Card, parent)
{
    setMinimumSize(size());
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    vkFrame1 = new QFrame(this);
    vkFrame1->setFrameShape(QFrame::Box);
    vkFrame1->setGeometry(rect().adjusted(2, 2, -2, -2));
    vkFrame1->lower();
}

} // namespace kovrel
