// Checks over the program's source text that no single screen test can make for every screen.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

struct SourceFile {
    QString path; // relative to src/
    QString text;
};

QList<SourceFile> sources()
{
    QList<SourceFile> out;
    const QDir root(QStringLiteral(KOVREL_SOURCE_TREE));
    QDirIterator it(root.path(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            out.append({root.relativeFilePath(path), QString::fromUtf8(f.readAll())});
    }
    return out;
}

// The text with comments blanked out (string literals kept), so that commented code is not taken as code.
QString withoutComments(const QString& text)
{
    QString out = text;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out[i];
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            for (++i; i < out.size() && out[i] != c; ++i)
                if (out[i] == QLatin1Char('\\'))
                    ++i;
        } else if (c == QLatin1Char('/') && i + 1 < out.size() && out[i + 1] == QLatin1Char('/')) {
            for (; i < out.size() && out[i] != QLatin1Char('\n'); ++i)
                out[i] = QLatin1Char(' ');
        } else if (c == QLatin1Char('/') && i + 1 < out.size() && out[i + 1] == QLatin1Char('*')) {
            for (; i + 1 < out.size() && !(out[i] == QLatin1Char('*') && out[i + 1] == QLatin1Char('/')); ++i)
                if (out[i] != QLatin1Char('\n'))
                    out[i] = QLatin1Char(' ');
        }
    }
    return out;
}

// The call's text from its name to its closing parenthesis.
QString callAt(const QString& text, qsizetype start)
{
    const qsizetype open = text.indexOf(QLatin1Char('('), start);
    int depth = 0;
    for (qsizetype i = open; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            for (++i; i < text.size() && text[i] != c; ++i)
                if (text[i] == QLatin1Char('\\'))
                    ++i;
        } else if (c == QLatin1Char('(')) {
            ++depth;
        } else if (c == QLatin1Char(')') && --depth == 0) {
            return text.mid(start, i - start + 1);
        }
    }
    return text.mid(start);
}

int lineOf(const QString& text, qsizetype at)
{
    return int(text.left(at).count(QLatin1Char('\n'))) + 1;
}

// The classes that are screens: Form and whatever derives from it, at any depth.
QSet<QString> screenClasses(const QList<SourceFile>& files)
{
    static const QRegularExpression declaration(QStringLiteral(R"(\bclass\s+(\w+)\s*(?:final\s*)?:([^{;]*)\{)"));
    static const QRegularExpression base(QStringLiteral(R"(\bpublic\s+(?:\w+::)*(\w+))"));
    QSet<QString> screens{QStringLiteral("Form")};
    for (bool grew = true; grew;) {
        grew = false;
        for (const SourceFile& f : files)
            for (auto m = declaration.globalMatch(f.text); m.hasNext();) {
                const auto d = m.next();
                if (screens.contains(d.captured(1)))
                    continue;
                for (auto b = base.globalMatch(d.captured(2)); b.hasNext();)
                    if (screens.contains(b.next().captured(1))) {
                        screens.insert(d.captured(1));
                        grew = true;
                        break;
                    }
            }
    }
    return screens;
}

// The files outside the platform layer that define a screen's members.
QList<SourceFile> screenFiles()
{
    const QList<SourceFile> all = sources();
    const QSet<QString> screens = screenClasses(all);
    static const QRegularExpression member(QStringLiteral(R"(\b(\w+)::~?\w+\s*\()"));
    QList<SourceFile> out;
    for (const SourceFile& f : all) {
        if (f.path.startsWith(QLatin1String("platform/")))
            continue;
        for (auto m = member.globalMatch(f.text); m.hasNext();)
            if (screens.contains(m.next().captured(1))) {
                out.append({f.path, withoutComments(f.text)});
                break;
            }
    }
    return out;
}

