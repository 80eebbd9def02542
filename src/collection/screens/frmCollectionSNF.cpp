#include "collection/screens/frmCollectionSNF.h"

#include "collection/Pricing.h"
#include "collection/QualityRules.h"
#include "collection/ShiftExchange.h"
#include "collection/Words.h"
#include "collection/WorkingCopies.h"
#include "core/Clock.h"
#include "core/DateText.h"
#include "core/Installation.h"
#include "core/Numbers.h"
#include "core/screens/RunTimeState.h"
#include "core/screens/ScreenRegistry.h"
#include "core/screens/SharedRoutines.h"
#include "collection/screens/PouringDevices.h"
#include "collection/screens/PouringEntry.h"
#include "collection/screens/PouringShortcuts.h"
#include "collection/screens/ShiftGrid.h"
#include "members/MemberLookup.h"
#include "platform/reporting/ReportOutput.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageService.h"
#include "rates/PurchaseCharts.h"
#include "settings/CompanySettings.h"
#include "settings/ReceiptLayouts.h"
#include "sms/PouringSms.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSqlRecord>
#include <QTimer>
#include <utility>

namespace kovrel {

using namespace collection;
namespace n = numbers;

namespace {

int g_open = 0;
std::function<QString()>& folderPicker()
{
    static std::function<QString()> picker;
    return picker;
}
std::function<QColor(const QColor&)>& colourPicker()
{
    static std::function<QColor(const QColor&)> picker;
    return picker;
}

const QString kOn = QStringLiteral("sau$");
const QString kOff = QStringLiteral("baMd");
const QString kPrinterOn = QStringLiteral("ip`MTr sau$");
const QString kPrinterOff = QStringLiteral("ip`MTr baMd");
const QString kShiftPrompt = QStringLiteral("  1 \u00B9 sakaL    2 \u00B9 saMQyaakaL");
const QString kAnimalPrompt = QStringLiteral("  1 \u00B9 gaaya    2 \u00B9 mhOsa");
const QString kNameMissing = QStringLiteral("maombarcao naaMva vyavaisqat Ta[-p kra");
// The entry screens' captions are a point smaller than the other screens'.
QLabel* label(QWidget* parent, const QString& text, bool marathi = true)
{
    return ui::label(parent, text, marathi, 11);
}

QPushButton* button(QWidget* parent, const QString& text, bool marathi = true)
{
    auto* b = new QPushButton(text, parent);
    if (marathi)
        useMarathiFont(b, 11);
    return b;
}

using ui::box;
using ui::numericKey;
using ui::place;

double number(const QLineEdit* e)
{
    return n::val(e->text());
}

// A box given the text it already shows is left alone: setting it again lays the text out anew for nothing.
void showText(QLineEdit* e, const QString& text)
{
    if (e->text() != text)
        e->setText(text);
}

} // namespace

void frmCollectionSNF::setColourPicker(std::function<QColor(const QColor&)> picker)
{
    colourPicker() = std::move(picker);
}

void frmCollectionSNF::setFolderPicker(std::function<QString()> picker)
{
    folderPicker() = std::move(picker);
}

bool frmCollectionSNF::isOpen()
{
    return g_open > 0;
}

frmCollectionSNF::frmCollectionSNF(QWidget* parent) : Form(parent)
{
    ++g_open;
    setObjectName(QStringLiteral("frmCollectionSNF"));
    setCaption(QStringLiteral("dUQa saMklana"));
    setFixedSize(twips(15360), twips(10500));

    lblCompanyName = label(this, QStringLiteral("saMsqaocao naaMva"));
    useMarathiFont(lblCompanyName, 18);
    place(lblCompanyName, 120, 60, 9000, 500);
    lblAcYear = label(this, QString(), false);
    place(lblAcYear, 9200, 60, 1500, 500);
    place(label(this, QStringLiteral("idnaaMk")), 120, 650, 900, 360);
    maskDate = new MaskedEdit(this);
    useLatinFont(maskDate, 12);
    place(maskDate, 1000, 650, 1500, 360);
    place(label(this, QStringLiteral("vaoL")), 2700, 650, 600, 360);
    txtTime = box(this, 10);
    useMarathiFont(txtTime, 12);
    txtTime->setReadOnly(true);
    place(txtTime, 3300, 650, 1500, 360);
    chkSerachMode = new QCheckBox(QStringLiteral("A^DvhansD saca-"), this);
    useMarathiFont(chkSerachMode, 11);
    place(chkSerachMode, 5000, 650, 2200, 360);
    Check2 = new QCheckBox(QStringLiteral("Check2"), this);
    place(Check2, 12100, 650, 1000, 300);
    Text1 = box(this, 32767);
    Text1->hide();
    place(Text1, 12100, 1000, 3000, 300);

    // The entry row, each box under its caption.
    struct Column {
        QWidget** box;
        QLabel** caption;
        const char16_t* text;
        int left, width;
    };
    txtCollectionNo = box(this, 5);
    txtMemberNo = box(this, 10);
    ComboMemberName = new QComboBox(this);
    ComboMemberName->setEditable(true);
    ComboMemberName->setInsertPolicy(QComboBox::NoInsert);
    ComboMemberName->setCompleter(nullptr);
    useMarathiFont(ComboMemberName, 12);
    txtAnimal = box(this, 10);
    useMarathiFont(txtAnimal, 12);
    txtAnimal->setReadOnly(true);
    txtLiters = box(this, 9);
    txtFat = box(this, 6);
    txtCLR = box(this, 6);
    txtSNF = box(this, 6);
    txtRate = box(this, 9);
    txtAmount = box(this, 13);
    txtAmount->setEnabled(false);
    cmdGo = button(this, QStringLiteral(" >"), false);
    Command7 = button(this, QStringLiteral(" X"), false);
    const int captionTop = 1500, rowTop = 1860;
    place(label(this, QStringLiteral("saMk. \u00CB.")), 120, captionTop, 700, 340);
    place(txtCollectionNo, 120, rowTop, 700, 400);
    place(label(this, QStringLiteral("maombar naM va naaMva")), 840, captionTop, 3400, 340);
    place(txtMemberNo, 840, rowTop, 700, 400);
    place(ComboMemberName, 1560, rowTop, 2700, 400);
    place(label(this, QStringLiteral("dUQa")), 4280, captionTop, 800, 340);
    place(txtAnimal, 4280, rowTop, 800, 400);
    place(label(this, QStringLiteral("ilaTsa-")), 5100, captionTop, 1000, 340);
    place(txtLiters, 5100, rowTop, 1000, 400);
    place(label(this, QStringLiteral("f^T")), 6120, captionTop, 700, 340);
    place(txtFat, 6120, rowTop, 700, 400);
    Label8 = label(this, QStringLiteral("CLR"), false);
    place(Label8, 6840, captionTop, 1000, 340);
    place(txtCLR, 6840, rowTop, 1000, 400);
    Label9 = label(this, QStringLiteral("SNF"), false);
    place(Label9, 7860, captionTop, 1100, 340);
    place(txtSNF, 7860, rowTop, 1100, 400);
    lblRate = label(this, QStringLiteral("dr"));
    lblAmount = label(this, QStringLiteral("r@kma"));
    Check3 = new QCheckBox(QStringLiteral("Check1"), this);
    place(Check3, 6840, 1150, 900, 300);
    Check1 = new QCheckBox(QStringLiteral("Check1"), this);
    place(Check1, 7860, 1150, 900, 300);
    place(cmdGo, 11400, rowTop, 600, 400);
    place(Command7, 11400, rowTop + 420, 600, 360);

    // Sort buttons over the columns they sort.
    auto sortButton = [this](int left) {
        auto* b = new QPushButton(this);
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
        place(b, left, rowTop + 420, 400, 300);
        return b;
    };
    cmdLtrOrder = sortButton(5400);
    cmdFatOrder = sortButton(6300);
    CmdCLROrder = sortButton(7200);
    CmdSNFOrder = sortButton(8300);
    cmdRateOrder = sortButton(9480);
    cmdAmtOrder = sortButton(10920);

    DataGridInwards = new BoundGrid(this);
    useMarathiFont(DataGridInwards->horizontalHeader(), 15.75);
    place(DataGridInwards, 120, 2700, 11900, 5600);
    Command5 = button(this, QStringLiteral("Change Grid Color"), false);
    place(Command5, 120, 8400, 2000, 360);
    place(label(this, QStringLiteral("Grid Size"), false), 2300, 8400, 1000, 360);
    Combo1 = new QComboBox(this);
    Combo1->setEditable(true);
    Combo1->addItems(
        {QStringLiteral("Normal"), QStringLiteral("Big"), QStringLiteral("Small"), QStringLiteral("Very Small")});
    place(Combo1, 3300, 8400, 1500, 360);
    // The cells open at the size the list shows, bold.
    Combo1_Change();
    Command6 = button(this, QStringLiteral("Delete All"), false);
    place(Command6, 5000, 8400, 1500, 360);
    chkSkipSNF = new QCheckBox(QStringLiteral("Skip SNF"), this);
    place(chkSkipSNF, 6700, 8400, 1400, 360);
    Check4 = new QCheckBox(QStringLiteral("SMS"), this);
    place(Check4, 8200, 8400, 1000, 360);

    // The right panel: totals and switches.
    place(label(this, QStringLiteral("saMklanaacao ivavarNa")), 12200, 1500, 3000, 360);
    struct Total {
        QLabel** value;
        const char* caption;
    };
    const Total totals[] = {{&lblTotalCowLiters, "gaaya ila."}, {&lblAvgCowFat, "gaaya f^T"},
                            {&lblAvgCowsnf, "gaaya SNF"},       {&lblTotalBuffLiters, "mhOsa ila."},
                            {&lblAvgBuffFat, "mhOsa f^T"},      {&lblAvgBuffsnf, "mhOsa SNF"},
                            {&lblTotalLtr, "ekUNa ila."},       {&lblTotalFat, "sarasarI f^T"}};
    int top = 1900;
    for (const Total& t : totals) {
        QString caption = QString::fromLatin1(t.caption);
        if (caption.endsWith(QLatin1String(" SNF"))) {
            caption.chop(4);
            place(label(this, QStringLiteral("SNF"), false), 13000, top, 800, 330);
        }
        place(label(this, caption), 12200, top, caption.size() > 6 ? 1700 : 800, 330);
        *t.value = label(this, QStringLiteral("0"), false);
        (*t.value)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        place(*t.value, 13900, top, 1300, 330);
        top += 340;
    }
    place(label(this, QStringLiteral("saoTIMga va maonaU")), 12200, 4700, 3000, 330);
    place(label(this, QStringLiteral("vajanakaTa")), 12200, 5050, 1500, 330);
    cmdAutoLiter = button(this, QStringLiteral("Aa^Tao Aa^na"));
    place(cmdAutoLiter, 13700, 5050, 1500, 330);
    place(label(this, QStringLiteral("f^T maiSana")), 12200, 5400, 1500, 330);
    cmdAutoFat = button(this, QStringLiteral("Aa^Tao Aa^na"));
    place(cmdAutoFat, 13700, 5400, 1500, 330);
    cmdPrinterOnOff = button(this, kPrinterOn);
    place(cmdPrinterOnOff, 12200, 5800, 3000, 360);
    Command3 = button(this, QStringLiteral(" dUQa saMklana nasaNaaro saBaasad"));
    place(Command3, 12200, 6200, 3000, 360);
    Command1 = button(this, QStringLiteral("&baahor"));
    place(Command1, 12200, 6600, 3000, 360);
    cmdAutoSetting = button(this, QStringLiteral(" Aa^Tao saoTIMgja"));
    place(cmdAutoSetting, 12200, 7000, 3000, 360);

    // The bottom: key prompts and shortcut legends.
    lblFooter = label(this, QString());
    place(lblFooter, 120, 8850, 9000, 360);
    auto legend = [this](QLabel*& key, const char* keyText, QLabel*& caption, const char* text, int left, int top) {
        key = label(this, QString::fromLatin1(keyText), false);
        place(key, left, top, 600, 330);
        caption = label(this, QString::fromLatin1(text));
        place(caption, left + 600, top, 2800, 330);
    };
    legend(lblF3, "F3:", lblMemberForm, "]%padkacao rijasTr", 120, 9250);
    legend(lblF4, "F4 :", lblMilkSales, "dUQa ivaËI", 3600, 9250);
    legend(lblF7, "F5:", lblMilk, "vaOyai@tk vyavahar maaihtI", 7100, 9250);
    legend(lblF6, "F6 :", lblUchal, "]cala naavao", 120, 9650);
    legend(lblF9, "F9 :", lblSearch, "KaV ivaËI", 3600, 9650);
    legend(Label24, "F11 :", Label20, "]cala jamaa", 7100, 9650);
    legend(lblF10, "F10 :", lblDelete, "roka^D- iDlaIT krNyaasaazI", 10600, 9250);
    lblMilkSales->setText(QStringLiteral("dUQa iva\u00CBI"));
    lblSearch->setText(QStringLiteral("KaV iva\u00CBI"));
    lblF10->hide();
    lblDelete->hide();
    Frame2 = new QWidget(this);
    place(Frame2, 9300, 9250, 5900, 800);
    Frame2->hide();
    Drive1 = new QComboBox(Frame2);
    Drive1->setEditable(true);
    Drive1->addItems(transferFolders());
    place(Drive1, 0, 0, 2900, 360);
    cmdExportCollection = button(Frame2, QStringLiteral("Export To"), false);
    place(cmdExportCollection, 3000, 0, 1400, 360);
    cmdImportMembers = button(Frame2, QStringLiteral("Import From"), false);
    place(cmdImportMembers, 4450, 0, 1400, 360);
    lblMobileNo = label(this, QString(), false);
    place(lblMobileNo, 9300, 8850, 1800, 330);
    lblCity = label(this, QString());
    place(lblCity, 11200, 8850, 2000, 330);
    lblActualCollectionTime = label(this, QString(), false);
    lblActualCollectionTime->hide();
    lblJadadarLabel = label(this, QStringLiteral("jaada dr"));
    place(lblJadadarLabel, 5100, 2330, 900, 330);
    lblExtraRate = label(this, QStringLiteral("0"), false);
    place(lblExtraRate, 6000, 2330, 700, 330);
    lblExtraAmt = label(this, QStringLiteral("0"), false);
    place(lblExtraAmt, 6700, 2330, 1000, 330);
    for (QWidget* w : {static_cast<QWidget*>(lblJadadarLabel), static_cast<QWidget*>(lblExtraRate),
                       static_cast<QWidget*>(lblExtraAmt)})
        w->hide();

    m_row = {maskDate, txtTime, txtCollectionNo, txtMemberNo, ComboMemberName, txtAnimal, txtLiters,
             txtFat,   txtCLR,  txtSNF,          txtRate,     txtAmount,       cmdGo};
    for (int i = 0; i + 1 < m_row.size(); ++i)
        setTabOrder(m_row[i], m_row[i + 1]);
    setTabOrder(cmdGo, cmdAutoLiter);
    // The fat box colours itself as its reader decides: an analyser stream that gives the cow's fat
    // leaves it as it is.
    for (QWidget* w : m_row)
        if (w != cmdGo && w != txtFat)
            setFocusColours(w, vbColour(16777215), vbColour(kFocusColour));
    setBackColour(txtFat, vbColour(16777215));
    setFocusColours(cmdGo, vbColour(12648447), vbColour(kFocusColour));
    // After the save button: the delete, the shift's grid and its tools, the options, then the panel.
    ui::tabAfter(cmdGo, {Command7, DataGridInwards, chkSerachMode, Combo1, Command5, Command6, chkSkipSNF, Check1,
                         Check2, Text1, Check3, Check4});

    on(cmdGo, &QPushButton::clicked, &frmCollectionSNF::cmdGo_Click);
    on(Command7, &QPushButton::clicked, &frmCollectionSNF::Command7_Click);
    on(Command6, &QPushButton::clicked, &frmCollectionSNF::Command6_Click);
    on(cmdPrinterOnOff, &QPushButton::clicked, &frmCollectionSNF::cmdPrinterOnOff_Click);
    on(Command1, &QPushButton::clicked, [this] {
        ClearEntryLine();
        reject();
    });
    on(Command5, &QPushButton::clicked, &frmCollectionSNF::Command5_Click);
    on(cmdExportCollection, &QPushButton::clicked, &frmCollectionSNF::cmdExportCollection_Click);
    on(cmdImportMembers, &QPushButton::clicked, &frmCollectionSNF::cmdImportMembers_Click);
    on(cmdAutoSetting, &QPushButton::clicked, [this] { runShortcut(kSettingsButton); });
    on(Command3, &QPushButton::clicked, [this] {
        // As after any screen opened from here, the next save reads the shift again.
        m_shiftView.inStep = false;
        m_shiftView.sumsRead = false;
        m_entryLinesEmpty = false;
        ScreenRegistry::openModal(QStringLiteral("frmAbsenseMemberCollection"), this);
    });
    on(chkSkipSNF, &QCheckBox::toggled, &frmCollectionSNF::chkSkipSNF_Click);
    on(Check3, &QCheckBox::clicked, [this] { txtCLR->setEnabled(!txtCLR->isEnabled()); });
    on(Check2, &QCheckBox::toggled, [this](bool on) { Text1->setVisible(on); });
    on(cmdAutoLiter, &QPushButton::clicked, [this] {
        const bool on = cmdAutoLiter->text() != kOn;
        runtime().gAutoLiters = on ? Yes : No;
        cmdAutoLiter->setText(on ? kOn : kOff);
    });
    on(cmdAutoFat, &QPushButton::clicked, [this] {
        const bool on = cmdAutoFat->text() != kOn;
        runtime().gAutoFat = on ? Yes : No;
        cmdAutoFat->setText(on ? kOn : kOff);
    });
    const QList<std::pair<QPushButton*, const char*>> sorts = {{cmdLtrOrder, "Liters"}, {cmdFatOrder, "Fat"},
                                                               {CmdCLROrder, "CLR"},    {CmdSNFOrder, "SNF"},
                                                               {cmdRateOrder, "Rate"},  {cmdAmtOrder, "Amount"}};
    for (const auto& [b, column] : sorts) {
        const QString c = QString::fromLatin1(column);
        on(b, &QPushButton::clicked, [this, b = b, c] { sortBy(b, c); });
    }
    for (QLineEdit* e : {txtMemberNo, txtAnimal, txtLiters, txtFat, txtRate})
        on(e, &QLineEdit::textChanged, [this, e] { filterBy(e); });
    on(ComboMemberName, &QComboBox::editTextChanged, [this] { filterBy(ComboMemberName); });
    on(Combo1, &QComboBox::currentTextChanged, &frmCollectionSNF::Combo1_Change);
    on(DataGridInwards, &QTableView::doubleClicked, &frmCollectionSNF::DataGridInwards_DblClick);

    collection::PouringHost host;
    host.screen = this;
    host.ComboMemberName = ComboMemberName;
    host.txtMemberNo = txtMemberNo;
    host.txtAnimal = txtAnimal;
    host.txtTime = txtTime;
    host.txtLiters = txtLiters;
    host.txtFat = txtFat;
    host.txtCLR = txtCLR;
    host.txtSNF = txtSNF;
    host.txtRate = txtRate;
    host.txtAmount = txtAmount;
    host.Text1 = Text1;
    host.Check1 = Check1;
    host.date = [this] { return entryDate(); };
    host.editingSaved = [this] { return EditingSaved; };
    host.fixSnfCow = [this] { return FixSnfCow; };
    host.fixSnfBuff = [this] { return FixSnfBuff; };
    host.GetFatSnfRate = [this] { guarded([this] { GetFatSnfRate(); }); };
    host.snfLeave = [this] { guarded([this] { snfLeaveSteps(); }); };
    host.amountText = &collection::amountText;
    host.save = [this] { guarded([this] { cmdGo_Click(); }); };
    host.moveOn = [this] { moveToNext(); };
    m_devices = std::make_unique<collection::PouringDevices>(devices::Family::Reference, std::move(host));

    guarded([this] { Form_Load(); });
    m_loading = false;
    maskDate->setFocus();
}

frmCollectionSNF::~frmCollectionSNF()
{
    --g_open;
}

devices::DeviceReaders& frmCollectionSNF::devices()
{
    return m_devices->readers();
}

collection::PouringStore frmCollectionSNF::store()
{
    return PouringStore(runtime().gConnection, runtime().gCompanyId);
}

bool frmCollectionSNF::handOverMode() const
{
    return dates::parseDateText(runtime().gReportType).isValid();
}

QDate frmCollectionSNF::entryDate() const
{
    const QString text = maskDate->legacyText();
    const QDate d = dates::parseDateText(text);
    if (!d.isValid() || text.mid(3, 2).toInt() > 12)
        return {};
    return d;
}

void frmCollectionSNF::Form_Load()
{
    RunTimeState& rt = runtime();
    Database& db = rt.gConnection;
    if (settings::value(QString::fromLatin1(settings::kStartWithClrEntry)).toBool()) {
        Check3->setChecked(true);
        txtCLR->setEnabled(false);
    }
    if (rt.gEditionCode != QLatin1String("PS")) {
        lblF4->hide();
        lblMilkSales->hide();
    }
    if (rt.gSnfMode == QLatin1String("NOSNF")) {
        chkSkipSNF->setChecked(true);
        chkSkipSNF->hide();
    }
    chkSkipSNF_Click();
    if (rt.gInstallRole != QLatin1String("SERVER")) {
        Frame2->show();
        for (QWidget* w :
             {lblMilk, lblMilkSales, lblUchal, lblSearch, lblMemberForm, lblF6, lblF9, lblF4, lblF7, lblF3})
            w->hide();
    } else {
        Frame2->hide();
    }
    if (handOverMode() && !rt.gOpenMode.trimmed().isEmpty() && rt.gOpenCollectionNo > 0) {
        const QDate handed = dates::parseDateText(rt.gReportType);
        txtTime->setText(rt.gOpenMode.trimmed());
        txtCollectionNo->setText(QString::number(rt.gOpenCollectionNo));
        const bool found =
            db.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM MilkCollections WHERE CollectionDate = ? "
                                     "AND CollectionTime = ? AND CollectionNo = ?)"),
                      {handed, rt.gOpenMode.trimmed(), rt.gOpenCollectionNo})
                .toBool();
        if (found) {
            maskDate->setLegacyText(dates::dateText(handed));
        } else {
            const QDate april(rt.gAccountingYear.left(4).toInt(), 4, 1);
            maskDate->setLegacyText(dates::dateText(april));
            rt.gAppDate = april;
        }
    }
    lblCompanyName->setText(rt.gSocietyName);
    BindShiftGrid();
    settingsChanged();
    const PouringSettings& s = pouringSettings();
    const bool snfPricing = s.fatRateType == FatAndSnfPricing;
    for (QLineEdit* e : {txtCLR, txtSNF}) {
        e->setReadOnly(!snfPricing);
        if (!snfPricing)
            e->setEnabled(false);
    }
    for (QLabel* l : {Label8, Label9}) {
        l->setAutoFillBackground(true);
        setBackColour(l, vbColour(snfPricing ? 12648447 : 255));
        if (!snfPricing)
            l->clear();
    }
    m_devices->setUpPorts();
    collection::clearPouringsCopy(db);
    RefreshShiftGrid();
    if (!handOverMode())
        maskDate->setLegacyText(dates::dateText(rt.gAppDate));
    FillMemberNames();
    if (settings::value(QString::fromLatin1(settings::kStartWithClrFromSnf)).toBool())
        Check1->setChecked(true);
    cmdAutoFat->setText(rt.gAutoFat == Yes ? kOn : kOff);
    // That analyser fills fat, CLR and SNF from its stream on the scale port.
    if (m_devices->openScalePortStream())
        for (QLineEdit* e : {txtFat, txtCLR, txtSNF})
            e->setEnabled(false);
    cmdAutoLiter->setText(rt.gAutoLiters == Yes ? kOn : kOff);
    ShowPouringTime();
    if (rt.gSmsSwitch == QLatin1String("ON"))
        Check4->setChecked(true);
    lockRow();
    txtTime->setEnabled(true);
}

