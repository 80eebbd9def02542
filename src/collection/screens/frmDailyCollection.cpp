#include "collection/screens/frmDailyCollection.h"

#include "collection/PouringStore.h"
#include "collection/Words.h"
#include "collection/screens/PouringEntry.h"
#include "core/DateText.h"
#include "core/Numbers.h"
#include "core/screens/RunTimeState.h"
#include "members/MemberLookup.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageService.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace kovrel {

using namespace collection;
using daily::Field;
using daily::Use;
namespace n = numbers;

namespace {

const QString kTitle = QStringLiteral("  raojacao saBaasadanausaar duQa saMklana");
const QString kNew = QStringLiteral("&navaIna");
const QString kModify = QStringLiteral("ba&dla");
const QString kDelete = QStringLiteral("&KaoDNao...");
const QString kSave = QStringLiteral("&saovh");
const QString kConfirmDelete = QStringLiteral("&KaoDa");
const QString kDuplicate = QStringLiteral("Duplicate record not allowed");
const QString kNoPouring = QStringLiteral("saMklana naM tpasaa.");
constexpr qreal kFontSize = 14.25;
constexpr long kTeal = 0x808000;        // blue-green-red
constexpr long kLightYellow = 0x80FFFF; // blue-green-red

QLabel* caption(const QString& text)
{
    auto* l = new QLabel(text);
    useMarathiFont(l, kFontSize);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, vbColour(kLightYellow));
    l->setPalette(p);
    return l;
}

QLineEdit* numberBox(int maxLength)
{
    auto* e = new QLineEdit;
    e->setMaxLength(maxLength);
    useLatinFont(e, 12);
    return e;
}

QPushButton* button(const QString& text)
{
    auto* b = new QPushButton(text);
    useMarathiFont(b, kFontSize);
    b->setAutoDefault(false);
    return b;
}

} // namespace

