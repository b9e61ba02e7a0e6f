// gtest main for tests that create Qt widgets or pictures: one QApplication
// for the whole binary, on the offscreen platform unless one is set.
#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    QApplication::setApplicationName("Zovrane");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