void frmCollectionSNF::done(int r)
{
    RunTimeState& rt = runtime();
    rt.gReportType.clear();
    rt.gOpenMode.clear();
    rt.gOpenCollectionNo = 0;
    m_devices->closePorts();
    Form::done(r);
}

void frmCollectionSNF::ShowPouringTime()
{
    const QTime t = Clock::time();
    lblActualCollectionTime->setText(pouringTimeText(t.hour(), t.minute()));
}

void frmCollectionSNF::lockRow()
{
    for (QWidget* w :
         {static_cast<QWidget*>(DataGridInwards), static_cast<QWidget*>(txtCollectionNo),
          static_cast<QWidget*>(txtMemberNo), static_cast<QWidget*>(ComboMemberName), static_cast<QWidget*>(txtAnimal),
          static_cast<QWidget*>(txtLiters), static_cast<QWidget*>(txtRate), static_cast<QWidget*>(cmdGo)})
        w->setEnabled(false);
    txtFat->setEnabled(runtime().gAutoFat != Yes);
}

bool frmCollectionSNF::eventFilter(QObject* watched, QEvent* event)
{
    auto* w = qobject_cast<QWidget*>(watched);
    if (m_loading || !w || w->window() != this)
        return Form::eventFilter(watched, event);
    // The combo's line edit stands for the combo.
    if (w->parentWidget() == ComboMemberName)
        w = ComboMemberName;
    switch (event->type()) {
    case QEvent::FocusIn:
        // Back from the member list's popup: the box was never left.
        if (watched != w || static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason)
            break;
        // The boxes the focus passes on its way elsewhere do no work.
        if (focusEntered(w))
            enter(w);
        break;
    case QEvent::FocusOut: {
        if (watched != w)
            break;
        if (w == txtFat)
            setBackColour(txtFat, vbColour(16777215));
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
            break;
        focusLeft([&] { leave(w); });
        break;
    }
    case QEvent::KeyPress:
        if (keyPress(w, static_cast<QKeyEvent*>(event)))
            return true;
        break;
    case QEvent::MouseButtonDblClick: {
        static const QList<std::pair<QLabel * frmCollectionSNF::*, int>> legends = {
            {&frmCollectionSNF::lblMilk, Qt::Key_F5},
            {&frmCollectionSNF::lblMilkSales, Qt::Key_F4},
            {&frmCollectionSNF::lblUchal, Qt::Key_F6},
            {&frmCollectionSNF::lblSearch, Qt::Key_F9},
            {&frmCollectionSNF::Label20, Qt::Key_F11}};
        for (const auto& [label, key] : legends)
            if (watched == this->*label) {
                if (runtime().gInstallRole == QLatin1String("SERVER"))
                    runShortcut(key);
                return true;
            }
        break;
    }
    default:
        break;
    }
    return Form::eventFilter(watched, event);
}

