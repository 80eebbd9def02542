/*
 * Builds the exchange screen, writes member and rate files into the exchange folder and imports
 * the app's collection file from it. An export builds its bytes inside withDatabase, which picks
 * the database by the chosen format, and then stores them with writeExchangeFile; the member
 * export and Command4_Click go on to sendToNetwork. An import runs the other way: with Wi-Fi
 * ticked the file is first fetched from the network folder, then importWithWords reads the local
 * copy. The handlers share gmynetdrivepath as the network folder and the text of lblCity as the
 * place passed to exports and imports.
 */
#include "exchange/screens/frmIOTool.h"

#include "company/CompanyRecords.h"
#include "core/DateText.h"
#include "core/Numbers.h"
#include "core/screens/RunTimeState.h"
#include "core/screens/SharedRoutines.h"
#include "exchange/ExchangeSettings.h"
#include "exchange/NetworkFolder.h"
#include "exchange/screens/ExchangeInputs.h"
#include "exchange/screens/ImportWords.h"
#include "platform/font/MarathiFont.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageService.h"
#include "tools/OtherDatabase.h"
#include "tools/ToolSettings.h"

#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace kovrel {

using namespace exchange;

namespace {

// A file that cannot be opened gives empty bytes, the same as an empty file, so the caller gets no
// error to handle.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString inFolder(const QString& name)
{
    return QDir(exchangeFolder()).filePath(name);
}

} // namespace