frmDailyCollection::frmDailyCollection(QWidget* parent) : TutorForm(parent)
{
    setObjectName(QStringLiteral("frmDailyCollection"));
    setCaption(kTitle);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    setBackColour(this, vbColour(kTeal));

    lblTitle = new QLabel(kTitle);
    useMarathiFont(lblTitle, kFontSize);
    setBackColour(lblTitle, vbColour(kLightYellow));
    {
        QPalette p = lblTitle->palette();
        p.setColor(QPalette::WindowText, Qt::black);
        lblTitle->setPalette(p);
    }

    txtMemberNo = numberBox(5);
    cmbMemberName = newCombo(true);
    cmbMemberName->lineEdit()->setMaxLength(50);
    useMarathiFont(cmbMemberName, kFontSize);
    MasKCollectionDate = new MaskedEdit;
    useLatinFont(MasKCollectionDate, 12);
    cmbCollectionTime = newCombo(true);
    useMarathiFont(cmbCollectionTime, kFontSize);
    cmbCollectionTime->addItems({Morning, Evening});
    txtCollectionNo = numberBox(5);
    txtAnimal = new QLineEdit;
    txtAnimal->setReadOnly(true);
    useMarathiFont(txtAnimal, kFontSize);
    txtLiters = numberBox(9);
    txtFat = numberBox(6);
    txtRate = numberBox(9);
    txtAmount = numberBox(13);

    cmdAdd = button(kNew);
    cmdModify = button(kModify);
    cmdDelete = button(kDelete);
    cmdCancel = button(QStringLiteral("&r_"));
    cmdExit = button(QStringLiteral("&baahor"));

    // The fields, two a row, each after its caption; the pourings grid lies over them when shown.
    auto* fieldsPanel = new QWidget;
    auto* grid = new QGridLayout(fieldsPanel);
    struct Row {
        const char* caption;
        QWidget* field;
    };
    const Row rows[] = {{"saBaasad naM", txtMemberNo},
                        {"naava", cmbMemberName},
                        {"idnaaMk", MasKCollectionDate},
                        {"vaoL", cmbCollectionTime},
                        {"saMklana k`M", txtCollectionNo},
                        {"dUQa p`kar", txtAnimal},
                        {"ilaTsa-", txtLiters},
                        {"f^T", txtFat},
                        {"dr p`tI ilaTr", txtRate},
                        {"ekUNa r@kma", txtAmount}};
    for (int i = 0; i < 10; ++i) {
        grid->addWidget(caption(QString::fromLatin1(rows[i].caption)), i / 2, (i % 2) * 2);
        grid->addWidget(rows[i].field, i / 2, (i % 2) * 2 + 1);
    }

    Frame1 = new QFrame;
    Frame1->setFrameShape(QFrame::Box);
    DataGrid1 = new BoundGrid(Frame1);
    useMarathiFont(DataGrid1->horizontalHeader(), 12);
    auto* frameLayout = new QVBoxLayout(Frame1);
    frameLayout->addWidget(DataGrid1);

    auto* area = new QWidget;
    auto* stack = new QStackedLayout(area);
    stack->setStackingMode(QStackedLayout::StackAll);
    stack->addWidget(fieldsPanel);
    stack->addWidget(Frame1);
    Frame1->setAutoFillBackground(true);
    Frame1->hide();

    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdAdd, cmdModify, cmdDelete, cmdCancel, cmdExit})
        buttons->addWidget(b);
    auto* main = new QVBoxLayout(this);
    main->addWidget(lblTitle);
    main->addWidget(area);
    main->addWidget(line);
    main->addLayout(buttons);
    main->setSizeConstraint(QLayout::SetFixedSize);

    const QList<QWidget*> order = {txtMemberNo,       cmbMemberName,   MasKCollectionDate,
                                   cmbCollectionTime, txtCollectionNo, txtAnimal,
                                   txtLiters,         txtFat,          txtRate,
                                   txtAmount,         cmdAdd,          cmdModify,
                                   cmdDelete,         cmdCancel,       cmdExit};
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);

    watchField(txtMemberNo, [this] { txtMemberNo_LostFocus(); });
    watchField(cmbMemberName, {});
    watchField(MasKCollectionDate, {});
    watchField(cmbCollectionTime, [this] { cmbCollectionTime_LostFocus(); });
    watchField(txtCollectionNo, [this] { txtCollectionNo_LostFocus(); });
    watchField(txtAnimal, [this] { txtAnimal_LostFocus(); });
    // The milk-type box keeps its colour with the focus.
    setFocusColours(txtAnimal, backColour(txtAnimal), backColour(txtAnimal));
    watchField(txtLiters, [this] { txtLiters_LostFocus(); });
    watchField(txtFat, [this] { txtFat_LostFocus(); });
    watchField(txtRate, [this] { txtRate_LostFocus(); });
    watchField(txtAmount, [this] { txtAmount_LostFocus(); });
    for (QPushButton* b : {cmdAdd, cmdModify, cmdDelete, cmdCancel, cmdExit})
        watchButton(b);
    setLeaveExempt({cmdCancel, cmdExit});

    on(cmdAdd, &QPushButton::clicked, &frmDailyCollection::cmdAdd_Click);
    on(cmdModify, &QPushButton::clicked, &frmDailyCollection::cmdModify_Click);
    on(cmdDelete, &QPushButton::clicked, &frmDailyCollection::cmdDelete_Click);
    on(cmdCancel, &QPushButton::clicked, &frmDailyCollection::cmdCancel_Click);
    on(cmdExit, &QPushButton::clicked, &frmDailyCollection::cmdExit_Click);
    on(DataGrid1, &QTableView::clicked, &frmDailyCollection::DataGrid1_Click);

    Form_Load();
}

void frmDailyCollection::Form_Load()
{
    SetIdleMode();
    ClearFigures();
}