// A timer that only moves the focus or selects a text needs no guard of its own: what that sets off
// reaches the screen through its event guard.
bool onlyMovesTheFocus(const QString& call)
{
    static const QSet<QString> harmless = {
        QStringLiteral("selectAll"),
        QStringLiteral("setFocus"),
        QStringLiteral("setSelection"),
        QStringLiteral("showPopup"),
        QStringLiteral("SelectAllText"),
        QStringLiteral("hasFocus"),
        QStringLiteral("isEnabled"),
        QStringLiteral("isVisible"),
        QStringLiteral("focusWidget"),
        QStringLiteral("window"),
        QStringLiteral("text"),
        QStringLiteral("size"),
        QStringLiteral("lineEdit"),
        QStringLiteral("moveToNext"),
        QStringLiteral("setEnabled"),
        QStringLiteral("data"),
        QStringLiteral("count"),
        QStringLiteral("isReadOnly"),
        QStringLiteral("selectWholeText"),
    };
    const qsizetype body = call.indexOf(QLatin1Char('{'));
    if (body < 0)
        return false;
    static const QRegularExpression called(QStringLiteral(R"(([A-Za-z_]\w*)\s*(?:<[^<>()]*>)?\s*\()"));
    for (auto m = called.globalMatch(call.mid(body)); m.hasNext();) {
        const QString name = m.next().captured(1);
        if (!harmless.contains(name) && name != QLatin1String("if") && name != QLatin1String("int") &&
            name != QLatin1String("qobject_cast"))
            return false;
    }
    return true;
}

// A signal connected plainly, or a timer, runs its handler outside the screen's guard: a failed read
// or write then ends the program instead of saying "Not done". Screens connect with on() and post
// with later() (or guarded() inside the posted action).
TEST(SourceScan, ScreensRunEverySlotAndTimerThroughTheGuard)
{
    // Connections that are bookkeeping, not handlers.
    static const QSet<QString> bookkeeping = {QStringLiteral("&QObject::destroyed")};
    // Timers that must run even after their screen is gone, and whose action cannot fail.
    struct Allowed {
        const char* file;
        const char* action;
    };
    static const Allowed outlivesItsScreen[] = {
        {"core/screens/frmAbout.cpp", "BackupService::instance().holdCopies(false)"}, // the start copies are let go
    };
    const auto allowed = [](const QString& file, const QString& call) {
        for (const Allowed& a : outlivesItsScreen)
            if (file == QLatin1String(a.file) && call.contains(QLatin1String(a.action)))
                return true;
        return false;
    };
    static const QRegularExpression connect(QStringLiteral(R"((?<![\w.>:])(?:QObject::)?connect\s*\()"));
    static const QRegularExpression timer(QStringLiteral(R"(\bQTimer::singleShot\s*\(|\bcallOnTimeout\s*\()"));
    static const QRegularExpression signal(QStringLiteral(R"(&\s*[\w:]+::\w+)"));
    const QList<SourceFile> files = screenFiles();
    ASSERT_GT(files.size(), 50) << "the screens were not found under " << KOVREL_SOURCE_TREE;
    QStringList unguarded;
    for (const SourceFile& f : files) {
        for (auto m = connect.globalMatch(f.text); m.hasNext();) {
            const auto hit = m.next();
            const QString call = callAt(f.text, hit.capturedStart());
            if (!bookkeeping.contains(signal.match(call).captured(0)))
                unguarded << QStringLiteral("%1:%2: %3")
                                 .arg(f.path)
                                 .arg(lineOf(f.text, hit.capturedStart()))
                                 .arg(call.simplified());
        }
        for (auto m = timer.globalMatch(f.text); m.hasNext();) {
            const auto hit = m.next();
            const QString call = callAt(f.text, hit.capturedStart());
            if (!call.contains(QLatin1String("guarded(")) && !onlyMovesTheFocus(call) && !allowed(f.path, call))
                unguarded << QStringLiteral("%1:%2: %3")
                                 .arg(f.path)
                                 .arg(lineOf(f.text, hit.capturedStart()))
                                 .arg(call.simplified());
        }
    }
    EXPECT_TRUE(unguarded.isEmpty()) << unguarded.join(QLatin1Char('\n')).toStdString();
}

// Removes each ".plain(...)" piece of a message: those pieces are drawn in the system font already.
QString withoutPlainPieces(QString call)
{
    for (qsizetype at = call.indexOf(QLatin1String(".plain(")); at >= 0;
         at = call.indexOf(QLatin1String(".plain("), at))
        call.remove(at, callAt(call, at).size());
    return call;
}

