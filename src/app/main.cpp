#include "BakedPictures.h"
#include "controller/Form1.h"
#include "platform/ClockSeededRandom.h"
#include "qt/ClassicLook.h"
#include "qt/FontPreload.h"
#include "qt/MainWindow.h"
#include "qt/PictureBook.h"
#include "qt/QtDialogs.h"
#include "qt/QtDisplay.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // The fonts are read while the toolkit connects to the display.
    quandrix::FontPreload fonts;
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(QUANDRIX_APP_ID));
    // The look names its fonts, which needs the fonts known.
    fonts.wait();
    quandrix::ClassicLook::apply(app);
    quandrix::PictureBook::useBaked(quandrix::bakedPictures());

    quandrix::ClockSeededRandom random;
    quandrix::QtDialogs dialogs;
    quandrix::QtDisplay display;
    quandrix::Form1 form(random, dialogs, display);
    quandrix::MainWindow window(form);
    dialogs.setParent(&window);
    window.attach(display);
    window.show();
    return QApplication::exec();
}