MasterModes frmDailyCollection::modes() const
{
    return MasterModes({cmdAdd, cmdModify, cmdDelete, cmdCancel, cmdExit},
                       {kNew, kModify, kDelete, kSave, kConfirmDelete});
}

// The milk-type box is open in every mode, so it is none of these.
QList<QWidget*> frmDailyCollection::allFields() const
{
    return {txtMemberNo, cmbMemberName, MasKCollectionDate, cmbCollectionTime, txtCollectionNo, txtLiters,
            txtFat,      txtRate,       txtAmount};
}

QList<QWidget*> frmDailyCollection::keyFields() const
{
    return {txtMemberNo, cmbMemberName, MasKCollectionDate, cmbCollectionTime, txtCollectionNo};
}

void frmDailyCollection::SetIdleMode()
{
    modes().rest(allFields());
}

void frmDailyCollection::SetAddMode()
{
    modes().begin(MasterModes::Mode::Add);
}

void frmDailyCollection::EnableAllFields()
{
    for (QWidget* w : allFields())
        w->setEnabled(true);
    txtMemberNo->setFocus();
}

void frmDailyCollection::SetModifyMode()
{
    modes().begin(MasterModes::Mode::Modify, allFields());
    txtMemberNo->setFocus();
}

void frmDailyCollection::SetDeleteMode()
{
    modes().begin(MasterModes::Mode::Delete, keyFields());
    for (QWidget* w : {txtLiters, txtFat, txtRate, txtAmount})
        w->setEnabled(false);
    txtMemberNo->setFocus();
}

void frmDailyCollection::ClearFigures()
{
    for (QLineEdit* e : {txtCollectionNo, txtLiters, txtFat, txtRate, txtAmount})
        e->clear();
}

void frmDailyCollection::ClearMask()
{
    MasKCollectionDate->clearDate();
}

void frmDailyCollection::ClearAllFields()
{
    txtMemberNo->clear();
    setComboText(cmbMemberName, QString());
    ClearMask();
    setComboText(cmbCollectionTime, QString());
    for (QLineEdit* e : {txtCollectionNo, txtLiters, txtFat, txtRate, txtAmount})
        e->setText(QStringLiteral("0"));
}

QDate frmDailyCollection::date() const
{
    return dates::parseDateText(MasKCollectionDate->legacyText());
}

daily::Entry frmDailyCollection::entry() const
{
    return {txtMemberNo->text(),
            cmbMemberName->currentText(),
            MasKCollectionDate->legacyText(),
            cmbCollectionTime->currentText(),
            txtCollectionNo->text(),
            txtAnimal->text(),
            txtLiters->text(),
            txtFat->text(),
            txtRate->text(),
            txtAmount->text()};
}

QWidget* frmDailyCollection::boxOf(Field f) const
{
    switch (f) {
    case Field::MemberNo:
        return txtMemberNo;
    case Field::Date:
        return MasKCollectionDate;
    case Field::Shift:
        return cmbCollectionTime;
    case Field::Number:
        return txtCollectionNo;
    case Field::Animal:
        return txtAnimal;
    case Field::Liters:
        return txtLiters;
    case Field::Fat:
        return txtFat;
    case Field::Rate:
        return txtRate;
    case Field::Amount:
        return txtAmount;
    }
    return txtMemberNo;
}

QPushButton* frmDailyCollection::saveButton() const
{
    if (modes().in(MasterModes::Mode::Add))
        return cmdAdd;
    if (modes().in(MasterModes::Mode::Modify))
        return cmdModify;
    return nullptr;
}

bool frmDailyCollection::readyFor(Use use)
{
    if (runtime().gCompanyId == 0) {
        MessageService::plain(NoCompanyMessage, QString(), this);
        return false;
    }
    if (const auto bad = daily::firstBadField(entry(), use)) {
        focusBack(boxOf(*bad));
        return false;
    }
    return true;
}

