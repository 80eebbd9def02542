#include "exchange/screens/FTP.h"

#include "core/DateText.h"
#include "core/screens/RunTimeState.h"
#include "core/screens/SharedRoutines.h"
#include "exchange/ExchangeSettings.h"
#include "exchange/screens/ExchangeInputs.h"
#include "exchange/screens/ImportWords.h"
#include "platform/files/SafeFile.h"
#include "platform/font/MarathiFont.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageService.h"

#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace kovrel {

using namespace exchange;

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

FTP::FTP(QWidget* parent) : Form(parent)
{
    setWindowTitle(QStringLiteral("Kovrel Server"));
    Command1 = ui::button(this, QStringLiteral("kaovarola savh-r knao@T kra"));
    Label1 = ui::label(this, QStringLiteral("saoMTr iDvha[-sa inavaDa"));
    cmbDevice = new QComboBox(this);
    Label2 = ui::label(this, QStringLiteral("saoMTr inavaDa (garja Asalyaasa)"));
    cmbcity = new QComboBox(this);
    cmbcity->setFont(marathiFont());
    lblCity = ui::label(this, {});
    lblCity->hide();
    Command6 = ui::button(this, QStringLiteral("maoMbasa- AplaaoD kra"));
    Command8 = ui::button(this, QStringLiteral("gaaya dr AplaaoD kra"));
    Command7 = ui::button(this, QStringLiteral("mhOsa dr AplaaoD kra"));
    Frame1 = new QGroupBox(QStringLiteral(" saMklana Da]nalaaoD krNao"), this);
    Frame1->setFont(marathiFont());
    Label3 = ui::label(Frame1, QStringLiteral("saMklana idnaaMk"));
    maskDate = new MaskedEdit(Frame1);
    Label4 = ui::label(Frame1, QStringLiteral("AaiNa  vaoL"));
    txtTime = ui::box(Frame1, 10, true);
    vkCommand1 = ui::button(Frame1, QStringLiteral("cao saMklana [mpaoT- kra"));
    Label5 = ui::label(Frame1, QStringLiteral("ikMvaa"));
    Label6 = ui::label(Frame1, QStringLiteral("idnaaMk"));
    MaskEdBox1 = new MaskedEdit(Frame1);
    vkCommand2 = ui::button(Frame1, QStringLiteral("pya-Mtcao saMklana [mpaoT- kra"));
    StatusBar1 = ui::label(this, {}, false);
    for (QPushButton* b : {Command1, Command6, Command8, Command7, vkCommand1, vkCommand2})
        b->setAutoDefault(false);

    auto* top = new QGridLayout;
    top->addWidget(Command1, 0, 0, 1, 2);
    top->addWidget(Label1, 1, 0);
    top->addWidget(cmbDevice, 1, 1);
    top->addWidget(Label2, 2, 0);
    top->addWidget(cmbcity, 2, 1);
    top->addWidget(lblCity, 2, 2);
    top->addWidget(Command6, 3, 0);
    top->addWidget(Command8, 3, 1);
    top->addWidget(Command7, 3, 2);
    auto* frame = new QGridLayout(Frame1);
    frame->addWidget(Label3, 0, 0);
    frame->addWidget(maskDate, 0, 1);
    frame->addWidget(Label4, 1, 0);
    frame->addWidget(txtTime, 1, 1);
    frame->addWidget(vkCommand1, 2, 0, 1, 2);
    frame->addWidget(Label5, 3, 0, 1, 2);
    frame->addWidget(Label6, 4, 0);
    frame->addWidget(MaskEdBox1, 4, 1);
    frame->addWidget(vkCommand2, 5, 0, 1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Frame1);
    layout->addWidget(StatusBar1);
    setMinimumWidth(twips(7000));

    QWidget* order[] = {Command1, cmbDevice, cmbcity,    Command6,   Command8,  Command7,
                        maskDate, txtTime,   vkCommand1, MaskEdBox1, vkCommand2};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    on(Command1, &QPushButton::clicked, &FTP::Command1_Click);
    on(cmbDevice, &QComboBox::activated, &FTP::cmbDevice_Click);
    on(Command6, &QPushButton::clicked, &FTP::Command6_Click);
    on(Command8, &QPushButton::clicked, &FTP::Command8_Click);
    on(Command7, &QPushButton::clicked, &FTP::Command7_Click);
    on(vkCommand1, &QPushButton::clicked, &FTP::vkCommand1_Click);
    on(vkCommand2, &QPushButton::clicked, &FTP::vkCommand2_Click);
    m_session = ftp::newFtpSession();
    if (m_session)
        m_session->setHandlers(
            [this](bool ok, const QString& message) { guarded([&] { onFinished(ok, message); }); },
            [this](qint64 bytes) { guarded([&] { status(QStringLiteral("%1 Bytes received.").arg(bytes)); }); });
    Command1->setFocus(Qt::OtherFocusReason);
}

