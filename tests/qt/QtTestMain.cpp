#include "qt/ClassicLook.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

// The window's tests run without a display, in the look the game itself uses.
int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    quandrix::ClassicLook::apply(app);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
