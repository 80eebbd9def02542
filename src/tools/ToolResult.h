#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace kovrel::tools {

// What one tool action did: whether it ran to its end (a refusal or failure writes nothing), the
// messages to show in order, and the progress line it leaves on the screen.
struct ToolResult {
    bool ok = false;
    QStringList messages;
    QString counter;
    int count = 0;
};

// Called as an action walks its rows: rows done of total, and the line to show.
using Progress = std::function<void(int done, int total, const QString& line)>;

inline ToolResult refusal(const QString& message)
{
    ToolResult r;
    r.messages << message;
    return r;
}

// The numbers joined for a message: "3, 7, 12".
inline QString numberList(const QList<qint64>& numbers)
{
    QStringList texts;
    for (qint64 n : numbers)
        texts << QString::number(n);
    return texts.join(QStringLiteral(", "));
}

} // namespace kovrel::tools
