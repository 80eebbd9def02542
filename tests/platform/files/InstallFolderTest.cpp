/*
 * Checks how the installation folder and the previous edition's folder are chosen from environment
 * variables or the application data location, and which paths count as lying inside a folder. The
 * fixture gives a test its own temporary directory and points XDG_DATA_HOME into it, so the
 * fallbacks land there on platforms that honour that variable. Environment changes are scoped
 * objects: a test makes one, calls the folder functions while it lives, and gets the old value
 * back when it goes. The containment test builds a small tree with symbolic links and runs a table
 * of paths against it.
 */
#include "platform/files/InstallFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace kovrel {
namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::optional<QByteArray>& value) : name_(name)
    {
        // A variable that is set but empty is saved as an empty value, so the destructor can tell
        // it from one that was not set and has to be removed again.
        if (qEnvironmentVariableIsSet(name))
            old_ = qgetenv(name);
        // No value removes the variable even if the shell running the tests has it set; an empty
        // QByteArray sets it to the empty string.
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~ScopedEnv()
    {
        if (old_)
            qputenv(name_, *old_);
        else
            qunsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Only the pointer is kept and it is used again in the destructor, so the name must outlive
    // the object; the tests pass string literals.
    const char* name_;
    std::optional<QByteArray> old_;
};

class InstallFolderTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return QDir::cleanPath(dir.filePath(name)); }

    // The data folder for the fallbacks, kept inside the temporary folder.
    QString appData() const
    {
        // Asked afresh at each call, so the answer follows the XDG_DATA_HOME value that dataHome
        // has put in place.
        return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    }

    // Must stay declared before dataHome, whose initialiser uses it. Destruction runs the other
    // way round: the variable is restored first, then the folder is deleted.
    QTemporaryDir dir;
    ScopedEnv dataHome{"XDG_DATA_HOME", QDir::cleanPath(dir.filePath("share")).toLocal8Bit()};
};

TEST_F(InstallFolderTest, HomeFromEnvironmentIsCreated)
{
    // The parents a and a/b do not exist either, so the whole chain has to be created.
    const QString home = path("a/b/KovrelPlus");
    ScopedEnv env("KOVREL_HOME", home.toLocal8Bit());
    EXPECT_EQ(installationFolder(), home);
    EXPECT_TRUE(QFileInfo(home).isDir());
    EXPECT_EQ(installPath("FinalAccounts.db"), home + "/FinalAccounts.db");
}

TEST_F(InstallFolderTest, HomeFromEnvironmentIsCleaned)
{
    const QString home = path("inst");
    ScopedEnv env("KOVREL_HOME", (home + "/sub/../").toLocal8Bit());
    EXPECT_EQ(installationFolder(), home);
}

TEST_F(InstallFolderTest, EmptyOrUnsetHomeFallsBackToDataFolder)
{
    const QString appData = this->appData();
    // Stops the test before installationFolder() can create anything outside the temporary folder.
    // The added slash keeps a sibling such as share2 from passing as share.
    ASSERT_TRUE(appData.startsWith(path("share") + "/")) << appData.toStdString();
    for (const std::optional<QByteArray>& value : {std::optional<QByteArray>{}, std::optional<QByteArray>{""}}) {
        ScopedEnv env("KOVREL_HOME", value);
        EXPECT_EQ(installationFolder(), appData);
        EXPECT_TRUE(QFileInfo(appData).isDir());
    }
}

TEST_F(InstallFolderTest, PreviousEditionFolder)
{
    const QString home = path("ver2");
    {
        ScopedEnv env("KOVREL_VER2_HOME", home.toLocal8Bit());
        EXPECT_EQ(previousEditionFolder(), home);
        EXPECT_TRUE(QFileInfo(home).isDir());
    }
    // The inner block has already undone its own setting, so this object saves the value from
    // before the test, not the path of ver2.
    ScopedEnv env("KOVREL_VER2_HOME", std::nullopt);
    const QString appData = this->appData();
    ASSERT_TRUE(appData.startsWith(path("share") + "/")) << appData.toStdString();
    // absolutePath() of a path without a trailing slash is its parent: for share/App the expected
    // folder is share/KovrelVer2.
    const QString sibling = QFileInfo(appData).absolutePath() + "/KovrelVer2";
    EXPECT_EQ(previousEditionFolder(), sibling);
    EXPECT_TRUE(QFileInfo(sibling).isDir());
}

TEST_F(InstallFolderTest, InsideFolder)
{
    const QString inst = path("inst");
    QDir().mkpath(inst + "/Backup");
    QDir().mkpath(path("outside"));
    QDir().mkpath(path("inst2"));
    QFile(inst + "/FinalAccounts.db").open(QIODevice::WriteOnly);
    ASSERT_TRUE(QFile::link(path("outside"), inst + "/out"));
    ASSERT_TRUE(QFile::link(inst + "/Backup", inst + "/back"));
    // The link is made although its target does not exist; the path must still be judged by where
    // the link points.
    ASSERT_TRUE(QFile::link(path("outside/missing"), inst + "/dangling"));
    ASSERT_TRUE(QFile::link(inst, path("instlink")));

    struct Case {
        QString path;
        bool inside;
    };
    // A ".." is accepted after a folder that exists, as in Backup/../FinalAccounts.db, but refused
    // after a missing part. Cleaning the text alone would turn missing/../x.db into x.db, which
    // lies inside, yet the expected answer is false.
    const Case cases[] = {
        {inst + "/FinalAccounts.db", true},
        {inst + "/Y2024-2025C1.db", true},           // not there yet
        {inst + "/Backup/new/deeper/file.db", true}, // several parts not there yet
        {inst + "/./Backup/../FinalAccounts.db", true},
        {inst + "//Backup///x.db", true},
        {inst + "/back/x.db", true},        // a link that stays inside
        {path("instlink") + "/x.db", true}, // the folder reached through a link
        {inst, false},                      // the folder itself
        {inst + "/", false},
        {inst + "/..", false},
        {inst + "/../outside/x.db", false},
        {inst + "/Backup/../../outside/x.db", false},
        {inst + "/missing/../../x.db", false}, // ".." after a part that does not exist
        {inst + "/missing/../x.db", false},
        {path("inst2/x.db"), false}, // a folder whose name starts the same
        {path("outside/x.db"), false},
        {"/etc/passwd", false},
        {inst + "/out/x.db", false}, // a link pointing out
        {inst + "/out", false},
        {inst + "/out/../x.db", false}, // ".." taken after the link, as the system does
        {inst + "/dangling", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(insideFolder(inst, c.path), c.inside) << c.path.toStdString();

    // The folder may be given in any spelling.
    EXPECT_TRUE(insideFolder(inst + "/Backup/..", inst + "/x.db"));
    // Here the folder is the one given through a link, so both arguments have to be resolved
    // before they are compared.
    EXPECT_TRUE(insideFolder(path("instlink"), inst + "/x.db"));
    // An empty folder name must contain nothing, rather than act as a prefix with which every path
    // begins.
    EXPECT_FALSE(insideFolder("", inst + "/x.db"));
}

} // namespace
} // namespace kovrel