void frmCollectionSNF::enter(QWidget* w)
{
    RunTimeState& rt = runtime();
    if (w == maskDate) {
        if (!handOverMode()) {
            if (!rt.gAppDate.isValid())
                rt.gAppDate = Clock::today();
            maskDate->setLegacyText(dates::dateText(rt.gAppDate));
        }
        lockRow();
        if (entryDate().isValid())
            QTimer::singleShot(0, maskDate, [this] { maskDate->selectAll(); });
    } else if (w == txtTime) {
        txtCollectionNo->setEnabled(true);
        lblFooter->setText(kShiftPrompt);
    } else if (w == txtCollectionNo) {
        txtCollectionNo_GotFocus();
    } else if (w == txtMemberNo) {
        txtMemberNo->selectAll();
        if (!ComboMemberName->currentText().trimmed().isEmpty()) {
            lblF10->show();
            lblDelete->show();
        }
        if (rt.gInstallRole == QLatin1String("SERVER")) {
            lblF9->show();
            lblSearch->show();
        }
    } else if (w == ComboMemberName) {
        ComboMemberName_GotFocus();
    } else if (w == txtAnimal) {
        txtAnimal_GotFocus();
    } else if (w == txtLiters) {
        guarded([this] { m_devices->ReadScaleLitres(); });
    } else if (w == txtFat) {
        if (!fatFromStream())
            setBackColour(txtFat, vbColour(kFocusColour));
        guarded([this] { m_devices->ReadAnalyserFat(); });
    } else if (auto* e = qobject_cast<QLineEdit*>(w); e && (e == txtCLR || e == txtSNF || e == txtRate)) {
        QTimer::singleShot(0, e, [e] { e->selectAll(); });
    }
}

