// The real window under X for the click benches: a round begun on full-width questions, in
// snap mode at the slowest level, so that no tick redraws the window during a click. Each
// line on its input is a request, answered with one line:
//   (anything else)  where to click next: "x y" in screen pixels
//   level NAME       the game level NAME chosen for the questions from now on: "ok"
//   answer           the right answer, once the question asked is on show, and when its clock
//                    started, in nanoseconds of the steady clock: "x y started"
//   result           what came of the question since `answer`: "taken", "timed out" or "neither"
#include "BenchWindow.h"
#include "qt/ClassicLook.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QSocketNotifier>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>

namespace {
std::string place(QPoint where) { return std::to_string(where.x()) + " " + std::to_string(where.y()); }

// What the target keeps between requests.
struct Question {
    int rightBefore = 0;                    // right answers in the round before this question
    std::chrono::nanoseconds askedAt{0};    // when its clock started; 0 until it is on show
};

// The answer to one request.
std::string answer(quandrix::bench::BenchWindow& bench, const std::string& request, Question& question) {
    quandrix::Form1& form = bench.form();
    if (request.rfind("level ", 0) == 0) {
        QAction* level = bench.window().menuAction(request.substr(6));
        if (!level)
            return "no such level";
        level->trigger();
        return "ok";
    }
    if (request == "answer") {
        // The question asked by the click just sent, once it is on show.
        const QDeadlineTimer deadline(5000);
        while (question.askedAt.count() == 0 && !deadline.hasExpired())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        question.rightBefore = form.state.roundright;
        return place(bench.nextClick()) + " " + std::to_string(question.askedAt.count());
    }
    if (request == "result") {
        if (form.state.roundright > question.rightBefore)
            return "taken";
        return form.window.Text21.visible && form.window.mhgauge1.value() == 60 ? "timed out" : "neither";
    }
    question.askedAt = std::chrono::nanoseconds(0);
    return place(bench.nextClick());
}
} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    quandrix::ClassicLook::apply(app);
    quandrix::bench::BenchWindow bench;
    if (!bench.form().menu.snapmode.checked)
        bench.window().menuAction("snapmode")->trigger();
    bench.window().menuAction("moronlevel")->trigger();
    Question question;
    // Runs after the lane button's handler and the window's redraw, where the clock starts.
    QObject::connect(static_cast<QAbstractButton*>(bench.window().control("Command3D3")), &QAbstractButton::clicked,
                     [&] { question.askedAt = std::chrono::steady_clock::now().time_since_epoch(); });
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        std::string line;
        if (!std::getline(std::cin, line)) {
            QApplication::quit();
            return;
        }
        std::printf("%s\n", answer(bench, line, question).c_str());
        std::fflush(stdout);
    });
    return QApplication::exec();
}