frmIOTool::frmIOTool(QWidget* parent) : Form(parent)
{
    setWindowTitle(QStringLiteral("Import-Export Tool for Kovrel App"));
    Combo1 = new QComboBox(this);
    Combo1->addItems(appFormatTexts());
    Combo1->setCurrentText(QStringLiteral("Kovrel Ver1 SNF"));
    cmbcity = new QComboBox(this);
    cmbcity->setEditable(true);
    cmbcity->setFont(marathiFont());
    lblCity = ui::label(this, {});
    lblCity->hide();
    chkUseWiFi = new QCheckBox(QStringLiteral("Use Wi-Fi"), this);
    auto* lblIP = ui::label(this, QStringLiteral("Wi-Fi Address"), false);
    txtIPAddress = new QLineEdit(this);
    Command6 = ui::button(this, QStringLiteral("Apply"), false);
    SSTab1 = new QTabWidget(this);
    SSTab1->setFont(marathiFont());
    // The two pages are made without a parent because addTab hands them to the tab widget, which
    // owns them from then on.
    auto* tab1 = new QWidget;
    auto* tab2 = new QWidget;
    SSTab1->addTab(tab1, QStringLiteral("maasTr DoTa maaobaa[-lalaa pazvaNao"));
    SSTab1->addTab(tab2, QStringLiteral("maaobaa[-lavarIla saMklana DoTa GaoNao"));
    auto* lblFrom = ui::label(tab1, QStringLiteral("maoMbar naM."));
    txtMNoFrom = ui::box(tab1, 10);
    auto* lblTo = ui::label(tab1, QStringLiteral("to"), false);
    txtMNoTo = ui::box(tab1, 10);
    Command1 = ui::button(tab1, QStringLiteral("e@sapaoT- maoMbasa- "));
    Command2 = ui::button(tab1, QStringLiteral("e@sapaoT- dr p~k"));
    // Command2, cmbAnimal and Command4 start hidden. Combo1_LostFocus later shows either Command2
    // or the other two, depending on the format.
    Command2->hide();
    cmbAnimal = new QComboBox(tab1);
    cmbAnimal->setEditable(true);
    cmbAnimal->setFont(marathiFont());
    cmbAnimal->addItems({QStringLiteral("gaaya"), QStringLiteral("mhOsa")});
    // addItems on an empty box selects the first entry, so the text is cleared to start with no
    // animal chosen. Command4_Click reads an empty animal as a request for the fat chart.
    cmbAnimal->setCurrentText({});
    cmbAnimal->hide();
    Command4 = ui::button(tab1, QStringLiteral("e@sapaoT- dr p~k 2"));
    Command4->hide();
    auto* lblDate = ui::label(tab2, QStringLiteral("idnaaMk"));
    maskDate = new MaskedEdit(tab2);
    auto* lblShift = ui::label(tab2, QStringLiteral("AaiNa  vaoL"));
    txtTime = ui::box(tab2, 10, true);
    Command3 = ui::button(tab2, QStringLiteral("cao saMklana [mpaoT- kra"));
    auto* lblOr = ui::label(tab2, QStringLiteral("ikMvaa"));
    auto* lblLast = ui::label(tab2, QStringLiteral("idnaaMk"));
    MaskEdBox1 = new MaskedEdit(tab2);
    Command5 = ui::button(tab2, QStringLiteral("pya-Mtcao saMklana [mpaoT- kra"));
    lblCounting = ui::label(this, {}, false);
    // In a dialog a QPushButton is auto-default, and Enter in a text field can press it. Turning
    // that off keeps Enter from starting an export or import.
    for (QPushButton* b : {Command1, Command2, Command3, Command4, Command5, Command6})
        b->setAutoDefault(false);

    auto* top = new QGridLayout;
    top->addWidget(Combo1, 0, 0);
    top->addWidget(cmbcity, 0, 1);
    top->addWidget(lblCity, 0, 2);
    top->addWidget(chkUseWiFi, 1, 0);
    top->addWidget(lblIP, 1, 1);
    top->addWidget(txtIPAddress, 1, 2);
    top->addWidget(Command6, 1, 3);
    auto* g1 = new QGridLayout(tab1);
    g1->addWidget(lblFrom, 0, 0);
    g1->addWidget(txtMNoFrom, 0, 1);
    g1->addWidget(lblTo, 0, 2);
    g1->addWidget(txtMNoTo, 0, 3);
    g1->addWidget(Command1, 1, 0, 1, 4);
    g1->addWidget(Command2, 2, 0, 1, 4);
    g1->addWidget(cmbAnimal, 3, 0, 1, 2);
    g1->addWidget(Command4, 3, 2, 1, 2);
    auto* g2 = new QGridLayout(tab2);
    g2->addWidget(lblDate, 0, 0);
    g2->addWidget(maskDate, 0, 1);
    g2->addWidget(lblShift, 1, 0);
    g2->addWidget(txtTime, 1, 1);
    g2->addWidget(Command3, 2, 0, 1, 2);
    g2->addWidget(lblOr, 3, 0, 1, 2);
    g2->addWidget(lblLast, 4, 0);
    g2->addWidget(MaskEdBox1, 4, 1);
    g2->addWidget(Command5, 5, 0, 1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(SSTab1);
    layout->addWidget(lblCounting);
    setMinimumWidth(twips(8000));

    // The stored folder fills both the member and the box. Later typing in the box does not change
    // gmynetdrivepath until Command6_Click accepts it.
    gmynetdrivepath = storedNetworkFolder(runtime().gConnection);
    txtIPAddress->setText(gmynetdrivepath);
    makeMissingExchangeFiles(exchangeFolder());

    // The signal is clicked, not toggled, so ticking the box from code with setChecked starts no
    // fetch.
    on(chkUseWiFi, &QCheckBox::clicked, &frmIOTool::chkUseWiFi_Click);
    on(Command1, &QPushButton::clicked, &frmIOTool::Command1_Click);
    on(Command2, &QPushButton::clicked, &frmIOTool::Command2_Click);
    on(Command3, &QPushButton::clicked, &frmIOTool::Command3_Click);
    on(Command4, &QPushButton::clicked, &frmIOTool::Command4_Click);
    on(Command5, &QPushButton::clicked, &frmIOTool::Command5_Click);
    on(Command6, &QPushButton::clicked, &frmIOTool::Command6_Click);
    // Focus starts on Combo1 because leaving it is what runs Combo1_LostFocus and brings up the
    // controls for the chosen format.
    Combo1->setFocus(Qt::OtherFocusReason);
}

// Worked out from the box at each call, so exports and imports follow the present choice even if
// Combo1_LostFocus has not run since it changed.
AppFormat frmIOTool::format() const
{
    return appFormatOf(Combo1->currentText().trimmed());
}

// Key presses in the shift box go to takeShiftBoxKey first; when it takes one, returning true
// keeps the key from the line edit. The cast to QKeyEvent relies on the KeyPress test before it.
bool frmIOTool::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtTime && event->type() == QEvent::KeyPress &&
        exchangeinputs::takeShiftBoxKey(txtTime, *static_cast<QKeyEvent*>(event)))
        return true;
    return Form::eventFilter(watched, event);
}

void frmIOTool::focusMoved(QWidget* w, FocusMove move)
{
    if (move != FocusMove::Left)
        return;
    if (w == Combo1)
        focusLeft([this] { Combo1_LostFocus(); });
    else if (w == cmbcity)
        focusLeft([this] { cmbcity_LostFocus(); });
    else if (w == txtTime)
        focusLeft([this] {
            // Leaving the shift box without a valid date in maskDate sends the operator back to
            // the date. A disabled date box is left alone, as it cannot take focus.
            if (!dates::parseDateText(maskDate->legacyText()).isValid() && maskDate->isEnabled())
                focusTo(maskDate);
        });
}

void frmIOTool::FillCityCombo()
{
    cmbcity->clear();
    cmbcity->setEditText({});
    FillComboDistinct(cmbcity, QStringLiteral("CityMaster"), QStringLiteral("CityName"),
                      QStringLiteral("ORDER BY CityName"));
}