void frmCollectionSNF::leave(QWidget* w)
{
    if (w == maskDate)
        maskDate_LostFocus();
    else if (w == txtTime)
        txtTime_LostFocus();
    else if (w == txtCollectionNo)
        txtCollectionNo_LostFocus();
    else if (w == txtMemberNo)
        txtMemberNo_LostFocus();
    else if (w == ComboMemberName)
        ComboMemberName_LostFocus();
    else if (w == txtAnimal)
        txtAnimal_LostFocus();
    else if (w == txtLiters)
        txtLiters_LostFocus();
    else if (w == txtFat)
        txtFat_LostFocus();
    else if (w == txtCLR)
        txtCLR_LostFocus();
    else if (w == txtSNF)
        txtSNF_LostFocus();
    else if (w == txtRate)
        txtRate_LostFocus();
    else if (w == cmdGo)
        focusTo(txtCollectionNo);
}

bool frmCollectionSNF::keyPress(QWidget* w, QKeyEvent* e)
{
    if (w == txtTime)
        return wordBoxKey(txtTime, e, Morning, Evening);
    if (w == txtAnimal)
        return wordBoxKey(txtAnimal, e, Cow, Buffalo);
    if (w == txtCollectionNo)
        return collectionNoKey(txtCollectionNo, e);
    if (w == txtMemberNo)
        return !numericKey(e, false);
    if (w == txtLiters || w == txtFat || w == txtCLR || w == txtSNF || w == txtRate)
        return !numericKey(e, true);
    return false;
}

