/*
 * Works out a working date to propose, lets the user change it and keeps the result in
 * runtime().gAppDate. The constructor stores the proposal at once and shows it in the masked box;
 * a valid date replaces it when the box is left or the button is pressed. The two proposal
 * functions get the database, the accounting year and today's date as arguments and touch no
 * screen, so they work without the form.
 */
#include "core/screens/frmAppDate.h"

#include "core/Clock.h"
#include "core/DateText.h"
#include "core/screens/RunTimeState.h"
#include "core/screens/SharedRoutines.h"
#include "platform/ui/Colours.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MaskedEdit.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kovrel {

using namespace dates;

namespace {
// The back colour of the box and the button while they do not have the focus.
constexpr long kNormalColour = 13221807;
} // namespace

QDate defaultAppDate(Database& db, const QString& accountingYear, const QDate& today)
{
    // The order of the tests keeps the query away from a closed database or a missing table; both
    // count as no pouring. One row is enough, since only its existence matters, not its date.
    const bool poured = db.isOpen() && db.tableExists(QStringLiteral("MilkCollections")) &&
                        db.record(QStringLiteral("SELECT CollectionDate FROM MilkCollections LIMIT 1")).has_value();
    if (poured)
        return today;
    // A first year of 2023 proposes 1 April 2023. When the text cannot be read as an accounting
    // year, today is used instead.
    int firstYear = 0;
    if (parseAccountingYear(accountingYear, &firstYear))
        return yearFrom(firstYear);
    return today;
}

QDate previousEditionAppDate(Database& db, const QString& accountingYear, const QDate& today)
{
    if (db.isOpen() && db.tableExists(QStringLiteral("MilkCollections"))) {
        // With pourings of 30 March and 2 April, 2 April is proposed even if today is 1 April. On
        // an empty table max() gives NULL, which makes no valid date, so the default proposal
        // below takes over.
        const QVariant newest = db.scalar(QStringLiteral("SELECT max(CollectionDate) FROM MilkCollections"));
        const QDate date = fromIsoDate(newest.toString());
        if (date.isValid())
            return date;
    }
    return defaultAppDate(db, accountingYear, today);
}

QString appDateNotice()
{
    return QStringLiteral(" idnaaMk vyavaisqat Ta[-p kra.");
}

frmAppDate::frmAppDate(QWidget* parent) : Form(parent)
{
    setWindowTitle(QStringLiteral(" "));
    lblTitleMainMenu = new QLabel(QStringLiteral(" idnaaMk "), this);
    useMarathiFont(lblTitleMainMenu, 18);
    lblDate = new QLabel(QStringLiteral("idnaaMk"), this);
    useMarathiFont(lblDate, 14);
    MaskAppDate = new MaskedEdit(this);
    MaskAppDate->setObjectName(QStringLiteral("MaskAppDate"));
    useLatinFont(MaskAppDate, 12);
    cmdExit = new QPushButton(QStringLiteral("puZo"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    useMarathiFont(cmdExit, 14);
    cmdExit->setAutoDefault(false);
    cmdExit->setMinimumSize(twips(1300), twips(500));
    setFocusColours(MaskAppDate, vbColour(kNormalColour), vbColour(kFocusColour));
    setFocusColours(cmdExit, vbColour(kNormalColour), vbColour(kFocusColour));

    auto* row = new QHBoxLayout;
    row->addWidget(lblDate);
    row->addWidget(MaskAppDate, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitleMainMenu, 0, Qt::AlignHCenter);
    layout->addLayout(row);
    layout->addWidget(cmdExit, 0, Qt::AlignHCenter);
    setMinimumWidth(twips(4500));
    setTabOrder(MaskAppDate, cmdExit);

    on(cmdExit, &QPushButton::clicked, &frmAppDate::cmdExit_Click);
    // A wrong date gives its notice and sends the focus back.
    watchLeave(MaskAppDate, [this] {
        // By now the check has already put today's date in the box, so the focus goes back to a
        // valid date that the user can accept or overtype.
        if (const QString notice = MaskAppDate_LostFocus(); !notice.isEmpty()) {
            MessageService::inform(notice, this);
            focusBack(MaskAppDate);
        }
    });

    // Load. The proposed date counts even when the screen is closed without leaving the box.
    RunTimeState& rt = runtime();
    const QDate proposed = previousEditionForms()
                               ? previousEditionAppDate(rt.gConnection, rt.gAccountingYear, Clock::today())
                               : defaultAppDate(rt.gConnection, rt.gAccountingYear, Clock::today());
    MaskAppDate->setLegacyText(dateText(proposed));
    rt.gAppDate = proposed;
    MaskAppDate->setFocus(Qt::OtherFocusReason);
}

// Selecting the whole text lets typing replace a complete date. Text that is not a valid date is
// left unselected, so that it can be corrected in place.
void frmAppDate::focusMoved(QWidget* w, FocusMove move)
{
    if (w == MaskAppDate && (move == FocusMove::Entered || move == FocusMove::Activated) &&
        isValidDateText(MaskAppDate->legacyText()))
        SelectAllText(MaskAppDate);
}

QString frmAppDate::MaskAppDate_LostFocus()
{
    const QDate date = parseDateText(MaskAppDate->legacyText());
    if (date.isValid()) {
        runtime().gAppDate = date;
        return {};
    }
    // Only the box is reset. gAppDate keeps its earlier value until a valid date is read from the
    // box again.
    MaskAppDate->setLegacyText(dateText(Clock::today()));
    return appDateNotice();
}

void frmAppDate::cmdExit_Click()
{
    // A wrong date is reported by the check on leaving the box; the screen stays.
    const QDate date = parseDateText(MaskAppDate->legacyText());
    if (!date.isValid())
        return;
    // The date is read from the box afresh, so what is stored is what the box shows at the press,
    // whether or not the leave check has run. It is stored before accept(), so the opener finds it
    // set when the screen closes.
    runtime().gAppDate = date;
    accept();
}

} // namespace kovrel