void FTP::status(const QString& text)
{
    StatusBar1->setText(text);
}

void FTP::run(const std::function<void()>& operation, Then then)
{
    if (!m_session) {
        MessageService::plain(QStringLiteral("The FTP module is missing; nothing was sent or received."), {}, this);
        return;
    }
    if (m_session->busy()) {
        MessageService::plain(QStringLiteral("A transfer is running; wait for it or press Esc."), {}, this);
        return;
    }
    m_then = std::move(then);
    operation();
}

void FTP::onFinished(bool ok, const QString& message)
{
    Then then = std::move(m_then);
    m_then = nullptr;
    if (then)
        then(ok, message);
    else if (!ok)
        MessageService::plain(message, {}, this);
}

bool FTP::Form_KeyDown(QKeyEvent* e)
{
    // Esc aborts a transfer and never closes the screen.
    if (e->key() == Qt::Key_Escape) {
        if (m_session && m_session->busy())
            m_session->abort();
        return true;
    }
    return Form::Form_KeyDown(e);
}

bool FTP::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtTime && event->type() == QEvent::KeyPress &&
        exchangeinputs::takeShiftBoxKey(txtTime, *static_cast<QKeyEvent*>(event)))
        return true;
    return Form::eventFilter(watched, event);
}

void FTP::focusMoved(QWidget* w, FocusMove move)
{
    if (move != FocusMove::Left)
        return;
    if (w == txtTime)
        focusLeft([this] {
            if (!dates::parseDateText(maskDate->legacyText()).isValid() && maskDate->isEnabled())
                focusTo(maskDate);
        });
    else if (w == cmbDevice)
        focusLeft([this] { cmbDevice_LostFocus(); });
    else if (w == cmbcity)
        focusLeft([this] { cmbcity_LostFocus(); });
}

void FTP::Command1_Click()
{
    cmbDevice->clear();
    ftp::Endpoint e{ftpHost(),     quint16(ftpPort()), ftpUser(),
                    ftpPassword(), timeoutSeconds(),   runtime().gFtpServerFolder.trimmed()};
    status(QStringLiteral("Connecting..."));
    run([this, e] { m_session->connectToServer(e); },
        [this](bool ok, const QString& message) {
            status(message);
            if (!ok) {
                MessageService::plain(message, {}, this);
                return;
            }
            for (int n : ftp::deviceNumbers(m_session->listing()))
                cmbDevice->addItem(QString::number(n));
            MessageService::plain(QStringLiteral("Server is connected"), {}, this);
        });
}

int FTP::deviceNumber() const
{
    bool ok = false;
    const int n = cmbDevice->currentText().trimmed().toInt(&ok);
    return ok && n > 0 ? n : 0;
}

void FTP::inDeviceFolder(const std::function<void()>& next)
{
    const int n = deviceNumber();
    if (n <= 0)
        return;
    QString root = m_session->root();
    if (!root.endsWith(u'/'))
        root += u'/';
    const QString folder = root + QStringLiteral("mobile") + QString::number(n);
    run([this, folder] { m_session->openFolder(folder); },
        [this, next](bool ok, const QString& message) {
            if (!ok) {
                status(message);
                MessageService::plain(message, {}, this);
                return;
            }
            next();
        });
}

QString FTP::localCollectionFile() const
{
    return QDir(exchangeFolder()).filePath(collectionFileName());
}

