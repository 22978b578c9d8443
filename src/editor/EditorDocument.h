#pragma once

#include "editing/EditedSet.h"
#include "editing/LiveLint.h"
#include "editing/SetFiles.h"
#include "platform/Platform.h"

#include <QObject>
#include <QUndoStack>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace quandrix::editor {

class CategoryModel;

// The set open in the editor and all that belongs to it: its questions, the undo stack every
// edit goes through, the live lint, one table model for each category, and the files it came
// from. Undo commands reach the set only through the `apply...` functions here, which tell the
// models what changed and bring the lint up to date.
class EditorDocument : public QObject {
    Q_OBJECT
public:
    explicit EditorDocument(QObject* parent = nullptr);
    ~EditorDocument() override;

    const editing::EditedSet& set() const { return set_; }
    const editing::LiveLint& lint() const { return *lint_; }
    QUndoStack& undoStack() { return undo_; }
    CategoryModel& model(int group) { return *models_[static_cast<std::size_t>(group)]; }

    // Replaces the set with one read from files; the undo history starts afresh. The lint
    // reads it at the next relint, so that a big set is shown before it is linted.
    void load(editing::OpenedSet opened, std::vector<std::string> paths);
    // Where Save writes without asking: the one set or source the set came from, or was last saved as.
    std::string savePath() const;
    const std::vector<std::string>& paths() const { return paths_; }
    // The files read or written that another program has changed since.
    std::vector<std::string> changedOnDisk() const;
    // Writes the set; false with a message when it cannot be saved.
    bool saveAs(const std::string& path, std::string& error);
    bool modified() const { return !undo_.isClean(); }

    // Edits, each one step to undo.
    void setText(editing::QuestionPlace place, editing::Field field, const std::string& text);
    void setRight(editing::QuestionPlace place, int right);
    void add(int group);
    void duplicate(editing::QuestionPlace place);
    void remove(editing::QuestionPlace place);
    // Moves within a category (to another row) or to the end of another.
    void move(editing::QuestionPlace from, editing::QuestionPlace to);
    void spreadRightAnswers(RandomSource& random);

    // What the undo commands do and undo.
    void applyText(editing::QuestionPlace place, editing::Field field, const std::string& text);
    void applyRight(editing::QuestionPlace place, int right);
    void applyReplace(editing::QuestionPlace place, const editing::EditedQuestion& question);
    void applyInsert(editing::QuestionPlace place, const editing::EditedQuestion& question);
    editing::EditedQuestion applyRemove(editing::QuestionPlace place);
    void applyMove(editing::QuestionPlace from, editing::QuestionPlace to);
    // Brings the lint up to date after a command and tells the window.
    void relint();

signals:
    void reloaded();
    // The lint changed after an edit, undo or redo.
    void linted();
    // A question now stands at `place`: the one just added, moved or brought back.
    void questionPlaced(editing::QuestionPlace place);

private:
    editing::EditedSet set_;
    std::unique_ptr<editing::LiveLint> lint_;
    QUndoStack undo_;
    std::array<std::unique_ptr<CategoryModel>, editing::EditedSet::groupCount> models_;
    std::vector<std::string> paths_;
    std::vector<editing::FileStamp> stamps_;
};

} // namespace quandrix::editor
