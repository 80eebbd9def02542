/*
 * Checks that copying, replacing and renaming files puts the complete new content in place or
 * fails with a reason, and that copying a folder takes its whole tree. The tests build their files
 * with write(), call the function under test, then look at the result through read() and
 * entries(). Listing a folder as well as reading its files is what shows leftover temporary files
 * and folders that should not have been made. The test of disk syncing also installs a watcher
 * through watchDisk() and takes it off again before its last checks.
 */
#include "platform/files/SafeFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace kovrel {
namespace {

// GoogleTest makes a new fixture object for each test, and with it a new temporary folder, so
// different tests can reuse names such as target.db.
class SafeFileTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }

    // Makes missing parent folders first, so a test can write "app/MISReports/deep/b.rpt" in one
    // call. It returns void because the ASSERT macros need that; a failing one leaves only this
    // helper, and the calling test runs on with the failure recorded.
    void write(const QString& name, const QByteArray& content) const
    {
        const QString file = path(name);
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The bytes may still be in the buffer of QFile at this point; they are flushed when f
        // closes at the end of the scope.
        ASSERT_EQ(f.write(content), content.size());
    }

    QByteArray read(const QString& name) const
    {
        QFile f(path(name));
        // The marker text keeps a file that cannot be opened apart from an empty one, which gives
        // an empty array.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    QStringList entries(const QString& folder) const
    {
        // Hidden and system entries are listed too, or a leftover temporary file with a leading
        // dot would go unseen. Sorting by name lets the result be compared with a fixed list.
        return QDir(path(folder))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

    QTemporaryDir dir;
};

TEST_F(SafeFileTest, CopyCreatesTargetWithTimeOfCopying)
{
    write("src/FinalAccounts.db", "database bytes");
    QFile source(path("src/FinalAccounts.db"));
    // setFileTime() needs an open file. ReadWrite keeps the content, while WriteOnly alone would
    // empty it.
    ASSERT_TRUE(source.open(QIODevice::ReadWrite));
    const QDateTime old(QDate(2001, 1, 1), QTime(0, 0));
    ASSERT_TRUE(source.setFileTime(old, QFileDevice::FileModificationTime));
    source.close();
    QDir().mkpath(path("dst"));

    // The two seconds of slack allow for file systems that store times coarsely. If the copy took
    // over the source's time from 2001, it would still fail the check by years.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
    QString error;
    ASSERT_TRUE(safeCopy(path("src/FinalAccounts.db"), path("dst/copy.db"), &error)) << error.toStdString();
    EXPECT_EQ(read("dst/copy.db"), "database bytes");
    EXPECT_GE(QFileInfo(path("dst/copy.db")).lastModified(), before);
    // No temporary file is left beside the copy.
    EXPECT_EQ(entries("dst"), QStringList{"copy.db"});
}

TEST_F(SafeFileTest, CopyReplacesExistingTargetWhole)
{
    write("new.db", "short");
    // The old content is longer on purpose: written over in place without truncation, the file
    // would read "shorth longer old content" and so on.
    write("target.db", "a much longer old content that must not survive");
    QString error;
    ASSERT_TRUE(safeCopy(path("new.db"), path("target.db"), &error)) << error.toStdString();
    EXPECT_EQ(read("target.db"), "short");
}

TEST_F(SafeFileTest, CopyOfLargeFileIsExact)
{
    // The size is 3,145,728 + 17 = 3,145,745 bytes. It is odd, so a copy made in blocks of any
    // even size ends with a partial block.
    QByteArray content;
    // Only the low byte is kept: i = 37 gives 259, stored as 3. As 7 is odd, each run of 256 bytes
    // holds every byte value once, zero and line-end bytes included.
    for (int i = 0; i < 3 * (1 << 20) + 17; ++i)
        content.append(char(i * 7));
    write("big.db", content);
    ASSERT_TRUE(safeCopy(path("big.db"), path("big-copy.db"), nullptr));
    EXPECT_EQ(read("big-copy.db"), content);
}

TEST_F(SafeFileTest, CopyOfFileOntoItselfKeepsIt)
{
    // A copy that emptied the target before reading the source would lose the content here, as
    // both are one file.
    write("same.db", "keep me");
    ASSERT_TRUE(safeCopy(path("same.db"), path("same.db"), nullptr));
    EXPECT_EQ(read("same.db"), "keep me");
}

TEST_F(SafeFileTest, FailedCopyLeavesTargetAndReportsWhy)
{
    write("target.db", "old");
    write("not-a-folder", "plain file");
    write("folder/inside.txt", "x");

    struct Case {
        const char* what;
        QString from;
        QString to;
        QString untouched; // relative name that must keep "old", or empty
    };
    // In the last three cases target.db is a good source, so the failure can come only from the
    // target.
    const Case cases[] = {
        {"missing source", path("missing.db"), path("target.db"), "target.db"},
        {"source is a folder", path("folder"), path("target.db"), "target.db"},
        {"target folder missing", path("target.db"), path("no/such/folder/copy.db"), ""},
        {"target folder is a file", path("target.db"), path("not-a-folder/copy.db"), ""},
        {"target is a folder", path("target.db"), path("folder"), ""},
    };
    for (const Case& c : cases) {
        QString error;
        EXPECT_FALSE(safeCopy(c.from, c.to, &error)) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
        if (!c.untouched.isEmpty()) {
            EXPECT_EQ(read(c.untouched), "old") << c.what;
        }
    }
    // A missing target folder is an error, and no part of its path may be created on the way to
    // it.
    EXPECT_FALSE(QFileInfo::exists(path("no")));
    EXPECT_EQ(read("not-a-folder"), "plain file");
    // A target that is a folder does not mean "copy into it": neither target.db nor a temporary
    // file may turn up inside.
    EXPECT_EQ(entries("folder"), QStringList{"inside.txt"});
    EXPECT_FALSE(safeCopy(path("missing.db"), path("x.db"))); // the error text is optional
}

// A rename reaches the disk only with its folder: each way of putting a file in place syncs the folder after it.
TEST_F(SafeFileTest, EveryWayOfPuttingAFileInPlaceSyncsItsFolder)
{
    QStringList synced;
    watchDisk([&](const DiskEvent& e) {
        if (e.kind == DiskEvent::FolderSynced)
            synced << QDir(e.path).absolutePath();
    });
    // Spelled through absolutePath() like the recorded paths, because the two are compared as
    // text.
    const QString folder = QDir(path(QStringLiteral("sub"))).absolutePath();
    write(QStringLiteral("sub/a"), "old");
    write(QStringLiteral("sub/b"), "new");
    write(QStringLiteral("c"), "copied");
    // The entries are only stored here and run in the loop below. The rename uses up sub/b, so it
    // can succeed only once.
    const std::pair<const char*, std::function<bool()>> ways[] = {
        {"rename over", [&] { return renameDurably(path(QStringLiteral("sub/b")), path(QStringLiteral("sub/a"))); }},
        {"copy", [&] { return safeCopy(path(QStringLiteral("c")), path(QStringLiteral("sub/d"))); }},
        {"replace", [&] { return safeReplace(path(QStringLiteral("sub/e")), "written"); }},
    };
    for (const auto& [name, put] : ways) {
        SCOPED_TRACE(name);
        // Emptied before each way runs, so that a sync made by one cannot count for the next.
        synced.clear();
        ASSERT_TRUE(put());
        // Exactly one sync is expected, and of the target's folder: the copy reads c from the
        // folder above, which must not appear in the list.
        EXPECT_EQ(synced, QStringList{folder});
    }
    // The watcher holds a reference to the local synced, so it is taken off while that list still
    // exists.
    watchDisk({});
    EXPECT_EQ(read(QStringLiteral("sub/a")), QByteArray("new"));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("sub/b"))));

    // A rename that fails syncs nothing and says why.
    QString error;
    EXPECT_FALSE(renameDurably(path(QStringLiteral("sub/missing")), path(QStringLiteral("sub/a")), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(read(QStringLiteral("sub/a")), QByteArray("new"));
}

TEST_F(SafeFileTest, ReplaceWritesContent)
{
    // The same file is replaced four times in a row. The empty content after "first" must leave an
    // empty file, not the old text. The third case needs its length of 3 spelled out, since its
    // first byte is zero and a plain C string would end there.
    const QByteArray cases[] = {"first", "", QByteArray("\0\x80\xff", 3), "second and longer"};
    for (const QByteArray& content : cases) {
        QString error;
        ASSERT_TRUE(safeReplace(path("settings.ini"), content, &error)) << error.toStdString();
        EXPECT_EQ(read("settings.ini"), content);
    }
    // Four replacements must leave one file and no temporary ones.
    EXPECT_EQ(entries(""), QStringList{"settings.ini"});
}

TEST_F(SafeFileTest, FailedReplaceReportsWhy)
{
    write("not-a-folder", "plain file");
    QDir().mkpath(path("folder"));
    // The three targets fail for different reasons: the parent is a file, the parent is missing,
    // and the target itself is a folder.
    for (const QString& target : {path("not-a-folder/settings.ini"), path("missing/settings.ini"), path("folder")}) {
        QString error;
        EXPECT_FALSE(safeReplace(target, "content", &error)) << target.toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
    EXPECT_EQ(read("not-a-folder"), "plain file");
    EXPECT_TRUE(QFileInfo(path("folder")).isDir());
}

TEST_F(SafeFileTest, CopyFolderCopiesTree)
{
    write("app/FinalAccounts.db", "db");
    write("app/.hidden", "h");
    write("app/MISReports/a.rpt", "a");
    write("app/MISReports/deep/b.rpt", "b");
    QDir().mkpath(path("app/empty"));
    // The backup folder already exists with an older file in it, so the copy must merge into it
    // and overwrite.
    write("backup/FinalAccounts.db", "older copy");

    QString error;
    ASSERT_TRUE(copyFolder(path("app"), path("backup"), &error)) << error.toStdString();
    EXPECT_EQ(read("backup/FinalAccounts.db"), "db");
    EXPECT_EQ(read("backup/.hidden"), "h");
    EXPECT_EQ(read("backup/MISReports/a.rpt"), "a");
    EXPECT_EQ(read("backup/MISReports/deep/b.rpt"), "b");
    EXPECT_TRUE(QFileInfo(path("backup/empty")).isDir());

    // Missing parents of the target are created here, unlike in safeCopy(), which fails when the
    // target's folder is missing.
    ASSERT_TRUE(copyFolder(path("app"), path("new/nested/backup"), &error)) << error.toStdString();
    EXPECT_EQ(read("new/nested/backup/MISReports/deep/b.rpt"), "b");
}

TEST_F(SafeFileTest, CopyFolderGoesOnPastFailuresAndListsThem)
{
    // The names a.txt and z.txt sort before and after the two entries that fail, so in a walk by
    // name one good file comes after the failures.
    write("app/a.txt", "a");
    write("app/blocked/inner.txt", "inner");
    write("app/clash", "file whose target name is a folder");
    write("app/z.txt", "z");
    write("backup/blocked", "a file where the folder should go");
    QDir().mkpath(path("backup/clash"));

    QString error;
    EXPECT_FALSE(copyFolder(path("app"), path("backup"), &error));
    const QStringList lines = error.split('\n');
    // One line for each failure: the blocked folder counts once, and inner.txt below it gets no
    // line of its own.
    EXPECT_EQ(lines.size(), 2) << error.toStdString();
    EXPECT_TRUE(error.contains("blocked")) << error.toStdString();
    EXPECT_TRUE(error.contains("clash")) << error.toStdString();
    EXPECT_EQ(read("backup/a.txt"), "a");
    EXPECT_EQ(read("backup/z.txt"), "z");
}

TEST_F(SafeFileTest, CopyFolderRefusesBadFolders)
{
    write("app/a.txt", "a");
    write("plain", "p");
    // The last target, app/../app/x, is app/x in another spelling, so comparing the raw text of
    // the two paths is not enough to find it.
    const QString cases[][2] = {
        {path("missing"), path("backup")},   {path("plain"), path("backup")},
        {path("app"), path("app")},          {path("app"), path("app/Backup")}, // would copy into itself without end
        {path("app"), path("app/../app/x")},
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_FALSE(copyFolder(c[0], c[1], &error)) << c[0].toStdString() << " -> " << c[1].toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
    // The refusal must come before any folder is made, or Backup or x would show up here.
    EXPECT_EQ(entries("app"), QStringList{"a.txt"});
    EXPECT_FALSE(QFileInfo::exists(path("backup")));
}

TEST_F(SafeFileTest, CopyFolderDoesNotFollowFolderLinks)
{
    write("outside/secret.txt", "s");
    write("app/a.txt", "a");
    ASSERT_TRUE(QFile::link(path("outside"), path("app/link")));

    QString error;
    // A link to a folder counts as a failure and is named in the error, but the rest of the tree
    // is still copied.
    EXPECT_FALSE(copyFolder(path("app"), path("backup"), &error));
    EXPECT_TRUE(error.contains("link")) << error.toStdString();
    EXPECT_EQ(read("backup/a.txt"), "a");
    EXPECT_FALSE(QFileInfo::exists(path("backup/link/secret.txt")));
}

} // namespace
} // namespace kovrel
