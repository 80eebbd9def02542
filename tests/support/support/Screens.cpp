#include "support/Screens.h"

#include "platform/ui/MessageService.h"

#include <QApplication>
#include <QSqlRecord>
#include <QTest>

namespace kovrel::test {

QStringList rowsOf(Database& db, const QString& table)
{
    QStringList rows;
    for (const QSqlRecord& r : db.records(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table))) {
        QStringList cells;
        for (int i = 0; i < r.count(); ++i)
            cells.append(r.value(i).isNull() ? QStringLiteral("<null>") : r.value(i).toString());
        rows.append(cells.join(QLatin1Char('|')));
    }
    return rows;
}

QStringList shownTexts()
{
    QStringList texts;
    for (const auto& s : MessageService::shown())
        texts.append(s.text);
    return texts;
}

void settle()
{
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
