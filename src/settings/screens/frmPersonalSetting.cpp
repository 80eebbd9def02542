#include "settings/screens/frmPersonalSetting.h"

#include "core/Numbers.h"
#include "core/screens/RunTimeState.h"
#include "core/screens/SharedRoutines.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageService.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace kovrel {

namespace {

using F = MemberSettingFields;

constexpr long kLeftColour = 12648384;

QLineEdit* box()
{
    auto* e = new QLineEdit;
    e->setMaxLength(8);
    useLatinFont(e);
    return e;
}

QComboBox* basisBox()
{
    auto* c = new QComboBox;
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems({depositbasis::PerBill, depositbasis::PerLitre});
    c->setCurrentIndex(-1);
    c->setEditText(QString());
    useMarathiFont(c);
    return c;
}

// "#####0.00": two decimals, no grouping; a text that is not a number stays as it is.
void showTwoDecimals(QLineEdit* e)
{
    if (numbers::isNumeric(e->text()))
        e->setText(numbers::format(numbers::val(e->text()), 2));
}

} // namespace

frmPersonalSetting::frmPersonalSetting(QWidget* parent) : Form(parent)
{
    setCaption(QStringLiteral("maoMbar saoTIMga"));
    Frame1 = new QGroupBox(QStringLiteral("maoMbar saoTIMga"));
    useMarathiFont(Frame1);
    txtMemberNo = box();
    ComboMemberName = new QComboBox;
    ComboMemberName->setEditable(true);
    ComboMemberName->setEnabled(false);
    useMarathiFont(ComboMemberName);
    txtCowTransport = box();
    txtCowVikasNidhiFatCondition = box();
    txtBuffTransport = box();
    txtBuffVikasNidhiFatCondition = box();
    txtCowThev = box();
    cmbCowThevPrakar = basisBox();
    txtBuffThev = box();
    cmbBuffThevPrakar = basisBox();
    txtUchal1Installment = box();
    txtUchal2Installment = box();
    txtUchal3Installment = box();
    txtUchal4Installment = box();
    txtEkunUchalInstallment = box();
    cmdGo = new QPushButton(QStringLiteral("&>"));
    vkCommand1 = new QPushButton(QStringLiteral("&baahor"));
    vkCommand2 = new QPushButton(QStringLiteral("hoca sava-Manaa laagaU kra"));
    for (QPushButton* b : {vkCommand1, vkCommand2})
        useMarathiFont(b);
    // "&>" is an arrow: in the display font the key ">" is a conjunct.
    useLatinFont(cmdGo);
    txtCowCommission = box();
    txtBuffCommission = box();
    txtUchal5Installment = box();
    txtUchal6Installment = box();
    txtUchal7Installment = box();
    for (QLineEdit* hidden :
         {txtCowCommission, txtBuffCommission, txtUchal5Installment, txtUchal6Installment, txtUchal7Installment}) {
        hidden->setParent(Frame1);
        hidden->hide();
    }

    auto* g = new QGridLayout(Frame1);
    int row = 0;
    g->addWidget(marathiCaption(QStringLiteral("maoMbar naM.")), row, 0);
    g->addWidget(txtMemberNo, row, 1);
    g->addWidget(marathiCaption(QStringLiteral("naava")), row, 2);
    g->addWidget(ComboMemberName, row++, 3, 1, 2);

    auto* cowTransportCaption = marathiCaption(QStringLiteral("gaaya vaahtUk $.\u00C0ila."));
    auto* cowIf = marathiCaption(QStringLiteral("jar ila.\u00C0 idvasa"));
    auto* cowThen = marathiCaption(QStringLiteral("va %yaapoxaa jaast Asaola tr laagaU"));
    g->addWidget(cowTransportCaption, row, 0);
    g->addWidget(txtCowTransport, row, 1);
    g->addWidget(cowIf, row, 2);
    g->addWidget(txtCowVikasNidhiFatCondition, row, 3);
    g->addWidget(cowThen, row++, 4);
    auto* buffTransportCaption = marathiCaption(QStringLiteral(" mhOsa vaahtUk $.\u00C0ila."));
    auto* buffIf = marathiCaption(QStringLiteral("jar ila.\u00C0 idvasa"));
    auto* buffThen = marathiCaption(QStringLiteral("va %yaapoxaa jaast Asaola tr laagaU"));
    g->addWidget(buffTransportCaption, row, 0);
    g->addWidget(txtBuffTransport, row, 1);
    g->addWidget(buffIf, row, 2);
    g->addWidget(txtBuffVikasNidhiFatCondition, row, 3);
    g->addWidget(buffThen, row++, 4);

    g->addWidget(marathiCaption(QStringLiteral("gaaya zova  $.")), row, 0);
    g->addWidget(txtCowThev, row, 1);
    g->addWidget(cmbCowThevPrakar, row++, 2);
    g->addWidget(marathiCaption(QStringLiteral("mhOsa zova  $.")), row, 0);
    g->addWidget(txtBuffThev, row, 1);
    g->addWidget(cmbBuffThevPrakar, row++, 2);

    g->addWidget(marathiCaption(QStringLiteral("kpat")), row, 0);
    g->addWidget(marathiCaption(QStringLiteral("kpatIcaa isqar hPta $.")), row++, 1);
    g->addWidget(marathiCaption(QStringLiteral("sToSanarI\u00B3isqar kpat\u00B4")), row, 0);
    g->addWidget(txtUchal1Installment, row++, 1);
    g->addWidget(marathiCaption(QStringLiteral("KaV")), row, 0);
    g->addWidget(txtUchal2Installment, row++, 1);
    g->addWidget(marathiCaption(QStringLiteral("A^Dvhansa")), row, 0);
    g->addWidget(txtUchal3Installment, row++, 1);
    auto* saleCaption = marathiCaption(QStringLiteral("dUQa iva\u00CBI"));
    g->addWidget(saleCaption, row, 0);
    g->addWidget(txtUchal4Installment, row++, 1);
    g->addWidget(marathiCaption(QStringLiteral("ekUNa kpatIcaa isqar hPta $.")), row, 0);
    {
        // An equals sign: in the display font the key "=" is a letter.
        QLabel* equals = marathiCaption(QStringLiteral("="));
        useLatinFont(equals, 12);
        g->addWidget(equals, row, 1);
    }
    g->addWidget(txtEkunUchalInstallment, row++, 2);
    g->addWidget(cmdGo, row, 0);
    g->addWidget(vkCommand1, row, 1);
    g->addWidget(vkCommand2, row++, 2, 1, 3);

    auto* main = new QVBoxLayout(this);
    main->addWidget(Frame1);

    m_transportGroup = {txtCowTransport,     txtBuffTransport,     txtUchal4Installment,
                        cowTransportCaption, buffTransportCaption, saleCaption};
    m_thresholdGroup = {txtCowVikasNidhiFatCondition, txtBuffVikasNidhiFatCondition, cowIf, buffIf, cowThen, buffThen};

    const QList<QWidget*> order = {txtMemberNo,
                                   ComboMemberName,
                                   txtCowTransport,
                                   txtCowVikasNidhiFatCondition,
                                   txtBuffTransport,
                                   txtBuffVikasNidhiFatCondition,
                                   txtCowThev,
                                   cmbCowThevPrakar,
                                   txtBuffThev,
                                   cmbBuffThevPrakar,
                                   txtUchal1Installment,
                                   txtUchal2Installment,
                                   txtUchal3Installment,
                                   txtUchal4Installment,
                                   txtEkunUchalInstallment,
                                   cmdGo,
                                   vkCommand1,
                                   vkCommand2};
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (e->parentWidget() == Frame1)
            setFocusColours(e, vbColour(kLeftColour), vbColour(kFocusColour));
    // The basis boxes take the same colours; they do not select their text on entry.
    for (QComboBox* c : {cmbCowThevPrakar, cmbBuffThevPrakar})
        setFocusColours(c, vbColour(kLeftColour), vbColour(kFocusColour));

    for (QLineEdit* e : {txtUchal1Installment, txtUchal2Installment, txtUchal3Installment, txtUchal4Installment,
                         txtUchal5Installment, txtUchal6Installment, txtUchal7Installment})
        on(e, &QLineEdit::textChanged, [this] { CalcInstalmentTotal(); });
    on(cmdGo, &QPushButton::clicked, &frmPersonalSetting::cmdGo_Click);
    on(vkCommand1, &QPushButton::clicked, &QDialog::reject);
    on(vkCommand2, &QPushButton::clicked, &frmPersonalSetting::vkCommand2_Click);
    for (QComboBox* c : {cmbCowThevPrakar, cmbBuffThevPrakar})
        on(c, &QComboBox::activated, [c](int i) { c->setEditText(c->itemText(i)); });

    m_ready = true;
    Form_Load();
}