void frmDailyCollection::backToIdle(QWidget* focus)
{
    ClearAllFields();
    SetIdleMode();
    focusBack(focus);
}

void frmDailyCollection::cmdAdd_Click()
{
    flushLeave();
    if (modes().atRest(MasterModes::Mode::Add)) {
        SetAddMode();
        EnableAllFields();
        return;
    }
    if (modes().in(MasterModes::Mode::Add))
        SavePouring();
}

void frmDailyCollection::cmdModify_Click()
{
    flushLeave();
    if (modes().atRest(MasterModes::Mode::Modify)) {
        SetModifyMode();
        return;
    }
    if (modes().in(MasterModes::Mode::Modify))
        ChangePouring();
}

void frmDailyCollection::cmdDelete_Click()
{
    flushLeave();
    if (modes().atRest(MasterModes::Mode::Delete)) {
        SetDeleteMode();
        return;
    }
    if (modes().in(MasterModes::Mode::Delete))
        RemovePouring();
}

void frmDailyCollection::cmdCancel_Click()
{
    dropLeave();
    Frame1->hide();
    backToIdle(cmdAdd);
}

void frmDailyCollection::cmdExit_Click()
{
    dropLeave();
    reject();
}

void frmDailyCollection::SavePouring()
{
    if (!readyFor(Use::Save))
        return;
    Database& db = runtime().gConnection;
    const int company = runtime().gCompanyId;
    PouringStore store(db, company);
    const SaveOutcome outcome = store.saveDaily(daily::pouringOf(entry(), company), readPouringSettings(db, company));
    if (outcome == SaveOutcome::Duplicate) {
        MessageService::plain(kDuplicate, QString(), this);
        return;
    }
    if (outcome != SaveOutcome::Saved) {
        sayAdmissionRefusal(outcome, runtime().gAccountingYear, this);
        return;
    }
    // The same member's pouring of the next day comes next.
    const QDate next = date().addDays(1);
    ClearFigures();
    MasKCollectionDate->setLegacyText(dates::dateText(next));
    txtCollectionNo->setText(QString::number(daily::nextNumber(db, company, next)));
    focusBack(txtLiters);
}

void frmDailyCollection::ChangePouring()
{
    if (!readyFor(Use::Change))
        return;
    Database& db = runtime().gConnection;
    const int company = runtime().gCompanyId;
    PouringStore store(db, company);
    switch (store.changeDaily(daily::pouringOf(entry(), company), readPouringSettings(db, company))) {
    case ChangeOutcome::Changed:
        break;
    case ChangeOutcome::NotFound:
        MessageService::inform(kNoPouring, this);
        break;
    case ChangeOutcome::Paid:
        MessageService::plain(daily::paidMessage(Use::Change), QString(), this);
        break;
    case ChangeOutcome::OutsideYear:
        sayAdmissionRefusal(SaveOutcome::OutsideYear, runtime().gAccountingYear, this);
        return;
    case ChangeOutcome::NotAMember:
        sayAdmissionRefusal(SaveOutcome::NotAMember, runtime().gAccountingYear, this);
        return;
    case ChangeOutcome::Incomplete:
        return;
    }
    backToIdle(cmdModify);
}

void frmDailyCollection::RemovePouring()
{
    if (!readyFor(Use::Remove))
        return;
    Database& db = runtime().gConnection;
    const int company = runtime().gCompanyId;
    const daily::Entry e = entry();
    const Pouring p = daily::pouringOf(e, company);
    PouringStore store(db, company);
    switch (store.deleteMembersPouring(p.date, p.shift, p.number, p.memberNo, readPouringSettings(db, company))) {
    case DeleteOutcome::Deleted:
        break;
    case DeleteOutcome::NotFound:
        MessageService::inform(kNoPouring, this);
        break;
    case DeleteOutcome::Paid:
        MessageService::plain(daily::paidMessage(Use::Remove), QString(), this);
        break;
    }
    backToIdle(cmdDelete);
}

