#pragma once

#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

namespace kovrel::test {

// The texts a status label stood with each time the screen's event loop turned (a screen draws then, and only
// then), in order, each once for as long as it stood.
class PaintedTexts : public QObject {
public:
    explicit PaintedTexts(QLabel* label) : m_label(label)
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (m_label && (texts.isEmpty() || texts.last() != m_label->text()))
                texts << m_label->text();
        });
        m_timer.start(0);
    }
    // Those that begin so.
    QStringList starting(const QString& start) const
    {
        QStringList out;
        for (const QString& t : texts)
            if (t.startsWith(start))
                out << t;
        return out;
    }
    QStringList texts;

private:
    QPointer<QLabel> m_label;
    QTimer m_timer;
};

} // namespace kovrel::test