QLineEdit* frmPersonalSetting::amountField(F::Amount a) const
{
    QLineEdit* const fields[F::AmountCount] = {
        txtCowTransport,      txtBuffTransport,     txtCowCommission,     txtBuffCommission,      txtCowThev,
        txtBuffThev,          txtUchal1Installment, txtUchal2Installment, txtUchal3Installment,   txtUchal4Installment,
        txtUchal5Installment, txtUchal6Installment, txtUchal7Installment, txtEkunUchalInstallment};
    return fields[a];
}

MemberSettingFields frmPersonalSetting::fields() const
{
    MemberSettingFields f;
    for (int i = 0; i < F::AmountCount; ++i)
        f.amounts[i] = amountField(static_cast<F::Amount>(i))->text();
    f.CowDepoFatCondition = cmbCowThevPrakar->currentText();
    f.BuffDepoFatCondition = cmbBuffThevPrakar->currentText();
    f.CowVikasNidhiFatCondition = txtCowVikasNidhiFatCondition->text();
    f.BuffVikasNidhiFatCondition = txtBuffVikasNidhiFatCondition->text();
    return f;
}

void frmPersonalSetting::show(const MemberSettingFields& f)
{
    // The stored total is shown as stored, so the instalments go in first without recomputing.
    m_updating = true;
    for (int i = 0; i < F::AmountCount; ++i)
        amountField(static_cast<F::Amount>(i))->setText(f.amounts[i]);
    m_updating = false;
    cmbCowThevPrakar->setEditText(f.CowDepoFatCondition);
    cmbBuffThevPrakar->setEditText(f.BuffDepoFatCondition);
    txtCowVikasNidhiFatCondition->setText(f.CowVikasNidhiFatCondition);
    txtBuffVikasNidhiFatCondition->setText(f.BuffVikasNidhiFatCondition);
}

