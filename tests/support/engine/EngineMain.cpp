#include <QCoreApplication>
#include <gtest/gtest.h>

// The engine tests' main: no QApplication, so nothing of Widgets can be linked or needed.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