void frmIOTool::Combo1_LostFocus()
{
    lblCity->clear();
    // The extra controls need both the Plus5 format and this exact entry. The two tests are
    // separate from withDatabase, which goes by the format alone, and from Command6_Click, which
    // goes by the text alone.
    const bool plus = format() == AppFormat::Plus5 && Combo1->currentText().trimmed() == QStringLiteral("KovrelPlus 5");
    lblCity->setVisible(plus);
    cmbAnimal->setVisible(plus);
    Command2->setVisible(!plus);
    Command4->setVisible(plus);
    // lblCity was cleared above, so for the other entries the place passed on is empty until
    // cmbcity_LostFocus sets it again.
    if (!plus)
        return;
    FillCityCombo();
    lblCity->setText(village());
    cmbcity->setEditText(lblCity->text().trimmed());
}

// Copies the file over the local one in the exchange folder. An empty problem text means success;
// on false the operator has already been told, so callers just stop.
bool frmIOTool::fetchCollection()
{
    if (const QString problem = copyExchangeFile(gmynetdrivepath, exchangeFolder(), collectionFileName());
        !problem.isEmpty()) {
        MessageService::plain(problem, {}, this);
        return false;
    }
    return true;
}

// Runs when focus leaves the city box and also straight from chkUseWiFi_Click. It takes over the
// city, then proposes the date of the file's last record as the end day in MaskEdBox1.
void frmIOTool::cmbcity_LostFocus()
{
    lblCity->setText(cmbcity->currentText().trimmed());
    // The fetch comes before the read so that the proposed date belongs to the network's file. If
    // it fails, the date box keeps what it had.
    if (wifi() && !fetchCollection())
        return;
    const QDate last = lastRecordDate(readAll(inFolder(collectionFileName())));
    if (last.isValid())
        MaskEdBox1->setLegacyText(dates::dateText(last));
}

void frmIOTool::chkUseWiFi_Click()
{
    if (!wifi())
        return;
    // The stored folder replaces the one in memory, but an empty stored value does not wipe a path
    // that is already set.
    if (const QString stored = storedNetworkFolder(runtime().gConnection); !stored.isEmpty())
        gmynetdrivepath = stored;
    cmbcity_LostFocus();
}

void frmIOTool::Command6_Click()
{
    const QString path = txtIPAddress->text().trimmed();
    // An empty path or another entry in Combo1 makes the click do nothing, and no message appears.
    if (path.isEmpty() || Combo1->currentText().trimmed() != QStringLiteral("KovrelPlus 5"))
        return;
    // The path is both stored and put into gmynetdrivepath, so the next copy on this open screen
    // already uses it.
    setNetworkFolder(runtime().gConnection, path);
    gmynetdrivepath = path;
}

// Calls work at most once, before returning. False means that work did not run and that the reason
// was already shown, so callers return without a message of their own.
bool frmIOTool::withDatabase(const std::function<void(Database& db, int companyId)>& work)
{
    if (format() == AppFormat::Plus5) {
        const CompanyYear cy = currentCompanyYear();
        if (!cy.isOpen()) {
            MessageService::plain(QStringLiteral("No company-year is open."), {}, this);
            return false;
        }
        work(cy.db(), cy.companyId);
        return true;
    }
    // This database object ends with the function, so work must copy out what it needs and keep no
    // reference to db. The exports do so by filling a captured byte array.
    tools::OtherDatabase old;
    const QString problem = old.open(
        tools::previousEditionDatabase(), false,
        {{QStringLiteral("CompanySelected"), {QStringLiteral("CompanyId")}},
         {QStringLiteral("MembersMaster"), {QStringLiteral("CompanyId"), QStringLiteral("MemberNo")}},
         {QStringLiteral("MilkCollections"), {QStringLiteral("CollectionDate"), QStringLiteral("CollectionNo")}}},
        QStringLiteral("The previous edition's database"));
    if (!problem.isEmpty()) {
        MessageService::plain(problem, {}, this);
        return false;
    }
    work(old.db(), previousEditionCompany(old.db()));
    return true;
}

// Does nothing without Wi-Fi. It copies the named file out of the exchange folder, so the local
// write must come first; the operator then reads either the done text or the problem.
void frmIOTool::sendToNetwork(const QString& name, const QString& done)
{
    if (!wifi())
        return;
    const QString problem = copyExchangeFile(exchangeFolder(), gmynetdrivepath, name);
    MessageService::plain(problem.isEmpty() ? done : problem, {}, this);
}

