#include "rates/screens/frmMemberPackRate.h"

#include "core/Numbers.h"
#include "core/screens/SharedRoutines.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageService.h"
#include "rates/PackRates.h"

#include <QApplication>
#include <QGridLayout>
#include <QVBoxLayout>

namespace kovrel {

namespace {

constexpr long kNormalColour = 13221807;

QLineEdit* box()
{
    auto* e = new QLineEdit;
    useLatinFont(e, 11);
    e->setMaxLength(12);
    e->setAlignment(Qt::AlignRight);
    return e;
}

QLabel* marathiLabel(const QString& text)
{
    auto* l = new QLabel(text);
    useMarathiFont(l);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

} // namespace

frmMemberPackRate::frmMemberPackRate(QWidget* parent) : ChartForm(parent)
{
    setWindowTitle(QStringLiteral("MemberPackRate"));
    lblFormTitle = marathiLabel(QStringLiteral("dUQa p^kIMga roT "));
    useMarathiFont(lblFormTitle, 16);
    txtMemNo = box();
    lblName = new QLabel;
    useMarathiFont(lblName);
    for (QLineEdit** b : {&txtC1000ml, &txtC500ml, &txtC250ml, &txtC200ml, &txtB1000ml, &txtB500ml, &txtB250ml,
                          &txtB200ml, &txtT1000ml, &txtT500ml, &txtT250ml, &txtT200ml})
        *b = box();
    cmdGo = new QPushButton(QStringLiteral(" >"));
    cmdExit = new QPushButton(QStringLiteral("&baahor"));
    useMarathiFont(cmdExit);
    DataGridBuffRates = new BoundGrid;

    // One line: the dealer number, four boxes of each kind under its caption, then the save button.
    auto* line = new QGridLayout;
    line->addWidget(marathiLabel(QStringLiteral("maoMbar naM.")), 1, 0);
    line->addWidget(txtMemNo, 2, 0);
    const QStringList kinds{QStringLiteral("gaaya dr $."), QStringLiteral("mhOsa dr $."),
                            QStringLiteral("Taona dr $.")};
    const QStringList sizes{QStringLiteral("1000 ml"), QStringLiteral("500 ml"), QStringLiteral("250 ml"),
                            QStringLiteral("200 ml")};
    const auto boxes = rateBoxes();
    for (int k = 0; k < 3; ++k) {
        line->addWidget(marathiLabel(kinds[k]), 0, 1 + k * 4, 1, 4);
        for (int s = 0; s < 4; ++s) {
            auto* size = new QLabel(sizes[s]);
            size->setAlignment(Qt::AlignCenter);
            line->addWidget(size, 1, 1 + k * 4 + s);
            line->addWidget(boxes[size_t(k * 4 + s)], 2, 1 + k * 4 + s);
        }
    }
    line->addWidget(cmdGo, 2, 13);
    auto* main = new QVBoxLayout(this);
    main->addWidget(lblFormTitle);
    main->addLayout(line);
    main->addWidget(lblName);
    main->addWidget(DataGridBuffRates, 1);
    main->addWidget(cmdExit, 0, Qt::AlignRight);
    resize(twips(13500), twips(7200));

    QList<QWidget*> order{txtMemNo};
    for (QLineEdit* b : boxes)
        order << b;
    order << cmdGo << cmdExit;
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    for (QWidget* w : order)
        setFocusColours(w, vbColour(kNormalColour), vbColour(kFocusColour));
    numberBox(txtMemNo);
    onEnter(txtMemNo, [this] { txtMemNo->selectAll(); });
    onLeave(txtMemNo, [this] { txtMemNo_LostFocus(); });
    for (QLineEdit* b : boxes) {
        onEnter(b, [b] { SelectAllText(b); });
        onLeave(b, [this, b] { rateBox_LostFocus(b); });
    }
    on(cmdGo, &QPushButton::clicked, &frmMemberPackRate::cmdGo_Click);
    on(cmdExit, &QPushButton::clicked, &QDialog::reject);

    cmdGo->setEnabled(false);
    BindPackRateGrid();
    FormatPackRateGrid();
    txtMemNo->setText(QStringLiteral("0"));
    txtMemNo->setFocus();
}

std::array<QLineEdit*, 12> frmMemberPackRate::rateBoxes() const
{
    return {txtC1000ml, txtC500ml, txtC250ml,  txtC200ml, txtB1000ml, txtB500ml,
            txtB250ml,  txtB200ml, txtT1000ml, txtT500ml, txtT250ml,  txtT200ml};
}

void frmMemberPackRate::txtMemNo_LostFocus()
{
    const QString text = txtMemNo->text().trimmed();
    if (text.isEmpty()) {
        txtMemNo->setFocus(Qt::OtherFocusReason);
        return;
    }
    const auto number = packrates::dealerNumber(text);
    if (number) {
        if (const auto name = packrates::dealerName(db(), *number)) {
            lblName->setText(*name);
            // A dealer without stored rates keeps what the boxes show.
            if (const auto rates = packrates::ratesOf(db(), *number)) {
                const auto boxes = rateBoxes();
                for (size_t i = 0; i < boxes.size(); ++i)
                    boxes[i]->setText(numbers::plainText((*rates)[i]));
            }
            return;
        }
        if (*number == 0)
            return;
    }
    MessageService::inform(packrates::kNoDealer, this);
    txtMemNo->setText(QStringLiteral("0"));
    txtMemNo->setFocus(Qt::OtherFocusReason);
}

void frmMemberPackRate::rateBox_LostFocus(QLineEdit* b)
{
    if (!numbers::isNumeric(b->text()))
        b->setText(QStringLiteral("0"));
    if (b == txtT200ml) {
        cmdGo->setEnabled(true);
        cmdGo->setFocus(Qt::OtherFocusReason);
    }
}

void frmMemberPackRate::cmdGo_Click()
{
    const auto number = packrates::dealerNumber(txtMemNo->text());
    if (!number || *number == 0) {
        txtMemNo->setText(QStringLiteral("0"));
        txtMemNo->setEnabled(true);
        txtMemNo->setFocus(Qt::OtherFocusReason);
        return;
    }
    packrates::Rates rates{};
    const auto boxes = rateBoxes();
    for (size_t i = 0; i < boxes.size(); ++i)
        rates[i] = numbers::val(boxes[i]->text());
    if (!guarded([&] { packrates::save(db(), *number, rates); }))
        return;
    txtMemNo->setText(QStringLiteral("0"));
    for (QLineEdit* b : boxes)
        b->setText(QStringLiteral("0"));
    BindPackRateGrid();
    FormatPackRateGrid();
}

void frmMemberPackRate::BindPackRateGrid()
{
    txtMemNo->setText(QStringLiteral("0"));
    guarded([&] { packrates::dropNoDealerRows(db()); });
    DataGridBuffRates->setQuery(db(), QStringLiteral("SELECT * FROM PartyPackSaleRate ORDER BY MemberNo"));
}

void frmMemberPackRate::FormatPackRateGrid()
{
    DataGridBuffRates->setColumnWidthTwips(0, 1150);
    for (int c = 1; c <= 12; ++c) {
        const bool wide = c >= 5 && (c - 5) % 4 < 2; // buffalo and toned 1000 and 500 ml
        DataGridBuffRates->setColumnWidthTwips(c, wide ? 975 : 945);
        DataGridBuffRates->setColumnFormatter(
            c, [](const QVariant& v) { return v.isNull() ? QStringLiteral("0") : numbers::plainText(v.toDouble()); });
    }
}

} // namespace kovrel