void frmPersonalSetting::ZeroFillAmounts()
{
    MemberSettingFields f = fields();
    MemberSettings::ZeroFillAmounts(f);
    const bool outer = m_updating;
    m_updating = true;
    for (int i = 0; i < F::AmountCount; ++i) {
        QLineEdit* e = amountField(static_cast<F::Amount>(i));
        if (e->text() != f.amounts[i])
            e->setText(f.amounts[i]);
    }
    m_updating = outer;
}

void frmPersonalSetting::CalcInstalmentTotal()
{
    if (m_updating)
        return;
    MemberSettingFields f = fields();
    MemberSettings::CalcInstalmentTotal(f);
    m_updating = true;
    for (int i = 0; i < F::AmountCount; ++i) {
        QLineEdit* e = amountField(static_cast<F::Amount>(i));
        if (e->text() != f.amounts[i])
            e->setText(f.amounts[i]);
    }
    m_updating = false;
}

void frmPersonalSetting::Form_Load()
{
    RunTimeState& rt = runtime();
    ZeroFillAmounts();
    txtCowVikasNidhiFatCondition->clear();
    txtBuffVikasNidhiFatCondition->clear();
    cmbCowThevPrakar->setEditText(QString());
    cmbBuffThevPrakar->setEditText(QString());
    txtMemberNo->clear();
    if (rt.gConnection.isOpen() && rt.gConnection.tableExists(QStringLiteral("MembersMaster")))
        FillComboFromTable(ComboMemberName, QStringLiteral("MembersMaster"), QStringLiteral("MemberName"));

    const bool snf = rt.gSnfMode == QLatin1String("YESSNF");
    const bool thresholds = rt.ShowTransportThresholds;
    const bool showTransport = snf || thresholds;
    for (QWidget* w : m_transportGroup)
        w->setVisible(showTransport);
    for (QWidget* w : m_thresholdGroup)
        w->setVisible(thresholds);
    if (!showTransport)
        for (QLineEdit* e : {txtCowTransport, txtBuffTransport, txtUchal4Installment, txtCowVikasNidhiFatCondition,
                             txtBuffVikasNidhiFatCondition})
            e->setText(QStringLiteral("0"));
    txtMemberNo->setFocus();
}

void frmPersonalSetting::txtMemberNo_LostFocus()
{
    RunTimeState& rt = runtime();
    const auto member = MemberSettings::FindMemberRecord(rt.gConnection, rt.gCompanyId, txtMemberNo->text());
    if (!member)
        return;
    txtMemberNo->setText(QString::number(member->memberNo));
    ComboMemberName->setEditText(member->memberName);
    if (const auto stored = MemberSettings::LoadMemberSetting(rt.gConnection, rt.gCompanyId, member->memberNo))
        show(*stored);
}

