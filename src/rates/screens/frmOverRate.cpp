#include "rates/screens/frmOverRate.h"

#include "collection/Repricing.h"
#include "core/Clock.h"
#include "core/DateText.h"
#include "core/Numbers.h"
#include "core/screens/RunTimeState.h"
#include "core/screens/SharedRoutines.h"
#include "platform/reporting/ReportOutput.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageService.h"
#include "rates/ChartReports.h"
#include "rates/OverRateCharts.h"
#include "rates/PaidPeriodGuard.h"
#include "rates/PurchaseCharts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kovrel {

namespace {

constexpr long kWhite = 16777215;
constexpr long kButtonColour = 16514043;

QLineEdit* numberEdit()
{
    auto* e = new QLineEdit(QStringLiteral("0"));
    useLatinFont(e, 11);
    e->setMaxLength(12);
    return e;
}

} // namespace

frmOverRate::frmOverRate(QWidget* parent) : ChartForm(parent)
{
    setCaption(QStringLiteral(" Aaovhr roT Tula"));
    lblFormTitle = marathiCaption(QStringLiteral(" Aaovhr roT Tula"));
    useMarathiFont(lblFormTitle, 16);
    maskDate = new MaskedEdit;
    Combo1 = new QComboBox;
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->addItems({rates::kCow, rates::kBuffalo});
    Combo1->setCurrentIndex(-1);
    useMarathiFont(Combo1);
    ComboRateGrp = new QComboBox;
    ComboRateGrp->setEditable(true);
    ComboRateGrp->setInsertPolicy(QComboBox::NoInsert);
    useMarathiFont(ComboRateGrp);
    txtBaseRate = numberEdit();
    txtFat1 = numberEdit();
    txtFat2 = numberEdit();
    lblFatPlusMinus = new QLabel(QStringLiteral("+"));
    txtFatPlusMinus = numberEdit();
    txtSNF1 = numberEdit();
    txtSNF2 = numberEdit();
    lblSNFPlusMinus = new QLabel(QStringLiteral("+"));
    txtSNFPlusMinus = numberEdit();
    txtRunningBaseRate = numberEdit();
    txtRunningBaseRateFat = numberEdit();
    cmdGo = marathiButton(QStringLiteral("puZo"));
    cmdOk = marathiButton(QStringLiteral("&laagau kra"));
    CmdDel = marathiButton(QStringLiteral("&dr p~k KaoDNao"));
    CmdReport = marathiButton(QStringLiteral("i&rpaoT-"));
    Command1 = new QPushButton(QStringLiteral("&Set Base Rate"));
    CmdExit = marathiButton(QStringLiteral("&baahor"));

    auto* g = new QGridLayout;
    int row = 0;
    g->addWidget(marathiCaption(QStringLiteral("kalaavaQaI")), row, 0);
    g->addWidget(maskDate, row++, 1);
    g->addWidget(marathiCaption(QStringLiteral("dr P`akar")), row, 0);
    g->addWidget(Combo1, row++, 1);
    g->addWidget(marathiCaption(QStringLiteral("saoMTr")), row, 0);
    g->addWidget(ComboRateGrp, row++, 1, 1, 3);
    g->addWidget(marathiCaption(QStringLiteral("saurvaatIcaa dr")), row, 0);
    g->addWidget(txtBaseRate, row++, 1);
    g->addWidget(marathiCaption(QStringLiteral("f^T roMja")), row, 0);
    g->addWidget(txtFat1, row, 1);
    g->addWidget(new QLabel(QStringLiteral("to")), row, 2);
    g->addWidget(txtFat2, row, 3);
    g->addWidget(lblFatPlusMinus, row, 4);
    g->addWidget(txtFatPlusMinus, row++, 5);
    g->addWidget(marathiCaption(QStringLiteral("esaenaef")), row, 0);
    g->addWidget(txtSNF1, row, 1);
    g->addWidget(new QLabel(QStringLiteral("to")), row, 2);
    g->addWidget(txtSNF2, row, 3);
    g->addWidget(lblSNFPlusMinus, row, 4);
    g->addWidget(txtSNFPlusMinus, row++, 5);
    g->addWidget(txtRunningBaseRate, row, 1);
    g->addWidget(txtRunningBaseRateFat, row++, 3);
    auto* buttons = new QHBoxLayout;
    for (QWidget* b : {cmdGo, cmdOk, CmdDel, CmdReport, Command1, CmdExit})
        buttons->addWidget(b);
    auto* main = new QVBoxLayout(this);
    main->addWidget(lblFormTitle, 0, Qt::AlignHCenter);
    main->addLayout(g);
    main->addLayout(buttons);

    const QList<QWidget*> order{maskDate,
                                Combo1,
                                ComboRateGrp,
                                txtBaseRate,
                                txtFat1,
                                txtFat2,
                                txtFatPlusMinus,
                                txtSNF1,
                                txtSNF2,
                                txtSNFPlusMinus,
                                txtRunningBaseRate,
                                txtRunningBaseRateFat,
                                cmdGo,
                                cmdOk,
                                CmdDel,
                                CmdReport,
                                Command1,
                                CmdExit};
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    for (QWidget* w : order) {
        const bool button = qobject_cast<QPushButton*>(w) != nullptr;
        setFocusColours(w, vbColour(button ? kButtonColour : kWhite), vbColour(kFocusColour));
        if (auto* e = qobject_cast<QLineEdit*>(w))
            onEnter(e, [e] { SelectAllText(e); });
    }
    onLeave(Combo1, [this] { Combo1_LostFocus(); });
    onLeave(maskDate, [this] { maskDate_LostFocus(); });
    onLeave(txtBaseRate, [this] {
        if (!numbers::isNumeric(txtBaseRate->text())) {
            txtBaseRate->setText(QStringLiteral("0"));
            txtBaseRate->setFocus(Qt::OtherFocusReason);
        }
    });
    for (QLineEdit* e : {txtFat1, txtSNF1, txtFatPlusMinus, txtSNFPlusMinus, txtRunningBaseRate, txtRunningBaseRateFat})
        onLeave(e, [e] {
            if (!numbers::isNumeric(e->text()))
                e->setText(QStringLiteral("0"));
        });
    onLeave(txtFat2, [this] { toBox_LostFocus(txtFat1, txtFat2, lblFatPlusMinus); });
    onLeave(txtSNF2, [this] { toBox_LostFocus(txtSNF1, txtSNF2, lblSNFPlusMinus); });

    on(cmdGo, &QPushButton::clicked, &frmOverRate::cmdGo_Click);
    on(cmdOk, &QPushButton::clicked, &frmOverRate::cmdOk_Click);
    on(CmdDel, &QPushButton::clicked, &frmOverRate::CmdDel_Click);
    on(CmdReport, &QPushButton::clicked, &frmOverRate::CmdReport_Click);
    on(Command1, &QPushButton::clicked, &frmOverRate::Command1_Click);
    on(CmdExit, &QPushButton::clicked, &QDialog::reject);

    FillComboFromTable(ComboRateGrp, QStringLiteral("CityMaster"), QStringLiteral("CityName"),
                       QStringLiteral("WHERE CompanyId = ? ORDER BY CityName"), {runtime().gCompanyId});
    if (ComboRateGrp->count() > 0)
        ComboRateGrp->setCurrentIndex(-1);
    maskDate->setFocus();
}

