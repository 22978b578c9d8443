// The real window under X for click_bench: a round begun on full-width questions, in snap
// mode at the slowest level, so that no tick redraws the window during a click. Each line
// on its input asks where to click next; it answers "x y" in screen pixels.
#include "BenchWindow.h"
#include "qt/ClassicLook.h"

#include <QAction>
#include <QApplication>
#include <QSocketNotifier>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    quandrix::ClassicLook::apply(app);
    quandrix::bench::BenchWindow bench;
    if (!bench.form().menu.snapmode.checked)
        bench.window().menuAction("snapmode")->trigger();
    bench.window().menuAction("moronlevel")->trigger();
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        std::string line;
        if (!std::getline(std::cin, line)) {
            QApplication::quit();
            return;
        }
        const QPoint where = bench.nextClick();
        std::printf("%d %d\n", where.x(), where.y());
        std::fflush(stdout);
    });
    return QApplication::exec();
}