bool frmCollectionSNF::Form_KeyDown(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        ClearEntryLine();
        reject();
        return true;
    }
    if (e->key() == Qt::Key_F10 && focusWidget() == txtMemberNo) {
        Command7_Click();
        return true;
    }
    if (e->key() >= Qt::Key_F2 && e->key() <= Qt::Key_F12 && e->key() != Qt::Key_F10) {
        runShortcut(e->key());
        return true;
    }
    return false;
}

MenuAction frmCollectionSNF::shortcutAction(int key)
{
    return pouringShortcut(key);
}

void frmCollectionSNF::runShortcut(int key)
{
    // The screen opened may have used the working copies for its own rows.
    m_shiftView.inStep = false;
    m_shiftView.sumsRead = false;
    m_entryLinesEmpty = false;
    runPouringShortcut(this, key, runtime().gInstallRole != QLatin1String("SERVER"));
    // The settings screen is one of those a key opens.
    settingsChanged();
    if (key == Qt::Key_F3)
        FillMemberNames();
}

void frmCollectionSNF::maskDate_LostFocus()
{
    if (!entryDate().isValid() && maskDate->isEnabled())
        focusTo(maskDate);
}

void frmCollectionSNF::txtTime_LostFocus()
{
    if (!entryDate().isValid()) {
        focusTo(maskDate);
        return;
    }
    lblFooter->clear();
    if (shift() != Morning && shift() != Evening) {
        focusTo(txtTime);
        return;
    }
    PouringStore s = store();
    NextCollectionNo = s.nextSavedNumber(entryDate(), shift());
    if (!handOverMode()) {
        txtCollectionNo->setText(QString::number(NextCollectionNo));
    } else {
        txtMemberNo->setEnabled(true);
        ComboMemberName->setEnabled(true);
        txtLiters->setEnabled(true);
    }
    if (runtime().gSnfMode == QLatin1String("NOSNF"))
        chkSkipSNF->setChecked(true);
    s.loadShift(entryDate(), shift());
    RefreshShiftGrid();
    if (pouringSettings().showCollectionDetails == Yes) {
        CalShiftLitres();
        CalShiftAvg();
    }
    focusTo(txtCollectionNo);
}

void frmCollectionSNF::txtCollectionNo_GotFocus()
{
    for (QWidget* w : {static_cast<QWidget*>(DataGridInwards), static_cast<QWidget*>(txtMemberNo),
                       static_cast<QWidget*>(ComboMemberName), static_cast<QWidget*>(txtAnimal),
                       static_cast<QWidget*>(txtLiters), static_cast<QWidget*>(txtRate), static_cast<QWidget*>(cmdGo)})
        w->setEnabled(true);
    txtFat->setEnabled(!(runtime().gWeighScale == QLatin1String("SEIGNORLAC") && runtime().gAutoFat == Yes));
    if (shift().isEmpty()) {
        focusTo(txtTime);
        return;
    }
    QTimer::singleShot(0, txtCollectionNo, [this] { txtCollectionNo->selectAll(); });
}

void frmCollectionSNF::txtCollectionNo_LostFocus()
{
    const bool linesEmpty = std::exchange(m_entryLinesEmpty, false);
    ShowPouringTime();
    if (SkipNextCheck == 1) {
        SkipNextCheck = 0;
        return;
    }
    const QString text = txtCollectionNo->text().trimmed();
    if (n::val(text) == 0) {
        ClearEntryLine();
        txtCollectionNo->setText(QString::number(NextCollectionNo));
        focusTo(txtCollectionNo);
        return;
    }
    if (!n::isNumeric(text)) {
        m_numberFlag = true;
        focusTo(txtCollectionNo);
        return;
    }
    m_numberFlag = false;
    PouringStore s = store();
    const auto p = s.recall(entryDate(), shift(), int(n::val(text)));
    if (!p) {
        showText(txtCollectionNo, QString::number(NextCollectionNo));
        EditingSaved = 0;
        if (!linesEmpty)
            s.clearEntryLines();
        return;
    }
    EditingSaved = 1;
    txtMemberNo->setText(QString::number(p->memberNo));
    setComboText(ComboMemberName, p->memberName);
    txtAnimal->setText(p->animal);
    txtLiters->setText(n::format(p->liters, 2));
    txtFat->setText(n::format(p->fat, 1));
    txtCLR->setText(n::format(p->clr, 1));
    txtSNF->setText(n::format(p->snf, 1));
    txtRate->setText(n::format(p->rate, 2));
    txtAmount->setText(n::format(p->amount, 2));
    lblCity->setText(p->city);
    CowCommission = p->cowCommission;
    BuffCommission = p->buffCommission;
    focusTo(txtMemberNo);
}

void frmCollectionSNF::txtMemberNo_LostFocus()
{
    lblF10->hide();
    lblDelete->hide();
    lblF7->hide();
    lblMilk->hide();
    if (SkipNextCheck == 1) {
        SkipNextCheck = 0;
        return;
    }
    const qint64 no = qint64(number(txtMemberNo));
    if (no == 0) {
        txtMemberNo->clear();
        return;
    }
    const auto m = members::findMember(runtime().gConnection, members::By::Number(no),
                                       members::Company::Open(runtime().gCompanyId), members::Order::RowId);
    if (!m) {
        if (txtMemberNo->isEnabled())
            txtMemberNo->clear();
    } else {
        takeUpMember(*m);
    }
    focusTo(txtAnimal->isEnabled() ? static_cast<QWidget*>(txtAnimal) : txtLiters);
}

void frmCollectionSNF::takeUpMember(const members::MemberRow& m)
{
    showMemberName(m.name);
    const QString animal = m.animal.trimmed();
    if (animal == BothAnimals) {
        txtAnimal->setEnabled(true);
        if (txtAnimal->text().trimmed().isEmpty())
            txtAnimal->clear();
    } else {
        txtAnimal->setText(animal);
        txtAnimal->setEnabled(false);
    }
    lblMobileNo->setText(m.address);
    FixFatCow = m.fixFatCow;
    FixSnfCow = m.fixSnfCow;
    FixFatBuff = m.fixFatBuff;
    FixSnfBuff = m.fixSnfBuff;
    prefill();
    lblCity->setText(m.city);
}

void frmCollectionSNF::prefill()
{
    if (runtime().gAutoFat == Yes || number(txtAmount) > 0)
        return;
    const bool cow = txtAnimal->text().trimmed() == Cow;
    showText(txtFat, n::plainText(cow ? FixFatCow : FixFatBuff));
    showText(txtSNF, n::plainText(cow ? FixSnfCow : FixSnfBuff));
}

void frmCollectionSNF::FillMemberNames()
{
    fillMemberNames(ComboMemberName, runtime().gConnection);
    m_nameRows.clear();
    for (int i = ComboMemberName->count() - 1; i >= 0; --i)
        m_nameRows.insert(ComboMemberName->itemText(i), i);
}