// An English sentence, not stored legacy-layout words: two or more common English words.
bool looksEnglish(const QString& text)
{
    static const QSet<QString> english = {
        "the",     "you",     "do",     "want",  "is",    "are",    "not",          "this",      "that",
        "from",    "to",      "of",     "and",   "for",   "with",   "please",       "could",     "was",
        "be",      "been",    "has",    "have",  "will",  "can",    "cannot",       "new",       "no",
        "rates",   "rate",    "date",   "found", "enter", "select", "record",       "records",   "saved",
        "deleted", "already", "exists", "there", "any",   "all",    "first",        "open",      "year",
        "company", "member",  "number", "name",  "apply", "data",   "successfully", "procedure", "over",
    };
    static const QRegularExpression word(QStringLiteral("[A-Za-z]+"));
    QSet<QString> hits;
    for (auto m = word.globalMatch(text); m.hasNext();)
        if (const QString w = m.next().captured(0).toLower(); english.contains(w))
            hits.insert(w);
    return hits.size() >= 2;
}

// English texts given to the Marathi kinds of the message service are drawn as Marathi pieces, unreadable;
// they go to plain() or plainAsk(). Checks the texts written at the call and the named texts it passes.
TEST(SourceScan, EnglishMessagesUseThePlainKinds)
{
    const QList<SourceFile> files = sources();
    // Named texts: "name = QStringLiteral("...")" and "name = "..."" anywhere in the program.
    static const QRegularExpression named(
        QStringLiteral(R"re(\b(\w+)\s*=\s*(?:QStringLiteral\(\s*)?"((?:[^"\\\n]|\\.)*)")re"));
    // Per file, the texts it names; a call sees its own file's and those of the headers it includes.
    QHash<QString, QHash<QString, QStringList>> textsOf;
    QHash<QString, QStringList> includesOf;
    static const QRegularExpression include(QStringLiteral(R"re(#include\s+"([^"]+)")re"));
    for (const SourceFile& f : files) {
        for (auto m = named.globalMatch(f.text); m.hasNext();) {
            const auto n = m.next();
            textsOf[f.path][n.captured(1)] << n.captured(2);
        }
        for (auto m = include.globalMatch(f.text); m.hasNext();)
            includesOf[f.path] << m.next().captured(1);
    }
    const auto textsNamed = [&](const QString& path, const QString& id) {
        QStringList out = textsOf.value(path).value(id);
        if (out.isEmpty())
            for (const QString& header : includesOf.value(path))
                out << textsOf.value(header).value(id);
        return out;
    };
    static const QRegularExpression call(QStringLiteral(R"(\bMessageService::(?:inform|ask)\s*\()"));
    static const QRegularExpression literal(QStringLiteral(R"re("((?:[^"\\\n]|\\.)*)")re"));
    static const QRegularExpression name(QStringLiteral(R"((?<![\w".>])(\w+)(?![\w"(]))"));
    QStringList marathiKind;
    int calls = 0;
    for (const SourceFile& f : files) {
        if (f.path.startsWith(QLatin1String("platform/ui/MessageService")))
            continue;
        const QString code = withoutComments(f.text);
        for (auto m = call.globalMatch(code); m.hasNext();) {
            const auto hit = m.next();
            ++calls;
            const QString args = withoutPlainPieces(callAt(code, hit.capturedStart()));
            QStringList given;
            for (auto l = literal.globalMatch(args); l.hasNext();)
                given << l.next().captured(1);
            QString bare = args;
            bare.remove(literal);
            for (auto n = name.globalMatch(bare); n.hasNext();)
                given << textsNamed(f.path, n.next().captured(1));
            for (const QString& t : std::as_const(given))
                if (looksEnglish(t))
                    marathiKind
                        << QStringLiteral("%1:%2: \"%3\"").arg(f.path).arg(lineOf(code, hit.capturedStart())).arg(t);
        }
    }
    ASSERT_GT(calls, 50) << "the message calls were not found under " << KOVREL_SOURCE_TREE;
    EXPECT_TRUE(marathiKind.isEmpty()) << marathiKind.join(QLatin1Char('\n')).toStdString();
}

} // namespace
