#include "EditorDocument.h"

#include "CategoryModel.h"
#include "EditCommands.h"

namespace quandrix::editor {

using editing::EditedQuestion;
using editing::QuestionPlace;

namespace {
constexpr std::size_t manyRewarned = 200;
} // namespace

EditorDocument::EditorDocument(QObject* parent) : QObject(parent), lint_(std::make_unique<editing::LiveLint>(set_)) {
    for (int g = 0; g < editing::EditedSet::groupCount; ++g)
        models_[static_cast<std::size_t>(g)] = std::make_unique<CategoryModel>(*this, g);
    lint_->update();
}

// The undo stack tells of its last clean state as it goes; no one is left to hear it.
EditorDocument::~EditorDocument() { undo_.disconnect(); }

void EditorDocument::load(editing::OpenedSet opened, std::vector<std::string> paths) {
    for (auto& model : models_)
        model->beginReset();
    undo_.clear();
    lint_.reset();
    set_ = std::move(opened.set);
    lint_ = std::make_unique<editing::LiveLint>(set_); // linted once the set is on screen (relint)
    paths_ = std::move(paths);
    stamps_.clear();
    for (const std::string& path : paths_)
        stamps_.push_back(editing::FileStamp::of(path));
    for (auto& model : models_)
        model->endReset();
    emit reloaded();
}

std::string EditorDocument::savePath() const {
    if (paths_.size() != 1 || paths_[0].ends_with(".json") || paths_[0].ends_with(".JSON"))
        return {};
    return paths_[0];
}

std::vector<std::string> EditorDocument::changedOnDisk() const {
    std::vector<std::string> changed;
    for (std::size_t n = 0; n < paths_.size(); ++n)
        if (editing::FileStamp::of(paths_[n]) != stamps_[n])
            changed.push_back(paths_[n]);
    return changed;
}

bool EditorDocument::saveAs(const std::string& path, std::string& error) {
    if (!editing::saveSet(set_, path, editing::formatForName(path), error))
        return false;
    paths_ = {path};
    stamps_ = {editing::FileStamp::of(path)};
    undo_.setClean();
    return true;
}

void EditorDocument::setText(QuestionPlace place, editing::Field field, const std::string& text) {
    const std::string& before = set_.at(place).text(field);
    if (before != text)
        undo_.push(new SetTextCommand(*this, place, field, before, text));
}

void EditorDocument::setRight(QuestionPlace place, int right) {
    if (set_.at(place).right != right)
        undo_.push(new SetRightCommand(*this, place, set_.at(place).right, right));
}

void EditorDocument::add(int group) {
    EditedQuestion blank;
    undo_.push(new InsertCommand(*this, {group, static_cast<int>(set_.group(group).size())}, set_.fresh(blank), true,
                                 tr("Add a question")));
}

void EditorDocument::duplicate(QuestionPlace place) {
    undo_.push(new InsertCommand(*this, {place.group, place.row + 1}, set_.fresh(set_.at(place)), true,
                                 tr("Duplicate a question")));
}

void EditorDocument::remove(QuestionPlace place) {
    undo_.push(new InsertCommand(*this, place, set_.at(place), false, tr("Delete a question")));
}

void EditorDocument::move(QuestionPlace from, QuestionPlace to) {
    undo_.push(new MoveCommand(*this, from, to,
                               from.group == to.group ? tr("Move a question") : tr("Move a question to another category")));
}

void EditorDocument::spreadRightAnswers(RandomSource& random) {
    auto changes = editing::AnswerSpreader(random).spread(set_);
    if (!changes.empty())
        undo_.push(new SpreadCommand(*this, std::move(changes)));
}

void EditorDocument::applyText(QuestionPlace place, editing::Field field, const std::string& text) {
    set_.setText(place, field, text);
    model(place.group).rowChanged(place.row);
}

void EditorDocument::applyRight(QuestionPlace place, int right) {
    set_.setRight(place, right);
    model(place.group).rowChanged(place.row);
}

void EditorDocument::applyReplace(QuestionPlace place, const EditedQuestion& question) {
    set_.replace(place, question);
    model(place.group).rowChanged(place.row);
}

void EditorDocument::applyInsert(QuestionPlace place, const EditedQuestion& question) {
    model(place.group).beginInsert(place.row);
    set_.insert(place, question);
    model(place.group).endInsert();
}

EditedQuestion EditorDocument::applyRemove(QuestionPlace place) {
    model(place.group).beginRemove(place.row);
    EditedQuestion taken = set_.remove(place);
    model(place.group).endRemove();
    return taken;
}

void EditorDocument::applyMove(QuestionPlace from, QuestionPlace to) {
    applyInsert(to, [&] {
        model(from.group).beginRemove(from.row);
        EditedQuestion taken = set_.remove(from);
        model(from.group).endRemove();
        return taken;
    }());
}

// Only the rows whose warnings may have changed are redrawn, unless nearly all may have.
void EditorDocument::relint() {
    lint_->update();
    const auto& rewarned = lint_->rewarned();
    if (rewarned.size() > manyRewarned) {
        for (auto& model : models_)
            model->warningsChanged();
    } else {
        for (editing::QuestionId id : rewarned)
            if (const auto place = lint_->placeOf(id))
                model(place->group).warningChanged(place->row);
    }
    emit linted();
}

} // namespace quandrix::editor
