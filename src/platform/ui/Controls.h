#pragma once

#include <QComboBox>
#include <QString>
#include <QWidget>

namespace kovrel {

// The captions of the mode buttons of the master and entry screens: the caption is the mode.
namespace captions {
inline const QString kNew = QStringLiteral("&navaIna");
inline const QString kSave = QStringLiteral("&saovh");
inline const QString kEdit = QStringLiteral("&badla");
inline const QString kDelete = QStringLiteral("&KaoDNao");
} // namespace captions

// The text of a box or a combo's edit field; empty for other controls.
QString controlText(const QWidget* w);
// Shows the text in the combo's edit field without choosing a list item.
void setComboText(QComboBox* c, const QString& text);

} // namespace kovrel
