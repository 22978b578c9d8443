#pragma once

#include "editing/AnswerSpreader.h"
#include "editing/EditedSet.h"

#include <QUndoCommand>

#include <vector>

namespace quandrix::editor {

class EditorDocument;

// Typing into one field: the keys typed one after another in one field undo together.
class SetTextCommand : public QUndoCommand {
public:
    SetTextCommand(EditorDocument& document, editing::QuestionPlace place, editing::Field field, std::string before,
                   std::string after);
    void redo() override;
    void undo() override;
    int id() const override { return 1; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    EditorDocument& document_;
    editing::QuestionPlace place_;
    editing::Field field_;
    std::string before_, after_;
};

class SetRightCommand : public QUndoCommand {
public:
    SetRightCommand(EditorDocument& document, editing::QuestionPlace place, int before, int after);
    void redo() override;
    void undo() override;

private:
    EditorDocument& document_;
    editing::QuestionPlace place_;
    int before_, after_;
};

// Adds a question, or takes one out when `adds` is false.
class InsertCommand : public QUndoCommand {
public:
    InsertCommand(EditorDocument& document, editing::QuestionPlace place, editing::EditedQuestion question, bool adds,
                  const QString& text);
    void redo() override;
    void undo() override;

private:
    void put();
    void take();

    EditorDocument& document_;
    editing::QuestionPlace place_;
    editing::EditedQuestion question_;
    bool adds_;
};

class MoveCommand : public QUndoCommand {
public:
    MoveCommand(EditorDocument& document, editing::QuestionPlace from, editing::QuestionPlace to, const QString& text);
    void redo() override;
    void undo() override;

private:
    EditorDocument& document_;
    editing::QuestionPlace from_, to_;
};

class SpreadCommand : public QUndoCommand {
public:
    SpreadCommand(EditorDocument& document, std::vector<editing::Respread> changes);
    void redo() override;
    void undo() override;

private:
    EditorDocument& document_;
    std::vector<editing::Respread> changes_;
};

} // namespace quandrix::editor
