#include "platform/files/LateModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kovrel {
namespace {

// A module that is not there, or a file of that name that is no library, gives no factory; the loader
// remembers the answer and looks again only when pointed at another folder.
TEST(LateModuleTest, AMissingOrBrokenModuleGivesNoFactory)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const ScopedLateModuleFolder modules(folder.path());
    EXPECT_EQ(lateModuleFunction("kovrel_none", "kovrel_none_factory"), nullptr);

    for (const char* name : {"kovrel_junk.so", "kovrel_junk.dll", "kovrel_junk.dylib"}) {
        QFile junk(QDir(folder.path()).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
        junk.write("not a library");
    }
    EXPECT_EQ(lateModuleFunction("kovrel_junk", "kovrel_junk_factory"), nullptr);
    EXPECT_EQ(lateModuleInstance<int>("kovrel_junk", "kovrel_junk_factory"), nullptr);
}

} // namespace
} // namespace kovrel
