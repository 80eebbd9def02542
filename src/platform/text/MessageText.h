#pragma once

#include <QList>
#include <QString>

namespace kovrel {

// A message in pieces, each drawn in its own font: plain text (English, numbers, dates, years) in
// the system font and stored legacy-layout words in the display font.
//     MessageText().plain("The member ").legacy(name).plain(" cannot be deleted.")
class MessageText {
public:
    struct Segment {
        bool legacy = false;
        QString text;
    };

    MessageText& plain(const QString& text);
    MessageText& legacy(const QString& text);

    const QList<Segment>& segments() const { return m_segments; }
    bool hasLegacy() const;
    bool hasPlain() const;
    // The pieces joined, as stored and as tests compare them.
    QString text() const;
    // Rich text with each piece in its font family (the legacy pieces escaped, never read as markup).
    QString toHtml(const QString& legacyFamily) const;

private:
    QList<Segment> m_segments;
};

} // namespace kovrel
