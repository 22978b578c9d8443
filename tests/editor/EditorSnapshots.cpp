// Draws the editor in the states the README shows, to PNG files for a person to look at; not
// a test. Usage: editor_snapshots FOLDER
#include "editor/EditorDialogs.h"
#include "editor/EditorWindow.h"
#include "editor/QuestionPanel.h"
#include "platform/ClockSeededRandom.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

namespace {
using namespace quandrix::editor;

void retype(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &press);
    }
}

void save(EditorWindow& window, const QString& path) {
    QApplication::processEvents();
    QTest::qWait(250); // the list of all warnings waits for a pause in typing
    window.grab().save(path);
}
} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? argv[1] : ".";
    quandrix::ClockSeededRandom random;
    EditorWindow window(nullptr, random);
    window.resize(1280, 760);
    window.show();
    if (argc > 2) { // a new author's first question in an empty set, for a look only
        save(window, QString(argv[2]).replace(".png", "-empty.png"));
        for (QAction* action : window.findChildren<QAction*>())
            if (action->text() == "&Add Question")
                action->trigger();
        retype(window.panel()->field(quandrix::editing::Field::Question), "Which planet is known as the Red Planet?");
        retype(window.panel()->field(quandrix::editing::Field::Answer1), "Mars");
        save(window, argv[2]);
    }
    QStringList sources;
    for (const char* name : {"entertainment", "geography", "history", "art_literature", "science_nature", "sport"})
        sources << QString(QUANDRIX_QUESTIONS_DIR) + "/" + name + ".tsv";
    window.openPaths(sources);

    window.choose({2, 1});
    save(window, folder + "/editor-question.png");
    retype(window.panel()->field(quandrix::editing::Field::Question), "Hannibal of Carthage was a general of which city?");
    retype(window.panel()->field(quandrix::editing::Field::Answer2), "Corinth \u2212 Greece");
    save(window, folder + "/editor-warning.png");
    window.document().undoStack().undo();
    window.document().undoStack().undo();
    QTest::keyClicks(window.findField(), "capital");
    save(window, folder + "/editor-find.png");
    return 0;
}