// The list's row of the name is taken at once, as the list takes it itself when the focus passes it (by a search
// through every name); a name the list lacks stands as it is.
void frmCollectionSNF::showMemberName(const QString& name)
{
    const auto it = m_nameRows.constFind(name);
    if (name.isEmpty() || it == m_nameRows.constEnd() || *it >= ComboMemberName->count() ||
        ComboMemberName->itemText(*it) != name) {
        setComboText(ComboMemberName, name);
        return;
    }
    if (ComboMemberName->currentIndex() != *it)
        ComboMemberName->setCurrentIndex(*it);
    if (ComboMemberName->currentText() != name)
        ComboMemberName->setEditText(name);
}

void frmCollectionSNF::ComboMemberName_GotFocus()
{
    if (!txtMemberNo->text().isEmpty())
        return;
    FillMemberNames();
    QTimer::singleShot(0, ComboMemberName, [this] {
        if (ComboMemberName->hasFocus())
            ComboMemberName->showPopup();
    });
}

void frmCollectionSNF::ComboMemberName_LostFocus()
{
    if (SkipNextCheck != 0) {
        SkipNextCheck = 0;
        return;
    }
    const QString name = ComboMemberName->currentText().trimmed();
    if (name.isEmpty()) {
        if (ComboMemberName->isEnabled()) {
            MessageService::inform(kNameMissing, this);
            focusTo(ComboMemberName);
        }
        return;
    }
    const bool numberBlank = txtMemberNo->text().trimmed().isEmpty();
    if (numberBlank && ComboMemberName->isEnabled())
        focusTo(ComboMemberName);
    const auto m = members::findMember(runtime().gConnection, members::By::TrimmedName(name), members::Company::Any(),
                                       members::Order::Number);
    if (!m) {
        FillMemberNames();
        if (number(txtMemberNo) == 0)
            QTimer::singleShot(0, ComboMemberName, [this] {
                if (ComboMemberName->hasFocus())
                    ComboMemberName->showPopup();
            });
        return;
    }
    txtMemberNo->setText(QString::number(m->number));
    takeUpMember(*m);
    if (!numberBlank && txtAnimal->isEnabled())
        focusTo(txtAnimal);
}

void frmCollectionSNF::txtAnimal_GotFocus()
{
    if (ComboMemberName->currentText().trimmed().isEmpty()) {
        ComboMemberName->setEnabled(true);
        return;
    }
    if (number(txtMemberNo) == 0) {
        focusTo(txtMemberNo);
        return;
    }
    lblFooter->setText(kAnimalPrompt);
}

void frmCollectionSNF::txtAnimal_LostFocus()
{
    if (ComboMemberName->currentText().trimmed().isEmpty()) {
        ComboMemberName->setEnabled(true);
        return;
    }
    lblFooter->clear();
    if (txtAnimal->text().trimmed().isEmpty() && txtAnimal->isEnabled()) {
        focusTo(txtAnimal);
        return;
    }
    prefill();
}

void frmCollectionSNF::txtLiters_LostFocus()
{
    if (ComboMemberName->currentText().trimmed().isEmpty()) {
        ComboMemberName->setEnabled(true);
        focusTo(ComboMemberName);
        return;
    }
    const QString animal = txtAnimal->text().trimmed();
    if (SkipNextCheck == 0 && (animal == Cow || animal == Buffalo)) {
        if (number(txtLiters) == 0) {
            txtLiters->setText(QStringLiteral("0.00"));
            focusTo(txtLiters);
            return;
        }
        showText(txtLiters, n::format(number(txtLiters), 2));
    } else {
        SkipNextCheck = 0;
    }
    showTransport();
}

void frmCollectionSNF::showTransport()
{
    const double rate =
        transportRateFor(runtime().gConnection, txtAnimal->text(), qint64(number(txtMemberNo)), number(txtLiters));
    lblExtraRate->setText(rate > 0 ? n::plainText(rate) : QStringLiteral("0"));
    const bool shown = rate > 0;
    lblExtraAmt->setText(shown ? n::format(n::viaPlainText(number(txtLiters) * rate), 2) : QStringLiteral("0"));
    for (QWidget* w : {static_cast<QWidget*>(lblJadadarLabel), static_cast<QWidget*>(lblExtraRate),
                       static_cast<QWidget*>(lblExtraAmt)})
        w->setVisible(shown);
}

bool frmCollectionSNF::fatFromStream() const
{
    const RunTimeState& rt = runtime();
    return rt.gLactoScanner.trimmed() != QLatin1String(devices::kNoStream) && !Text1->text().trimmed().isEmpty() &&
           txtAnimal->text().trimmed() == Cow && rt.gWeighScale == QLatin1String(devices::kElectroFw);
}

void frmCollectionSNF::GetMemberOverRate()
{
    const OverRate o = collection::GetMemberOverRate(runtime().gConnection, txtAnimal->text(),
                                                     qint64(number(txtMemberNo)), number(txtFat), number(txtLiters));
    CowCommission = o.cow;
    BuffCommission = o.buff;
}

void frmCollectionSNF::GetFatSnfRate()
{
    const double rate = rates::GetFatSnfRate(runtime().gConnection, txtAnimal->text(), lblCity->text().trimmed(),
                                             entryDate(), number(txtFat), number(txtSNF));
    showText(txtRate, rate == 0 ? QStringLiteral("0") : n::format(rate, 2));
}

void frmCollectionSNF::snfLeaveSteps()
{
    RunTimeState& rt = runtime();
    const PouringSettings& s = pouringSettings();
    SnfLeaveInput in;
    in.clr = txtCLR->text();
    in.snf = txtSNF->text();
    in.fat = number(txtFat);
    in.fatAndSnfPricing = s.fatRateType == FatAndSnfPricing;
    in.clrFromSnf = Check1->isChecked();
    in.analyserGivesClr = rt.gAutoFat == Yes && rt.gWeighScale == QLatin1String("SEIGNORLAC");
    in.fixSnf = fixedSnfFor(txtAnimal->text(), FixSnfCow, FixSnfBuff);
    const SnfLeave out = leaveSnf(in);
    showText(txtCLR, out.clr);
    showText(txtSNF, out.snf);
    GetFatSnfRate();
}

void frmCollectionSNF::txtCLR_LostFocus()
{
    const PouringSettings& s = pouringSettings();
    const ClrLeave out = leaveClr(txtCLR->text(), txtSNF->text(), number(txtFat), s.fatRateType == FatAndSnfPricing);
    txtCLR->setText(out.clr);
    txtSNF->setText(out.snf);
}

void frmCollectionSNF::txtSNF_LostFocus()
{
    snfLeaveSteps();
}