void frmPersonalSetting::cmdGo_Click()
{
    RunTimeState& rt = runtime();
    ZeroFillAmounts();
    const auto member = MemberSettings::FindMemberRecord(rt.gConnection, rt.gCompanyId, txtMemberNo->text());
    if (!member) {
        MessageService::plain(QStringLiteral("Member not found"), {}, this);
        txtMemberNo->setFocus();
        return;
    }
    MemberSettingFields f = fields();
    QString error;
    const auto result = MemberSettings::save(rt.gConnection, rt.gCompanyId, member->memberNo, f, &error);
    show(f);
    if (result == MemberSettings::SaveResult::NoSuchMember) {
        MessageService::plain(QStringLiteral("Member not found"), {}, this);
        return;
    }
    if (result == MemberSettings::SaveResult::Failed) {
        MessageService::plain(QStringLiteral("The member settings were not saved: %1").arg(error), {}, this);
        return;
    }
    // Ready for the next member: the other values carry over.
    for (QLineEdit* e : {txtUchal2Installment, txtUchal3Installment, txtUchal4Installment})
        e->setText(QStringLiteral("0"));
    cmbCowThevPrakar->setEditText(QString());
    cmbBuffThevPrakar->setEditText(QString());
    txtMemberNo->clear();
    txtMemberNo->setFocus();
}

void frmPersonalSetting::vkCommand2_Click()
{
    RunTimeState& rt = runtime();
    MemberSettingFields f = fields();
    QString error;
    const auto count = MemberSettings::applyToAllMembers(rt.gConnection, rt.gCompanyId, f, &error);
    show(f);
    if (!count) {
        MessageService::plain(QStringLiteral("The settings were not applied: %1").arg(error), {}, this);
        return;
    }
    if (*count > 0)
        MessageService::plain(QString::number(*count) + QStringLiteral(" records processed"), {}, this);
    MessageService::plain(QStringLiteral("Same setting applied to all members successfully."), {}, this);
}

void frmPersonalSetting::fieldLeft(QWidget* w)
{
    if (w == txtMemberNo) {
        txtMemberNo_LostFocus();
    } else if (w == txtCowTransport || w == txtBuffTransport || w == txtCowThev) {
        ZeroFillAmounts();
        showTwoDecimals(static_cast<QLineEdit*>(w));
    } else if (w == txtBuffThev || w == txtUchal1Installment || w == txtUchal2Installment ||
               w == txtUchal3Installment || w == txtUchal4Installment) {
        showTwoDecimals(static_cast<QLineEdit*>(w));
    } else if (w == txtCowVikasNidhiFatCondition || w == txtBuffVikasNidhiFatCondition) {
        auto* e = static_cast<QLineEdit*>(w);
        if (!numbers::isNumeric(e->text()))
            e->setText(QStringLiteral("0"));
    } else if (w == cmbCowThevPrakar || w == cmbBuffThevPrakar) {
        auto* c = static_cast<QComboBox*>(w);
        if (c->currentText().trimmed().isEmpty())
            c->setEditText(depositbasis::PerLitre);
    } else if (w == txtEkunUchalInstallment) {
        CalcInstalmentTotal();
        showTwoDecimals(txtEkunUchalInstallment);
    }
}

bool frmPersonalSetting::Form_KeyDown(QKeyEvent* e)
{
    QWidget* w = QApplication::focusWidget();
    if (w && (w == cmbCowThevPrakar->lineEdit() || w == cmbBuffThevPrakar->lineEdit()))
        return false; // the bases take any key
    auto* edit = qobject_cast<QLineEdit*>(w);
    if (!edit || edit->parentWidget() != Frame1)
        return false;
    const int key = e->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape || key == Qt::Key_Backspace ||
        key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return false;
    const QString t = e->text();
    if (t.size() != 1 || !t[0].isPrint())
        return false; // moving keys
    const bool threshold = edit == txtCowVikasNidhiFatCondition || edit == txtBuffVikasNidhiFatCondition;
    const QChar c = t[0];
    const bool accepted = c.isDigit() || c == QLatin1Char('.') ||
                          (threshold && (c == QLatin1Char('=') || c == QLatin1Char('>')));
    return !accepted;
}

void frmPersonalSetting::focusMoved(QWidget* w, FocusMove move)
{
    if (!m_ready)
        return;
    QWidget* field = w;
    if (w == cmbCowThevPrakar->lineEdit())
        field = cmbCowThevPrakar;
    else if (w == cmbBuffThevPrakar->lineEdit())
        field = cmbBuffThevPrakar;
    if (move == FocusMove::Entered || move == FocusMove::Activated) {
        if (auto* e = qobject_cast<QLineEdit*>(w); e && e->parentWidget() == Frame1)
            QTimer::singleShot(0, e, [e] { e->selectAll(); });
    } else if (move == FocusMove::Left && (w->parentWidget() == Frame1 || field != w)) {
        fieldLeft(field);
    }
}

} // namespace kovrel
