#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <map>

// The house description's order of the engines is the one their link lines give: each engine links only
// engines written before it, and every engine of the tree is written.

namespace {

QString readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QDir sourceTree()
{
    return QDir(QStringLiteral(KOVREL_SOURCE_TREE));
}

// The engines as ARCHITECTURE.md lists them, lowest first.
QStringList writtenOrder()
{
    const QString text = readAll(sourceTree().filePath(QStringLiteral("../ARCHITECTURE.md"))).simplified();
    static const QRegularExpression list(QStringLiteral(R"x(The engines, lowest first[^:]*: ([^.]+)\.)x"));
    const QRegularExpressionMatch m = list.match(text);
    QStringList out;
    for (const QString& name : m.captured(1).split(u','))
        out << name.trimmed();
    return out;
}

// Each engine folder of the tree and the kovrel libraries its library links.
std::map<QString, QStringList> linkLines()
{
    std::map<QString, QStringList> out;
    static const QRegularExpression call(QStringLiteral(R"x(kovrel_add_library\((kovrel_\w+)\s+LIBS([^)]*)\))x"));
    static const QRegularExpression lib(QStringLiteral(R"x(\bkovrel_\w+)x"));
    const QDir root = sourceTree();
    for (const QString& folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (folder == QLatin1String("core"))
            continue; // the kernel, below every engine
        const QString own = QStringLiteral("kovrel_") + QString(folder).replace(u'-', u'_');
        const QString cmake = readAll(root.filePath(folder + QStringLiteral("/CMakeLists.txt")));
        for (auto it = call.globalMatch(cmake); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (m.captured(1) != own)
                continue;
            QStringList links;
            for (auto l = lib.globalMatch(m.captured(2)); l.hasNext();)
                links << l.next().captured(0);
            out[folder] = links;
        }
    }
    return out;
}

TEST(EngineOrder, TheWrittenOrderIsTheOneTheLinksGive)
{
    const QStringList written = writtenOrder();
    const std::map<QString, QStringList> links = linkLines();
    ASSERT_GT(links.size(), 15u) << "the engines' link lines were not found";
    QStringList inTree;
    for (const auto& [folder, libs] : links)
        inTree << folder;
    QStringList sortedWritten = written;
    sortedWritten.sort();
    EXPECT_EQ(sortedWritten.join(u' ').toStdString(), inTree.join(u' ').toStdString())
        << "ARCHITECTURE.md lists other engines than the tree builds";
    for (qsizetype i = 0; i < written.size(); ++i) {
        const auto it = links.find(written[i]);
        if (it == links.end())
            continue;
        for (const QString& lib : it->second) {
            const qsizetype below = written.indexOf(lib.mid(7).replace(u'_', u'-'));
            if (below < 0)
                continue; // the kernel or a platform library
            EXPECT_LT(below, i) << written[i].toStdString() << " links " << lib.toStdString()
                                << ", which ARCHITECTURE.md writes above it";
        }
    }
}

} // namespace
