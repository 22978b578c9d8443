// A whole session of the real game, its dialogs included, for a test to run with a home folder
// of its own: start-up, a question set chosen in the file dialog, a question answered, and the
// colour dialog opened and cancelled. Exits 0 when every step happened.
#include "WhenOpen.h"
#include "controller/Form1.h"
#include "platform/ClockSeededRandom.h"
#include "qt/ClassicLook.h"
#include "qt/MainWindow.h"
#include "qt/QtDialogs.h"
#include "qt/QtDisplay.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>

#include <cstdlib>
#include <iostream>

using namespace quandrix;

namespace {
bool failed = false;
void fail(const char* what) {
    std::cerr << "empty_home_session: " << what << '\n';
    failed = true;
}
void press(MainWindow& window, const char* control) {
    QWidget* widget = window.control(control);
    if (widget && widget->isVisible() && widget->isEnabled())
        QTest::mouseClick(widget, Qt::LeftButton);
    else
        fail("a button the session needs is not there to press");
}
} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: empty_home_session QUESTION-SET\n";
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    ClassicLook::apply(app);
    ClockSeededRandom random;
    QtDialogs dialogs;
    QtDisplay display;
    Form1 form(random, dialogs, display);
    MainWindow window(form);
    dialogs.setParent(&window);
    window.attach(display);
    window.show();

    const QString set = QString::fromLocal8Bit(argv[1]);
    test::whenOpen<QFileDialog>(
        [set](QFileDialog& dialog) {
            dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(set);
            QMetaObject::invokeMethod(&dialog, "accept");
        },
        [] { fail("the file dialog did not open"); });
    window.menuAction("changeset")->trigger();
    if (form.state.qsetpath.empty())
        fail("no question set was loaded");

    window.menuAction("newgame")->trigger();
    press(window, "Command3D3");
    press(window, "Command1");
    if (form.state.roundasked != 1)
        fail("no question was answered");

    test::whenOpen<QColorDialog>([](QColorDialog& dialog) { dialog.reject(); },
                                 [] { fail("the colour dialog did not open"); });
    window.menuAction("backcolor")->trigger();
    window.close();
    return failed ? 1 : 0;
}