void frmCollectionSNF::txtFat_LostFocus()
{
    RunTimeState& rt = runtime();
    CowCommission = 0;
    BuffCommission = 0;
    if (txtAnimal->text().trimmed().isEmpty()) {
        txtAnimal->setEnabled(true);
        focusTo(txtAnimal);
        return;
    }
    const PouringSettings& s = pouringSettings();
    if (s.calOverRate == Yes)
        GetMemberOverRate();
    const bool skip = chkSkipSNF->isChecked();
    if (number(txtSNF) >= 0 && txtSNF->isEnabled()) {
        if (Check3->isChecked()) {
            txtCLR->setEnabled(true);
            focusTo(txtCLR);
            return;
        }
        if (!skip)
            focusTo(txtSNF);
        if (handOverMode())
            return;
    }
    if (rt.gSnfMode == QLatin1String("YESSNF")) {
        if (rt.gAutoFat != Yes && txtSNF->isEnabled()) {
            if (skip)
                snfLeaveSteps();
            else
                focusTo(txtSNF);
            return;
        }
        if (rt.gLactoScanner == QLatin1String("MILKOTRONIC") && number(txtFat) > 0) {
            snfLeaveSteps();
            if (txtRate->isEnabled() && number(txtRate) > 0)
                txtRate_LostFocus();
            if (cmdGo->isEnabled()) {
                focusTo(cmdGo);
                return;
            }
        }
    }
    if (rt.gAutoFat == Yes && number(txtFat) <= 0 && txtFat->isEnabled()) {
        m_devices->ReadLitresAndFatW();
        focusTo(txtFat);
        return;
    }
    if (rt.gSnfMode != QLatin1String("NOSNF")) {
        if (Check3->isChecked() && txtCLR->isEnabled()) {
            focusTo(txtCLR);
            return;
        }
        if (!skip)
            return;
    }
    showText(txtCLR, QStringLiteral("0"));
    showText(txtSNF, QStringLiteral("0"));
    snfLeaveSteps();
    focusTo(txtRate);
}

void frmCollectionSNF::txtRate_LostFocus()
{
    if (number(txtFat) != 0 && SkipNextCheck == 0) {
        if (number(txtRate) == 0) {
            txtRate->setText(QStringLiteral("0.00"));
            focusTo(txtRate);
            return;
        }
        showText(txtRate, n::format(number(txtRate), 2));
    } else {
        SkipNextCheck = 0;
    }
    showText(txtAmount, amountText(number(txtRate), number(txtLiters)));
}

void frmCollectionSNF::chkSkipSNF_Click()
{
    const SkipSnfLayout l = skipSnfLayout(chkSkipSNF->isChecked());
    for (QWidget* w : {static_cast<QWidget*>(Label8), static_cast<QWidget*>(Label9), static_cast<QWidget*>(txtCLR),
                       static_cast<QWidget*>(txtSNF), static_cast<QWidget*>(CmdCLROrder),
                       static_cast<QWidget*>(CmdSNFOrder), static_cast<QWidget*>(Check1)})
        w->setVisible(l.qualityShown);
    place(lblRate, l.rateLeft, 1500, 900, 340);
    place(txtRate, l.rateLeft, 1860, 900, 400);
    place(lblAmount, l.amountLeft, 1500, 1400, 340);
    place(txtAmount, l.amountLeft, 1860, 1400, 400);
    place(cmdRateOrder, l.rateOrderLeft, 2280, 400, 300);
    place(cmdAmtOrder, l.amountOrderLeft, 2280, 400, 300);
    if (!m_loading)
        FormatShiftGrid();
}

Pouring frmCollectionSNF::pouringOnScreen() const
{
    Pouring p;
    p.companyId = runtime().gCompanyId;
    p.date = entryDate();
    p.shift = shift();
    p.number = int(number(txtCollectionNo));
    p.memberNo = qint64(number(txtMemberNo));
    p.memberName = ComboMemberName->currentText();
    p.animal = txtAnimal->text();
    p.liters = number(txtLiters);
    p.fat = number(txtFat);
    p.rate = number(txtRate);
    p.amount = n::amount(txtAmount->text());
    p.time = lblActualCollectionTime->text();
    p.city = lblCity->text().trimmed();
    p.clr = number(txtCLR);
    p.snf = number(txtSNF);
    p.cowCommission = CowCommission;
    p.buffCommission = BuffCommission;
    p.entryMode = cmdAutoLiter->text() == kOn ? EntryAuto : EntryManual;
    return p;
}

void frmCollectionSNF::cmdGo_Click()
{
    RunTimeState& rt = runtime();
    const SaveRefusalBoxes boxes{this,      maskDate,        txtMemberNo, txtAnimal,
                                 txtLiters, txtCollectionNo, Text1,       [this] { ClearEntryLine(); }};
    if (lblCity->text().trimmed().isEmpty()) {
        refuseSave(SaveOutcome::NoCentre, {}, rt.gAccountingYear, boxes);
        return;
    }
    if (rt.gCompanyId == 0) {
        refuseSave(SaveOutcome::NoCompany, {}, rt.gAccountingYear, boxes);
        return;
    }
    ShowPouringTime();
    const Pouring p = pouringOnScreen();
    const PouringSettings settings = pouringSettings();
    PouringStore s = store();
    const SaveOutcome outcome = s.save(p, settings);
    if (refuseSave(outcome, p, rt.gAccountingYear, boxes))
        return;
    // The member's SMS is built while the boxes still show the saved pouring and queued: the save never
    // waits for the gateway, and the answer never touches the save.
    if (Check4->isChecked())
        sms::SendPouringSms(rt.gConnection,
                            {maskDate->legacyText(), txtTime->text(), txtAnimal->text(), txtLiters->text(),
                             txtFat->text(), txtSNF->text(), txtRate->text(), txtAmount->text(), lblMobileNo->text()});
    Text1->clear();
    if (outcome == SaveOutcome::Saved)
        showSavedPouring(p);
    else
        RefreshShiftGrid();
    if (rt.gAutoLiters == Yes)
        m_devices->TareScale();
    // The save emptied the per-can lines.
    clearEntryBoxes();
    m_entryLinesEmpty = true;
    if (settings.showCollectionDetails == Yes) {
        CalShiftLitres();
        CalShiftAvg();
    }
    NextCollectionNo = s.nextNumber(p.date, p.shift);
    showText(txtCollectionNo, QString::number(NextCollectionNo));
    txtAnimal->setEnabled(true);
    printReceipt(settings);
    focusTo(txtCollectionNo);
}

const PouringSettings& frmCollectionSNF::pouringSettings()
{
    RunTimeState& rt = runtime();
    // Kept while nothing has written the settings' table since: a pouring's save leaves them as they were, and
    // a write of the settings (from here or a screen opened from here) makes the next read take them afresh.
    const qint64 changes = rt.gConnection.writesTo(QStringLiteral("AutoSettings"));
    if (!m_settings || m_settingsCompany != rt.gCompanyId || m_settingsChanges != changes) {
        m_settings = readPouringSettings(rt.gConnection, rt.gCompanyId);
        m_settingsCompany = rt.gCompanyId;
        m_settingsChanges = changes;
    }
    return *m_settings;
}

// Reads back only the saved row of the working copy: the grid and the sums take it as a reload would.
void frmCollectionSNF::showSavedPouring(const Pouring& p)
{
    if (!appendSavedPouring(DataGridInwards, runtime().gConnection, runtime().gCompanyId, p, m_shiftView))
        RefreshShiftGrid();
}

void frmCollectionSNF::printReceipt(const PouringSettings& settings)
{
    if (settings.printStatus == No || cmdPrinterOnOff->text() != kPrinterOn)
        return;
    printPouringReceipt(this, settings, runtime().gFixedReceiptFile);
}

void frmCollectionSNF::cmdPrinterOnOff_Click()
{
    const bool on = cmdPrinterOnOff->text() != kPrinterOn;
    CompanySettings::storePrintStatus(runtime().gConnection, runtime().gCompanyId, on ? Yes : No);
    settingsChanged();
    cmdPrinterOnOff->setText(on ? kPrinterOn : kPrinterOff);
}