void frmDailyCollection::LoadPouring()
{
    const auto no = n::code(txtMemberNo->text());
    const std::optional<Pouring> p = daily::findPouring(runtime().gConnection, runtime().gCompanyId, date(),
                                                        int(n::val(txtCollectionNo->text())), no.value_or(0),
                                                        cmbCollectionTime->currentText());
    if (!p) {
        MessageService::inform(kNoPouring, this);
        backToIdle(cmdAdd);
        return;
    }
    txtMemberNo->setText(QString::number(p->memberNo));
    setComboText(cmbMemberName, p->memberName);
    MasKCollectionDate->setLegacyText(dates::dateText(p->date));
    setComboText(cmbCollectionTime, p->shift);
    txtAnimal->setText(p->animal);
    txtLiters->setText(n::plainText(p->liters));
    txtFat->setText(n::plainText(p->fat));
    txtRate->setText(n::plainText(p->rate));
    txtAmount->setText(n::plainText(p->amount));
    if (modes().in(MasterModes::Mode::Delete))
        focusBack(cmdDelete);
}

void frmDailyCollection::txtMemberNo_LostFocus()
{
    if (!n::isNumeric(txtMemberNo->text()))
        txtMemberNo->setText(QStringLiteral("0"));
    const auto no = n::code(txtMemberNo->text());
    if (!no)
        return;
    // The previous edition looks the number up in any company.
    const auto m = members::findMember(runtime().gConnection, members::By::Number(*no), members::Company::Any(),
                                       members::Order::RowId);
    if (!m)
        return;
    setComboText(cmbMemberName, m->name);
    txtAnimal->setText(m->animal.trimmed() == BothAnimals ? QString() : m->animal);
}

void frmDailyCollection::cmbCollectionTime_LostFocus()
{
    const QString shift = cmbCollectionTime->currentText();
    if (shift != Morning && shift != Evening) {
        setComboText(cmbCollectionTime, QString());
        focusBack(cmbCollectionTime);
        return;
    }
    if (modes().in(MasterModes::Mode::Add))
        txtCollectionNo->setText(
            QString::number(daily::nextNumber(runtime().gConnection, runtime().gCompanyId, date())));
}

void frmDailyCollection::txtCollectionNo_LostFocus()
{
    if (!n::isNumeric(txtCollectionNo->text()))
        txtCollectionNo->setText(QStringLiteral("0"));
    if (modes().in(MasterModes::Mode::Modify) || modes().in(MasterModes::Mode::Delete))
        LoadPouring();
}

void frmDailyCollection::txtAnimal_LostFocus()
{
    // At rest the box is the only open field; the focus passing through it is no entry.
    if (modes().mode() != MasterModes::Mode::Idle && txtAnimal->text().trimmed().isEmpty())
        focusBack(txtAnimal);
}

void frmDailyCollection::txtLiters_LostFocus()
{
    if (txtAnimal->text().trimmed().isEmpty()) {
        focusBack(txtAnimal);
        return;
    }
    if (!n::isNumeric(txtLiters->text()) || n::val(txtLiters->text()) <= 0) {
        txtLiters->setText(QStringLiteral("0"));
        focusBack(txtLiters);
    }
}

void frmDailyCollection::txtFat_LostFocus()
{
    const daily::FatPricing p = daily::priceFat(runtime().gConnection, date(), txtAnimal->text(), txtLiters->text(),
                                                txtFat->text(), txtRate->text(), txtAmount->text());
    txtLiters->setText(p.liters);
    txtFat->setText(p.fat);
    txtRate->setText(p.rate);
    txtAmount->setText(p.amount);
    using O = daily::FatPricing::Outcome;
    switch (p.outcome) {
    case O::BadLitres:
        focusBack(txtLiters);
        return;
    case O::BadFat:
    case O::NoChart:
        focusBack(txtFat);
        return;
    case O::FatTooHigh:
        focusBack(cmdAdd->isEnabled() ? static_cast<QWidget*>(cmdAdd) : txtFat);
        return;
    case O::Priced:
        if (cmdAdd->isEnabled())
            focusBack(cmdAdd);
        return;
    }
}