void FTP::downloadThen(const std::function<void()>& next)
{
    if (deviceNumber() <= 0) {
        // No phone to fetch from: the file the exchange folder holds is imported as it stands.
        status(QStringLiteral("No device is chosen: the collection file of the exchange folder is imported."));
        if (next)
            next();
        return;
    }
    inDeviceFolder([this, next] {
        status(QStringLiteral("Please wait .... downloading data"));
        const QString target = localCollectionFile();
        run([this, target] { m_session->download(collectionFileName(), target); },
            [this, next, target](bool ok, const QString& message) {
                status(message);
                if (!ok) {
                    MessageService::plain(message, {}, this);
                    return;
                }
                // The module puts the file in place; its folder must reach the disk before it is imported.
                syncFolderOf(target);
                if (next)
                    next();
            });
    });
}

void FTP::cmbDevice_Click()
{
    downloadThen(nullptr);
}

void FTP::cmbDevice_LostFocus()
{
    lblCity->clear();
    lblCity->show();
    cmbcity->clear();
    FillComboDistinct(cmbcity, QStringLiteral("CityMaster"), QStringLiteral("CityName"),
                      QStringLiteral("ORDER BY CityName"));
}

void FTP::cmbcity_LostFocus()
{
    lblCity->setText(cmbcity->currentText().trimmed());
    const QDate last = lastRecordDate(readAll(localCollectionFile()));
    if (last.isValid())
        MaskEdBox1->setLegacyText(dates::dateText(last));
}

void FTP::uploadFile(const QString& name, const QByteArray& bytes)
{
    if (const QString problem = writeExchangeFile(exchangeFolder(), name, bytes); !problem.isEmpty()) {
        MessageService::plain(problem, {}, this);
        return;
    }
    inDeviceFolder([this, name, bytes] {
        run([this, name, bytes] { m_session->upload(name, bytes); },
            [this](bool, const QString& message) {
                status(message);
                MessageService::plain(message, {}, this);
            });
    });
}

void FTP::Command6_Click()
{
    if (deviceNumber() <= 0)
        return;
    status(QStringLiteral("Fetching Members data..."));
    uploadFile(memberFileName(),
               memberLines(runtime().gConnection, AppFormat::Plus5, {currentCompanyYear().companyId, 0, 0, {}}));
}

void FTP::Command8_Click()
{
    if (deviceNumber() <= 0)
        return;
    bool found = false;
    const QByteArray bytes = rateLines(runtime().gConnection, QStringLiteral("gaaya"), {}, &found);
    if (!found) {
        MessageService::plain(QStringLiteral("Rate chart not found"), {}, this);
        return;
    }
    status(QStringLiteral("Cow Rate Chart exported successfully. "));
    uploadFile(cowRateFileName(), bytes);
}

void FTP::Command7_Click()
{
    if (deviceNumber() <= 0)
        return;
    bool found = false;
    const QByteArray bytes = rateLines(runtime().gConnection, QStringLiteral("mhOsa"), {}, &found);
    if (!found) {
        MessageService::plain(QStringLiteral("Rate chart not found"), {}, this);
        return;
    }
    status(QStringLiteral("Buff Rate Chart exported successfully. "));
    uploadFile(buffRateFileName(), bytes);
}

void FTP::importRange(const QDate& from, const QDate& to, const QStringList& shifts, bool range)
{
    downloadThen([this, from, to, shifts, range] {
        const CompanyYear cy = currentCompanyYear();
        if (!cy.isOpen()) {
            MessageService::plain(QStringLiteral("No company-year is open: nothing was imported."), {}, this);
            return;
        }
        importWithWords(cy.db(), {AppFormat::Plus5, cy.companyId, from, to, shifts, lblCity->text().trimmed()}, range,
                        StatusBar1, this);
    });
}

exchangeinputs::ImportDays FTP::importDays()
{
    return [this](const QDate& from, const QDate& to, const QStringList& shifts, bool range) {
        importRange(from, to, shifts, range);
    };
}

void FTP::vkCommand1_Click()
{
    if (QWidget* lacking = exchangeinputs::importTypedDay(maskDate, txtTime, importDays()))
        focusTo(lacking);
}

void FTP::vkCommand2_Click()
{
    exchangeinputs::importUpToDay(
        MaskEdBox1, [] { return std::optional(latestCollectionDate(runtime().gConnection)); },
        [this](const QString& text) { status(text); }, importDays(), this);
}

} // namespace kovrel
