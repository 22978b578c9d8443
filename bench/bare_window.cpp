// The floor that the game's start-up is compared with: a bare Qt Widgets window of the
// game's size, one empty main window with a menu bar, and nothing else.
#include "window/WindowLayout.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()
        ->addMenu(QStringLiteral("&Game"))
        ->addAction(QStringLiteral("E&xit"), &app, &QApplication::quit);
    using quandrix::WindowLayout;
    window.resize(WindowLayout::pixels(WindowLayout::clientWidth),
                  WindowLayout::pixels(WindowLayout::clientHeight) + window.menuBar()->sizeHint().height());
    window.show();
    return QApplication::exec();
}
