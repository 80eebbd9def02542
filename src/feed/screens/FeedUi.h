#pragma once

#include "core/Numbers.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MasterModes.h"

#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QString>

namespace kovrel {

// The colours of the feed screens: a field takes the focus colour while it has the focus and this grey
// blue after; the bill screens' main buttons take their own focus colour.
namespace feedcolours {
inline constexpr long kLeft = 13221807;
inline constexpr long kButtonLeft = 14474460;
inline constexpr long kMainButtonFocus = 8421631;
} // namespace feedcolours

// The stored words of the feed screens' messages.
namespace feedtexts {
inline QString noSuchNumber()
{
    return QStringLiteral(" yaa naMbarcaI maahItI naahI.dusara naMbar Taka");
}
inline QString numberExists()
{
    return QStringLiteral(" yaa naMbarcaI maahItI Aaho.dusara naMbar Taka");
}
inline QString nameExistsTail()
{
    return QStringLiteral("' yaa navacaI maahItI Aaho.dusara nava Taka");
}
inline QString notSupplier()
{
    return QStringLiteral(" ha naMbar KaV purvazodar naahI.dusara naMbar Taka");
}
inline QString reallyDelete()
{
    return QStringLiteral("roka^D- na@kI KaoDayacao ka \u00C6");
}
inline QString itemInUse()
{
    return QStringLiteral("yaa KaVacao roka^D- KaoDta yaoNaar naahI");
}
inline QString noCompany()
{
    return QStringLiteral("No company-year is open; nothing is saved.");
}
} // namespace feedtexts

// What the feed screens' entry boxes share: the captions that name a button's mode, and the number boxes.
namespace feedui {
inline const QString kNewCaption = QStringLiteral("&navaIna");
inline const QString kSaveCaption = QStringLiteral("&saovh");
inline const QString kEditCaption = QStringLiteral("ba&dla");
inline const QString kDeleteCaption = QStringLiteral("&KaoDNao");
inline const QString kDeletingCaption = QStringLiteral("&KaoDNao...");

// A box that does not hold a number reads "0".
inline void zeroIfNotNumber(QLineEdit* e)
{
    if (!numbers::isNumeric(e->text()))
        e->setText(QStringLiteral("0"));
}

// The five buttons of a feed screen, which works in one mode (new, change, delete) at a time.
struct ModeButtons {
    QPushButton* add;
    QPushButton* edit;
    QPushButton* remove;
    QPushButton* cancel;
    QPushButton* exit;

    MasterModes modes() const
    {
        return MasterModes({add, edit, remove, cancel, exit},
                           {kNewCaption, kEditCaption, kDeleteCaption, kSaveCaption, kDeletingCaption});
    }

    // A mode begun: the fields open, its button stays (it saves), Cancel opens, the others wait.
    void begin(const QList<QWidget*>& fields, QPushButton* active) const
    {
        const MasterModes m = modes();
        m.open(m.modeOf(active), fields);
    }

    // No mode: the fields shut, every button but Cancel open, the captions as at rest.
    void rest(const QList<QWidget*>& fields) const { modes().rest(fields); }
};

// A box of the system font, numbers aligned right.
inline QLineEdit* box(bool right)
{
    auto* e = new QLineEdit;
    useLatinFont(e);
    if (right)
        e->setAlignment(Qt::AlignRight);
    return e;
}
} // namespace feedui

} // namespace kovrel
