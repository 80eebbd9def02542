#include <QCoreApplication>
#include <gtest/gtest.h>

// Only a core application: these tests prove the report data builds and runs with no GUI at all.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