void frmCollectionSNF::afterDelete()
{
    RefreshShiftGrid();
    ClearEntryLine();
    CalShiftLitres();
    NextCollectionNo = store().nextNumber(entryDate(), shift());
    txtCollectionNo->setText(QString::number(NextCollectionNo));
    focusTo(txtCollectionNo);
}

void frmCollectionSNF::Command7_Click()
{
    SkipNextCheck = 1;
    const PouringSettings settings = pouringSettings();
    if (store().deleteOne(entryDate(), shift(), int(number(txtCollectionNo)), settings) == DeleteOutcome::Paid) {
        MessageService::plain(PaidDeleteMessage, QString(), this);
        return;
    }
    afterDelete();
}

void frmCollectionSNF::Command6_Click()
{
    if (!MessageService::plainAsk(DeleteAllQuestion, QString(), this))
        return;
    const PouringSettings settings = pouringSettings();
    if (store().deleteShift(entryDate(), shift(), settings) == DeleteOutcome::Paid) {
        MessageService::plain(PaidDeleteMessage, QString(), this);
        return;
    }
    txtTime_LostFocus();
}

void frmCollectionSNF::ClearEntryLine()
{
    clearEntryBoxes();
    store().clearEntryLines();
    m_entryLinesEmpty = true;
}

void frmCollectionSNF::clearEntryBoxes()
{
    // Boxes already empty are left alone: clearing one lays its text out again for nothing.
    for (QLineEdit* e : {txtMemberNo, txtAnimal, txtLiters, txtFat, txtRate, txtAmount, txtCLR, txtSNF})
        if (!e->text().isEmpty())
            e->clear();
    // A frame that came for this row must not fill the next one.
    if (!Text1->text().isEmpty())
        Text1->clear();
    if (ComboMemberName->currentIndex() != -1 || !ComboMemberName->currentText().isEmpty())
        setComboText(ComboMemberName, QString());
    for (QLabel* l : {lblMobileNo, lblCity})
        if (!l->text().isEmpty())
            l->clear();
    EditingSaved = 0;
    // A recalled pouring's over-rate must not go with the next one when its fat box is never left.
    CowCommission = 0;
    BuffCommission = 0;
}

void frmCollectionSNF::BindShiftGrid()
{
    bindShiftGrid(DataGridInwards, runtime().gConnection);
    m_shiftView.listsShift = true;
    m_shiftView.inStep = true;
}

void frmCollectionSNF::RefreshShiftGrid()
{
    DataGridInwards->requery();
    m_shiftView.inStep = true;
    m_shiftView.sumsRead = false;
    FormatShiftGrid();
}

void frmCollectionSNF::FormatShiftGrid()
{
    formatShiftGrid(DataGridInwards, chkSkipSNF->isChecked());
}

void frmCollectionSNF::CalShiftLitres()
{
    collection::CalShiftLitres(heldSums(runtime().gConnection, runtime().gCompanyId, m_shiftView), m_totals);
    lblTotalCowLiters->setText(m_totals.cowLiters);
    lblTotalBuffLiters->setText(m_totals.buffLiters);
    lblTotalLtr->setText(m_totals.totalLiters);
}

void frmCollectionSNF::CalShiftAvg()
{
    m_totals.cowLiters = lblTotalCowLiters->text();
    m_totals.buffLiters = lblTotalBuffLiters->text();
    m_totals.totalLiters = lblTotalLtr->text();
    collection::CalShiftAvg(heldSums(runtime().gConnection, runtime().gCompanyId, m_shiftView), m_totals);
    lblAvgCowFat->setText(m_totals.cowFat);
    lblAvgCowsnf->setText(m_totals.cowSnf);
    lblAvgBuffFat->setText(m_totals.buffFat);
    lblAvgBuffsnf->setText(m_totals.buffSnf);
    lblTotalFat->setText(m_totals.totalFat);
}

void frmCollectionSNF::sortBy(QPushButton* b, const QString& column)
{
    sortShiftGrid(DataGridInwards, runtime().gConnection, b, column);
    m_shiftView.listsShift = true;
    m_shiftView.inStep = true;
    FormatShiftGrid();
}

void frmCollectionSNF::filterBy(QWidget* source)
{
    if (!chkSerachMode->isChecked())
        return;
    m_shiftView.listsShift = false;
    if (source == ComboMemberName) {
        searchShiftGrid(DataGridInwards, runtime().gConnection, SearchBox::MemberName, ComboMemberName->currentText());
    } else {
        const std::pair<QLineEdit*, SearchBox> boxes[] = {{txtMemberNo, SearchBox::MemberNo},
                                                          {txtLiters, SearchBox::Liters},
                                                          {txtFat, SearchBox::Fat},
                                                          {txtRate, SearchBox::Rate},
                                                          {txtAnimal, SearchBox::Animal}};
        for (const auto& [e, kind] : boxes)
            if (source == e)
                searchShiftGrid(DataGridInwards, runtime().gConnection, kind, e->text());
    }
    FormatShiftGrid();
}

void frmCollectionSNF::DataGridInwards_DblClick()
{
    const QString text = pickedCollectionNo(DataGridInwards);
    if (text.isEmpty())
        return;
    txtCollectionNo->setText(text);
    txtCollectionNo->setEnabled(true);
    focusTo(txtCollectionNo);
}

void frmCollectionSNF::Combo1_Change()
{
    sizeShiftGrid(DataGridInwards, Combo1->currentText());
}

QString frmCollectionSNF::transferFolder()
{
    if (folderPicker())
        return folderPicker()();
    const QString chosen = Drive1->currentText().trimmed();
    if (!chosen.isEmpty())
        return chosen;
    return QFileDialog::getExistingDirectory(this, QStringLiteral("Folder of the transfer file"));
}

void frmCollectionSNF::cmdExportCollection_Click()
{
    const QString folder = transferFolder();
    if (folder.isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ExchangeResult r = exportTo(runtime().gConnection, folder);
    QApplication::restoreOverrideCursor();
    MessageService::plain(r.ok ? QStringLiteral("The pourings were written to %1.").arg(folder) : r.message, QString(),
                          this);
}

void frmCollectionSNF::cmdImportMembers_Click()
{
    const QString folder = transferFolder();
    if (folder.isEmpty())
        return;
    RunTimeState& rt = runtime();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ExchangeResult r = importFrom(rt.gConnection, folder, rt.gCompanyId, rt.gAccountingYear,
                                        rt.gBackupFolder.isEmpty() ? paths::defaultBackupFolder() : rt.gBackupFolder);
    QApplication::restoreOverrideCursor();
    if (!r.ok) {
        MessageService::plain(r.message, QString(), this);
        return;
    }
    // The grid's model read the old file: every list and the shift are read again.
    m_entryLinesEmpty = false;
    FillMemberNames();
    if (entryDate().isValid() && (shift() == Morning || shift() == Evening)) {
        store().loadShift(entryDate(), shift());
        NextCollectionNo = store().nextNumber(entryDate(), shift());
    } else {
        collection::clearPouringsCopy(rt.gConnection);
    }
    RefreshShiftGrid();
    CalShiftLitres();
    CalShiftAvg();
    MessageService::plain(QStringLiteral("The database was taken from %1.").arg(folder), QString(), this);
}

void frmCollectionSNF::Command5_Click()
{
    const QColor current = backColour(DataGridInwards);
    const QColor chosen = colourPicker() ? colourPicker()(current)
                                         : QColorDialog::getColor(current, this, QStringLiteral("Select Color"));
    if (chosen.isValid())
        setBackColour(DataGridInwards, chosen);
}

} // namespace kovrel
