// The question editor on the largest set there can be (59,994 questions), offscreen: opening
// it in the window, finding as the author types, and the live lint after an edit. Run by hand
// in Release; the tests run it once briefly with --smoke (one category of 100).
#include "BenchRow.h"
#include "InventedSet.h"
#include "authoring/QuestionSetWriter.h"
#include "editor/EditorDialogs.h"
#include "editor/EditorWindow.h"
#include "platform/ClockSeededRandom.h"

#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {
using namespace quandrix;
using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Answers nothing: the bench never leaves the set unsaved where it would be asked.
class NoDialogs : public editor::EditorDialogs {
    Unsaved askToSave(const QString&) override { return Unsaved::Discard; }
    bool confirm(const QString&) override { return false; }
    void tell(const QString& text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
    QStringList filesToOpen() override { return {}; }
    QString fileToSave(const QString&) override { return {}; }
};
} // namespace

int main(int argc, char* argv[]) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    const bool smoke = bench::smokeRun(argc, argv);
    const auto path = std::filesystem::temp_directory_path() / "quandrix-editor-bench.001";
    const auto set = bench::inventedSet(smoke ? 100 : bench::fullCategory);
    std::ofstream(path, std::ios::binary) << qset::buildQuestionSet(set).bytes;

    ClockSeededRandom random;
    NoDialogs dialogs;
    editor::EditorWindow window(&dialogs, random);
    window.show();
    QApplication::processEvents();

    auto start = Clock::now();
    window.openPaths({QString::fromStdString(path.string())});
    QApplication::processEvents();
    const double open = millisecondsSince(start);
    start = Clock::now();
    window.document().relint();
    const double firstLint = millisecondsSince(start);
    QEventLoop settle; // what the window does after a set is opened and linted, done before the keys
    QTimer::singleShot(500, &settle, &QEventLoop::quit);
    settle.exec();

    std::vector<double> keys; // typing a word into the find field, then taking it out again
    const QString word = QString::fromStdString(set[12345 % set.size()].answers[0].substr(0, 6));
    for (int round = 0; round < (smoke ? 1 : 3); ++round) {
        for (int n = 1; n <= word.size(); ++n) {
            start = Clock::now();
            window.findField()->setText(word.left(n));
            QApplication::processEvents();
            keys.push_back(millisecondsSince(start));
        }
        for (int n = static_cast<int>(word.size()) - 1; n >= 0; --n) {
            start = Clock::now();
            window.findField()->setText(word.left(n));
            QApplication::processEvents();
            keys.push_back(millisecondsSince(start));
        }
    }

    std::vector<double> edits; // a question retyped key by key, the lint brought up to date each time
    const editing::QuestionPlace place{2, static_cast<int>(window.document().set().group(2).size() / 2)};
    std::string text = window.document().set().at(place).question.substr(0, 60);
    for (int n = 0; n < (smoke ? 3 : 40); ++n) {
        text += static_cast<char>('a' + n % 26);
        start = Clock::now();
        window.document().setText(place, editing::Field::Question, text);
        QApplication::processEvents();
        edits.push_back(millisecondsSince(start));
    }
    std::filesystem::remove(path);
    if (std::getenv("EDITOR_BENCH_KEYS")) // each key's time, to see which are slow
        for (double key : keys)
            std::printf("%.1f ", key);

    std::printf("%zu questions\n", window.document().set().size());
    std::printf("open in the window: %.0f ms (goal 1000 ms); the first full lint after it: %.0f ms\n", open, firstLint);
    std::printf("find as you type, %zu keys: median %.1f ms, worst %.1f ms (goal 50 ms a key)\n", keys.size(),
                bench::median(keys), bench::percentile(keys, 1.0));
    std::printf("live lint after an edit, %zu keys: median %.1f ms, worst %.1f ms (goal 100 ms)\n", edits.size(),
                bench::median(edits), bench::percentile(edits, 1.0));
    return 0;
}
