/*
 * Collects text pieces in call order, each flagged by font, and joins them as raw text or as HTML.
 */
#include "platform/text/MessageText.h"

#include <algorithm>

namespace kovrel {

MessageText& MessageText::plain(const QString& text)
{
    m_segments.append({false, text});
    return *this;
}

MessageText& MessageText::legacy(const QString& text)
{
    m_segments.append({true, text});
    return *this;
}

bool MessageText::hasLegacy() const
{
    // Goes by the flag alone, so an empty legacy piece counts; with no pieces both this and
    // hasPlain() are false.
    return std::any_of(m_segments.begin(), m_segments.end(), [](const Segment& s) { return s.legacy; });
}

bool MessageText::hasPlain() const
{
    return std::any_of(m_segments.begin(), m_segments.end(), [](const Segment& s) { return !s.legacy; });
}

QString MessageText::text() const
{
    QString t;
    for (const Segment& s : m_segments)
        t += s.text;
    return t;
}

QString MessageText::toHtml(const QString& legacyFamily) const
{
    QString html;
    for (const Segment& s : m_segments) {
        // Escaping comes first: done after the line breaks, it would turn each <br> into visible
        // text.
        QString piece = s.text.toHtmlEscaped();
        piece.replace(u'\n', QStringLiteral("<br>"));
        // Both values go in with one arg() call, so a "%1" within the piece stays as typed.
        if (s.legacy)
            html += QStringLiteral("<span style=\"font-family:'%1'\">%2</span>").arg(legacyFamily, piece);
        else
            html += piece;
    }
    return html;
}
} // namespace kovrel