QDate frmOverRate::date() const
{
    return dates::parseDateText(maskDate->legacyText());
}

QString frmOverRate::group() const
{
    return ComboRateGrp->currentText().trimmed();
}

QString frmOverRate::animal() const
{
    return Combo1->currentText().trimmed();
}

void frmOverRate::Combo1_LostFocus()
{
    mChartTable = overratecharts::tableFor(animal());
}

void frmOverRate::maskDate_LostFocus()
{
    if (!date().isValid())
        maskDate->setLegacyText(dates::dateText(Clock::today()));
}

void frmOverRate::toBox_LostFocus(QLineEdit* from, QLineEdit* to, QLabel* direction)
{
    if (!numbers::isNumeric(from->text()))
        from->setText(QStringLiteral("0"));
    if (numbers::val(from->text()) == 0) {
        from->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!numbers::isNumeric(to->text()))
        to->setText(numbers::plainText(numbers::val(from->text()) + 0.1));
    direction->setText(numbers::val(to->text()) > numbers::val(from->text()) ? QStringLiteral("+")
                                                                             : QStringLiteral("-"));
}

void frmOverRate::cmdGo_Click()
{
    if (!numbers::isNumeric(txtBaseRate->text())) {
        txtBaseRate->setText(QStringLiteral("0"));
        txtBaseRate->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (overratecharts::tableFor(animal()).isEmpty()) {
        Combo1->setEditText(rates::kCow);
        Combo1->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!date().isValid()) {
        maskDate->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (group().isEmpty()) {
        ComboRateGrp->setFocus(Qt::OtherFocusReason);
        return;
    }
    mChartTable = overratecharts::tableFor(animal());
    overratecharts::Generation g;
    g.date = date();
    g.group = group();
    g.baseRate = numbers::val(txtBaseRate->text());
    g.fat1 = numbers::val(txtFat1->text());
    g.fat2 = numbers::val(txtFat2->text());
    g.fatUp = lblFatPlusMinus->text() == QLatin1String("+");
    g.fatStep = numbers::val(txtFatPlusMinus->text());
    g.snf1 = numbers::val(txtSNF1->text());
    g.snf2 = numbers::val(txtSNF2->text());
    g.snfStep = numbers::val(txtSNFPlusMinus->text());
    g.running = txtRunningBaseRate->text();
    overratecharts::Generated out;
    if (!guarded([&] { out = overratecharts::generate(db(), mChartTable, g); }))
        return;
    txtRunningBaseRate->setText(out.running);
    if (!out.lastCell.isEmpty())
        txtRunningBaseRateFat->setText(out.lastCell);
}

void frmOverRate::cmdOk_Click()
{
    if (group().isEmpty()) {
        ComboRateGrp->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QString table = overratecharts::tableFor(animal());
    if (table.isEmpty()) {
        Combo1->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QDate from = date();
    if (!from.isValid()) {
        maskDate->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!MessageService::plainAsk(overratecharts::kApplyQuestion + QLatin1Char(' ') + maskDate->legacyText(), {}, this))
        return;
    const int company = runtime().gCompanyId;
    if (rates::paidPeriodReaches(db(), company, from)) {
        MessageService::inform(rates::kPaidPeriodMessage, this);
        return;
    }
    overratecharts::Applied out;
    if (!guarded([&] { out = collection::applyOverRateChart(db(), table, company, animal(), group(), from); }))
        return;
    if (!out.stoppedFor.isEmpty()) {
        MessageService::plain(out.stoppedFor, {}, this);
        return;
    }
    MessageService::plain(overratecharts::kDone, {}, this);
    maskDate->setFocus(Qt::OtherFocusReason);
}

void frmOverRate::CmdDel_Click()
{
    if (group().isEmpty()) {
        ComboRateGrp->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (overratecharts::tableFor(animal()).isEmpty()) {
        Combo1->setEditText(rates::kCow);
        Combo1->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!date().isValid()) {
        maskDate->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (mChartTable.isEmpty())
        mChartTable = overratecharts::tableFor(animal());
    guarded([&] { overratecharts::deleteChart(db(), mChartTable, date(), group()); });
}

void frmOverRate::CmdReport_Click()
{
    if (group().isEmpty())
        return;
    if (!date().isValid()) {
        maskDate->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QString table = animal() == rates::kCow ? overratecharts::kCowTable : overratecharts::kBuffaloTable;
    ReportRequest r;
    r.reportName = rates::rateListReportFor(animal());
    r.data = rates::rateListData(db(), table, date(), group(), animal(), runtime().gCompanyName);
    r.parent = this;
    const ReportResult result = ReportOutput::run(r);
    if (!result)
        MessageService::plain(result.error, {}, this);
}

void frmOverRate::Command1_Click()
{
    txtRunningBaseRate->setText(QStringLiteral("0"));
}

} // namespace kovrel
