#include "shell/ClockSeededRandom.h"
#include "shell/Form1.h"
#include "shell/qt/ClassicLook.h"
#include "shell/qt/MainWindow.h"
#include "shell/qt/QtDialogs.h"
#include "shell/qt/QtDisplay.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    quandrix::ClassicLook::apply(app);

    quandrix::ClockSeededRandom random;
    quandrix::QtDialogs dialogs;
    quandrix::QtDisplay display;
    quandrix::Form1 form(random, dialogs, display);
    quandrix::MainWindow window(form);
    dialogs.setParent(&window);
    display.setRepaint([&window](const quandrix::Control& control) { window.repaintControl(control); });
    window.show();
    return QApplication::exec();
}
