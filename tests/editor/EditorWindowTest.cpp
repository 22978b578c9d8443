// The editor as an author uses it, offscreen: open the bundled sources, edit a question, see a
// warning come and go, undo, save, and read the saved set with the game's own reader.
#include "EditorSupport.h"
#include "TestSupport.h"
#include "editor/EditorWindow.h"
#include "editor/QuestionPanel.h"
#include "questions/QuestionSetFormat.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QListWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>

namespace quandrix::editor::test {
namespace {

using editing::Field;

class EditorWindowTest : public testing::Test {
protected:
    EditorWindowTest() : window(&dialogs, random) {
        window.show();
        EXPECT_TRUE(window.openPaths(bundledSources()));
    }
    QLineEdit* field(Field f) { return window.panel()->field(f); }
    // Types into a field as the author does: select all, then the keys.
    void retype(Field f, const QString& text) {
        field(f)->setFocus();
        field(f)->selectAll();
        for (const QChar c : text) { // as a keyboard sends them, letters beyond ASCII too
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(field(f), &press);
        }
    }

    quandrix::test::TempDir dir;
    quandrix::test::SeededRandom random{1};
    FakeEditorDialogs dialogs;
    EditorWindow window;
};

TEST_F(EditorWindowTest, EditSeeAWarningComeAndGoUndoAndSave) {
    window.choose({2, 1}); // History question 2: Hannibal, Carthage right
    EXPECT_EQ(field(Field::Question)->text(), "Hannibal was a general of which city?");
    EXPECT_EQ(window.panel()->warnings()->accessibleDescription(), "0 warnings");

    retype(Field::Question, "Hannibal of Carthage was a general of which city?");
    ASSERT_EQ(window.panel()->warnings()->accessibleDescription(), "1 warning"); // it gives its answer away
    EXPECT_TRUE(window.panel()->warnings()->item(0)->text().startsWith("the question gives away the right answer"));

    retype(Field::Question, "Hannibal was a general of which city-state?");
    EXPECT_EQ(window.panel()->warnings()->accessibleDescription(), "0 warnings");
    EXPECT_EQ(window.document().undoStack().count(), 1); // one field typed into: one step

    window.document().undoStack().undo();
    EXPECT_EQ(field(Field::Question)->text(), "Hannibal was a general of which city?");
    window.document().undoStack().redo();

    dialogs.saveAs = QString::fromStdString((dir.path / "MINE.001").string());
    ASSERT_TRUE(window.save()) << (dialogs.told.empty() ? "" : dialogs.told.back().toStdString());
    EXPECT_FALSE(window.document().modified());

    std::string error; // the game's reader sees the edit where the editor put it
    auto file = BinaryFile::open(dialogs.saveAs.toStdString(), &error);
    ASSERT_TRUE(file) << error;
    const auto counts = readHeaderCounts(*file);
    const QuestionRecord record = readRecord(*file, recordPosition(counts[0] + counts[1], 2));
    EXPECT_EQ(record.question.substr(0, 43), "Hannibal was a general of which city-state?");
    EXPECT_EQ(record.rightAnswer, 1);
}

TEST_F(EditorWindowTest, FindAsYouTypeLeavesTheMatchingQuestions) {
    QTest::keyClicks(window.findField(), "valletta");
    EXPECT_EQ(window.table(0)->model()->rowCount(), 0);
    const auto geography = window.document().set().group(1).size();
    EXPECT_EQ(window.categories()->tabText(1), QString("Geography (1 of %1)").arg(geography));
    window.categories()->setCurrentIndex(1);
    EXPECT_EQ(window.table(1)->model()->rowCount(), 1);
    window.findField()->clear();
    EXPECT_EQ(window.table(1)->model()->rowCount(), static_cast<int>(geography));
}

TEST_F(EditorWindowTest, AnErrorRefusesTheSaveNamingTheQuestion) {
    window.choose({3, 4});
    retype(Field::Answer2, "Ł");
    dialogs.saveAs = QString::fromStdString((dir.path / "REFUSED.001").string());
    EXPECT_FALSE(window.save());
    ASSERT_EQ(dialogs.told.size(), 1u);
    EXPECT_TRUE(dialogs.told[0].contains("Art & Literature question 5: answer 2 holds \"Ł\"")) << dialogs.told[0].toStdString();
    EXPECT_FALSE(std::filesystem::exists(dir.path / "REFUSED.001"));
}

TEST_F(EditorWindowTest, UnsavedWorkIsOfferedForSavingAndAChangedFileIsNotOverwritten) {
    window.choose({0, 0});
    retype(Field::Answer1, "Francis Coppola");
    dialogs.unsaved = EditorDialogs::Unsaved::Cancel;
    EXPECT_FALSE(window.close()); // cancelled: the window stays
    EXPECT_EQ(dialogs.asked.size(), 1u);

    const std::string path = dir.write("SET.001", "");
    dialogs.saveAs = QString::fromStdString(path);
    ASSERT_TRUE(window.save());
    retype(Field::Answer1, "Francis Ford Coppola");
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::seconds(5));
    dialogs.confirms = false; // another program wrote it: keep theirs
    EXPECT_FALSE(window.save());
    EXPECT_TRUE(dialogs.asked.back().contains("was changed by another program"));
    dialogs.confirms = true;
    EXPECT_TRUE(window.save());
    EXPECT_TRUE(window.close());
}

TEST(EditorControls, EveryControlHasAnAccessibleNameAndEveryCommandAKey) {
    quandrix::test::SeededRandom random{1};
    FakeEditorDialogs dialogs;
    EditorWindow window(&dialogs, random);
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        const bool control = qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractItemView*>(widget) ||
                             qobject_cast<QAbstractButton*>(widget) || qobject_cast<QTabWidget*>(widget);
        if (control && widget->isVisibleTo(&window) && !qobject_cast<QAbstractItemView*>(widget->parentWidget()) &&
            !widget->inherits("QTabBar") && widget->objectName() != "qt_spinbox_lineedit")
            EXPECT_FALSE(widget->accessibleName().isEmpty()) << widget->metaObject()->className();
    }
    for (QAction* action : window.findChildren<QAction*>())
        if (!action->menu() && !action->isSeparator() && !action->text().isEmpty() && action->parent() != nullptr &&
            !action->objectName().startsWith("qt_"))
            EXPECT_FALSE(action->shortcut().isEmpty()) << action->text().toStdString();
}

} // namespace
} // namespace quandrix::editor::test