void frmIOTool::Command1_Click()
{
    // Both ends of the range must be numeric before wholeNumber turns them into numbers, so a
    // blank box stops the export here.
    if (!numbers::isNumeric(txtMNoFrom->text()) || !numbers::isNumeric(txtMNoTo->text())) {
        MessageService::plain(QStringLiteral("Enter proper Member No"), {}, this);
        return;
    }
    QByteArray bytes;
    if (!withDatabase([&](Database& db, int company) {
            bytes = memberLines(db, format(),
                                {company, numbers::wholeNumber(txtMNoFrom->text()),
                                 numbers::wholeNumber(txtMNoTo->text()), lblCity->text().trimmed()});
        }))
        return;
    if (const QString problem = writeExchangeFile(exchangeFolder(), memberFileName(), bytes); !problem.isEmpty()) {
        MessageService::plain(problem, {}, this);
        return;
    }
    // An empty result was still passed to writeExchangeFile; it just leaves the success text off
    // the label.
    if (!bytes.isEmpty())
        lblCounting->setText(QStringLiteral("Member Master data exported successfully!"));
    sendToNetwork(memberFileName(), QStringLiteral("Member records  transferred successfully."));
}

void frmIOTool::Command2_Click()
{
    QByteArray bytes;
    if (!withDatabase([&](Database& db, int) { bytes = fatChartLines(db, format()); }))
        return;
    if (const QString problem = writeExchangeFile(exchangeFolder(), fatChartFileName(), bytes); !problem.isEmpty()) {
        MessageService::plain(problem, {}, this);
        return;
    }
    if (!bytes.isEmpty())
        lblCounting->setText(QStringLiteral("Rate Chart exported successfully. ...."));
}

void frmIOTool::Command4_Click()
{
    const QString animal = cmbAnimal->currentText().trimmed();
    if (!animal.isEmpty() && animal != QStringLiteral("gaaya") && animal != QStringLiteral("mhOsa"))
        return; // no file belongs to another word
    QByteArray bytes;
    // Starts true because fatChartLines has no such flag; rateLines alone receives its address and
    // can clear it.
    bool found = true;
    // The name and the content must be chosen by the same test: with "gaaya" the name comes from
    // rateFileNameOf and the bytes from rateLines, with an empty box from fatChartFileName and
    // fatChartLines.
    const QString name = animal.isEmpty() ? fatChartFileName() : rateFileNameOf(animal);
    // An empty city box means no group, even if lblCity still holds text.
    const QString group = cmbcity->currentText().trimmed().isEmpty() ? QString() : lblCity->text().trimmed();
    if (!withDatabase([&](Database& db, int) {
            bytes = animal.isEmpty() ? fatChartLines(db, format()) : rateLines(db, animal, group, &found);
        }))
        return;
    if (const QString problem = writeExchangeFile(exchangeFolder(), name, bytes); !problem.isEmpty()) {
        MessageService::plain(problem, {}, this);
        return;
    }
    // This test follows the write, so a chart that was not found has already gone through
    // writeExchangeFile; returning here skips the network copy.
    if (!found) {
        MessageService::plain(QStringLiteral("Rate chart not found"), {}, this);
        return;
    }
    if (!bytes.isEmpty())
        lblCounting->setText(QStringLiteral("Rate Chart exported successfully. ...."));
    sendToNetwork(name, QStringLiteral("Data Transferred successfully."));
}

void frmIOTool::importDays(const QDate& from, const QDate& to, const QStringList& shifts, bool range)
{
    if (wifi()) {
        if (!fetchCollection())
            return; // no import of a stale file
        MessageService::plain(QStringLiteral("Data Transferred successfully."), {}, this);
    }
    // The result can be ignored: on failure withDatabase has shown its message and nothing was
    // imported.
    withDatabase([&](Database& db, int company) {
        importWithWords(db, {format(), company, from, to, shifts, lblCity->text().trimmed()}, range, lblCounting, this);
    });
}

// Wraps importDays in the callback type that the two shared input helpers take. It captures this,
// so it must not outlive the screen.
exchangeinputs::ImportDays frmIOTool::importer()
{
    return [this](const QDate& from, const QDate& to, const QStringList& shifts, bool range) {
        importDays(from, to, shifts, range);
    };
}

void frmIOTool::Command3_Click()
{
    // A returned widget is the box that gets the focus; null means there is none to go back to.
    if (QWidget* lacking = exchangeinputs::importTypedDay(maskDate, txtTime, importer()))
        focusTo(lacking);
}

void frmIOTool::Command5_Click()
{
    exchangeinputs::importUpToDay(
        MaskEdBox1,
        [this]() -> std::optional<QDate> {
            // No value means the database could not be opened, which withDatabase has already
            // told. That differs from an opened database whose latest date is invalid, which is
            // passed on as it is. The import itself opens the database again through importDays.
            QDate first;
            if (!withDatabase([&](Database& db, int) { first = latestCollectionDate(db); }))
                return std::nullopt;
            return first;
        },
        [this](const QString& text) { lblCounting->setText(text); }, importer(), this);
}

} // namespace kovrel
