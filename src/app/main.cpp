#include "platform/ClockSeededRandom.h"
#include "controller/Form1.h"
#include "qt/ClassicLook.h"
#include "qt/MainWindow.h"
#include "qt/QtDialogs.h"
#include "qt/QtDisplay.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(QUANDRIX_APP_ID));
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