void frmDailyCollection::txtRate_LostFocus()
{
    const daily::RatedAmount a = daily::amountOf(txtLiters->text(), txtRate->text());
    txtRate->setText(a.rate);
    txtAmount->setText(a.amount);
    if (QPushButton* b = saveButton())
        focusBack(b);
}

void frmDailyCollection::txtAmount_LostFocus()
{
    if (!n::isNumeric(txtAmount->text()))
        txtAmount->setText(QStringLiteral("0"));
}

void frmDailyCollection::FillPouringsGrid()
{
    Database& db = runtime().gConnection;
    PouringStore(db, runtime().gCompanyId).deleteScratchPourings();
    DataGrid1->setQuery(db, daily::pouringsGridQuery(),
                        {runtime().gCompanyId, n::code(txtMemberNo->text()).value_or(0)});
}

void frmDailyCollection::SetGridColumns()
{
    DataGrid1->setHeadings({QStringLiteral("idnaaMk"), QStringLiteral("vaoL"), QStringLiteral("saMklana k`M"),
                            QStringLiteral("dUQa p`kar"), QStringLiteral("ilaTsa-"), QStringLiteral("f^T"),
                            QStringLiteral("dr"), QStringLiteral("r@kma")});
    DataGrid1->setHeadingFonts(QList<bool>(8, true));
    const int widths[] = {1000, 1000, 800, 1000, 1000, 1000, 800, 800};
    for (int c = 0; c < 8; ++c) {
        DataGrid1->setColumnWidthTwips(c, widths[c]);
        const bool words = c == 1 || c == 3;
        DataGrid1->setColumnMarathi(c, words);
        DataGrid1->setColumnAlignment(c, (words ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    }
    DataGrid1->setColumnFormatter(0,
                                  [](const QVariant& v) { return dates::dateText(dates::fromIsoDate(v.toString())); });
    // The date is what a pick is made by: it is never cut short.
    const int dateWidth = DataGrid1->columnWidth(0);
    DataGrid1->resizeColumnToContents(0);
    if (DataGrid1->columnWidth(0) < dateWidth)
        DataGrid1->setColumnWidth(0, dateWidth);
}

void frmDailyCollection::DataGrid1_Click(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const int row = index.row();
    MasKCollectionDate->setLegacyText(dates::dateText(dates::fromIsoDate(DataGrid1->value(row, 0).toString())));
    setComboText(cmbCollectionTime, DataGrid1->value(row, 1).toString());
    txtCollectionNo->setText(QString::number(DataGrid1->value(row, 2).toLongLong()));
    Frame1->hide();
    if (txtCollectionNo->isEnabled())
        focusBack(txtCollectionNo);
}

bool frmDailyCollection::Form_KeyDown(QKeyEvent* e)
{
    QWidget* focus = QApplication::focusWidget();
    if (e->key() == Qt::Key_F5 && e->modifiers() == Qt::NoModifier && focus == txtMemberNo) {
        if (modes().in(MasterModes::Mode::Add))
            return true;
        if (Frame1->isVisible()) {
            Frame1->hide();
        } else {
            FillPouringsGrid();
            SetGridColumns();
            Frame1->show();
            Frame1->raise();
        }
        return true;
    }
    if (focus == txtAnimal && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (e->key() == Qt::Key_1) {
            txtAnimal->setText(Cow);
            return true;
        }
        if (e->key() == Qt::Key_2) {
            txtAnimal->setText(Buffalo);
            return true;
        }
    }
    return TutorForm::Form_KeyDown(e);
}

} // namespace kovrel
