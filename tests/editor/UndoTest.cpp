// Every edit is one step on the undo stack: undone, the set is as it was; redone, as the edit
// left it; and the window's "modified" mark follows the stack.
#include "EditorSupport.h"
#include "TestSupport.h"
#include "editor/EditorDocument.h"

#include <gtest/gtest.h>

namespace quandrix::editor::test {
namespace {

using editing::Field;
using editing::QuestionPlace;

EditorDocument& opened(EditorDocument& document) {
    std::vector<std::string> paths;
    for (const QString& path : bundledSources())
        paths.push_back(path.toStdString());
    editing::OpenedSet set;
    std::string error;
    EXPECT_TRUE(editing::openSetFiles(paths, set, error)) << error;
    document.load(std::move(set), paths);
    document.relint();
    return document;
}

struct EditCase {
    const char* what;
    void (*edit)(EditorDocument&);
    std::string (*after)(const EditorDocument&); // a fact of the edited set
    std::string expected;
};

class Edits : public testing::TestWithParam<EditCase> {};

TEST_P(Edits, UndoAndRedoExactly) {
    EditorDocument document;
    opened(document);
    const std::string before = setText(document.set());
    GetParam().edit(document);
    const std::string edited = setText(document.set());
    EXPECT_EQ(GetParam().after(document), GetParam().expected);
    EXPECT_TRUE(document.modified());
    EXPECT_EQ(document.undoStack().count(), 1);
    document.undoStack().undo();
    EXPECT_EQ(setText(document.set()), before);
    EXPECT_FALSE(document.modified());
    document.undoStack().redo();
    EXPECT_EQ(setText(document.set()), edited);
    EXPECT_EQ(document.lint().warnings().size(), [&] {
        EditorDocument fresh; // the lint after redo is the lint of the set read afresh
        editing::OpenedSet copy;
        for (int g = 0; g < editing::EditedSet::groupCount; ++g)
            for (const auto& q : document.set().group(g))
                copy.set.insert({g, static_cast<int>(copy.set.group(g).size())}, q);
        fresh.load(std::move(copy), {});
        fresh.relint();
        return fresh.lint().warnings().size();
    }());
}

std::string first(const EditorDocument& d, int group) { return d.set().at({group, 0}).question; }

INSTANTIATE_TEST_SUITE_P(
    Editor, Edits,
    testing::Values(
        EditCase{"typing", [](EditorDocument& d) {
                     for (const char* text : {"W", "Wh", "Who"}) // three keys, one step
                         d.setText({2, 0}, Field::Question, text);
                 },
                 [](const EditorDocument& d) { return first(d, 2); }, "Who"},
        EditCase{"right answer", [](EditorDocument& d) { d.setRight({0, 0}, 1); },
                 [](const EditorDocument& d) { return std::to_string(d.set().at({0, 0}).right); }, "1"},
        EditCase{"add", [](EditorDocument& d) { d.add(5); },
                 [](const EditorDocument& d) { return d.set().group(5).back().question; }, ""},
        EditCase{"duplicate", [](EditorDocument& d) { d.duplicate({1, 0}); },
                 [](const EditorDocument& d) { return d.set().at({1, 1}).question; },
                 "Which mountains run south from Russia's Arctic coast to Kazakhstan?"},
        EditCase{"delete", [](EditorDocument& d) { d.remove({1, 0}); },
                 [](const EditorDocument& d) { return first(d, 1); }, "What is the capital of Malta?"},
        EditCase{"reorder", [](EditorDocument& d) { d.move({1, 0}, {1, 1}); },
                 [](const EditorDocument& d) { return first(d, 1); }, "What is the capital of Malta?"},
        EditCase{"to another category", [](EditorDocument& d) { d.move({1, 1}, {2, 0}); },
                 [](const EditorDocument& d) { return first(d, 2); }, "What is the capital of Malta?"},
        EditCase{"spread", [](EditorDocument& d) {
                     quandrix::test::SeededRandom random(7);
                     d.spreadRightAnswers(random);
                 },
                 [](const EditorDocument& d) {
                     const auto& q = d.set().at({1, 1});
                     return q.answers[static_cast<std::size_t>(q.right - 1)];
                 },
                 "Valletta"}),
    [](const auto& info) {
        std::string name = info.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

} // namespace
} // namespace quandrix::editor::test
