/*
 * Shows screens and lets their pending events run, so that a test sees a screen at rest.
 */
#include "support/Screens.h"

#include "platform/ui/MessageService.h"

#include <QApplication>
#include <QTest>

namespace kovrel::test {

QStringList shownTexts()
{
    QStringList texts;
    for (const auto& s : MessageService::shown())
        texts.append(s.text);
    return texts;
}

void settle()
{
    // Handling one event may post others, so several rounds are run.
    for (int i = 0; i < 4; ++i)
        QApplication::processEvents();
}

void showScreen(QWidget& w)
{
    w.show();
    QApplication::setActiveWindow(&w);
    (void)QTest::qWaitForWindowActive(&w, 1000);
    settle();
}

} // namespace kovrel::test
