#include "EditCommands.h"

#include "EditorDocument.h"

namespace quandrix::editor {

using editing::QuestionPlace;

SetTextCommand::SetTextCommand(EditorDocument& document, QuestionPlace place, editing::Field field, std::string before,
                               std::string after)
    : QUndoCommand(QObject::tr("Typing in %1").arg(QString::fromStdString(std::string(editing::fieldName(field))))),
      document_(document), place_(place), field_(field), before_(std::move(before)), after_(std::move(after)) {}

void SetTextCommand::redo() {
    document_.applyText(place_, field_, after_);
    document_.relint();
}

void SetTextCommand::undo() {
    document_.applyText(place_, field_, before_);
    document_.relint();
}

bool SetTextCommand::mergeWith(const QUndoCommand* other) {
    const auto* typed = static_cast<const SetTextCommand*>(other);
    if (typed->place_ != place_ || typed->field_ != field_)
        return false;
    after_ = typed->after_;
    return true;
}

SetRightCommand::SetRightCommand(EditorDocument& document, QuestionPlace place, int before, int after)
    : QUndoCommand(QObject::tr("Mark answer %1 right").arg(after)), document_(document), place_(place),
      before_(before), after_(after) {}

void SetRightCommand::redo() {
    document_.applyRight(place_, after_);
    document_.relint();
}

void SetRightCommand::undo() {
    document_.applyRight(place_, before_);
    document_.relint();
}

InsertCommand::InsertCommand(EditorDocument& document, QuestionPlace place, editing::EditedQuestion question, bool adds,
                             const QString& text)
    : QUndoCommand(text), document_(document), place_(place), question_(std::move(question)), adds_(adds) {}

void InsertCommand::put() {
    document_.applyInsert(place_, question_);
    document_.relint();
    emit document_.questionPlaced(place_);
}

void InsertCommand::take() {
    question_ = document_.applyRemove(place_);
    document_.relint();
}

void InsertCommand::redo() { adds_ ? put() : take(); }
void InsertCommand::undo() { adds_ ? take() : put(); }

MoveCommand::MoveCommand(EditorDocument& document, QuestionPlace from, QuestionPlace to, const QString& text)
    : QUndoCommand(text), document_(document), from_(from), to_(to) {}

void MoveCommand::redo() {
    document_.applyMove(from_, to_);
    document_.relint();
    emit document_.questionPlaced(to_);
}

void MoveCommand::undo() {
    document_.applyMove(to_, from_);
    document_.relint();
    emit document_.questionPlaced(from_);
}

SpreadCommand::SpreadCommand(EditorDocument& document, std::vector<editing::Respread> changes)
    : QUndoCommand(QObject::tr("Spread the right answers")), document_(document), changes_(std::move(changes)) {}

void SpreadCommand::redo() {
    for (const editing::Respread& change : changes_)
        document_.applyReplace(change.place, change.after);
    document_.relint();
}

void SpreadCommand::undo() {
    for (const editing::Respread& change : changes_)
        document_.applyReplace(change.place, change.before);
    document_.relint();
}

} // namespace quandrix::editor
