#include "EditedSet.h"

#include "authoring/Categories.h"

#include <algorithm>

namespace quandrix::editing {

const EditedQuestion& EditedSet::at(QuestionPlace place) const {
    return groups_[static_cast<std::size_t>(place.group)][static_cast<std::size_t>(place.row)];
}

EditedQuestion& EditedSet::slot(QuestionPlace place) {
    return groups_[static_cast<std::size_t>(place.group)][static_cast<std::size_t>(place.row)];
}

std::optional<QuestionPlace> EditedSet::find(QuestionId id) const {
    for (int g = 0; g < groupCount; ++g) {
        const auto& questions = group(g);
        const auto found = std::find_if(questions.begin(), questions.end(),
                                        [id](const EditedQuestion& q) { return q.id == id; });
        if (found != questions.end())
            return QuestionPlace{g, static_cast<int>(found - questions.begin())};
    }
    return std::nullopt;
}

std::size_t EditedSet::size() const {
    std::size_t all = 0;
    for (const auto& questions : groups_)
        all += questions.size();
    return all;
}

std::string EditedSet::label(QuestionPlace place) {
    return std::string(qset::categoryNames[static_cast<std::size_t>(place.group)]) + " question " +
           std::to_string(place.row + 1);
}

EditedQuestion EditedSet::fresh(EditedQuestion question) {
    question.id = next_++;
    return question;
}

void EditedSet::setText(QuestionPlace place, Field field, std::string text) {
    EditedQuestion& q = slot(place);
    q.text(field) = std::move(text);
    tell(q.id, Touch::Text);
}

void EditedSet::setRight(QuestionPlace place, int right) {
    EditedQuestion& q = slot(place);
    q.right = right;
    tell(q.id, Touch::Right);
}

void EditedSet::replace(QuestionPlace place, EditedQuestion question) {
    EditedQuestion& q = slot(place);
    question.id = q.id;
    q = std::move(question);
    tell(q.id, Touch::Text);
    tell(q.id, Touch::Right);
}

void EditedSet::insert(QuestionPlace place, EditedQuestion question) {
    if (question.id >= next_)
        next_ = question.id + 1;
    auto& questions = groups_[static_cast<std::size_t>(place.group)];
    const QuestionId id = question.id;
    questions.insert(questions.begin() + place.row, std::move(question));
    tell(id, Touch::Added);
}

EditedQuestion EditedSet::remove(QuestionPlace place) {
    auto& questions = groups_[static_cast<std::size_t>(place.group)];
    EditedQuestion taken = std::move(questions[static_cast<std::size_t>(place.row)]);
    questions.erase(questions.begin() + place.row);
    tell(taken.id, Touch::Removed);
    return taken;
}

void EditedSet::move(QuestionPlace from, QuestionPlace to) {
    auto& source = groups_[static_cast<std::size_t>(from.group)];
    EditedQuestion taken = std::move(source[static_cast<std::size_t>(from.row)]);
    source.erase(source.begin() + from.row);
    auto& target = groups_[static_cast<std::size_t>(to.group)];
    const QuestionId id = taken.id;
    target.insert(target.begin() + to.row, std::move(taken));
    tell(id, Touch::Moved);
}

void EditedSet::unwatch(SetObserver* observer) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

void EditedSet::tell(QuestionId id, Touch touch) {
    for (SetObserver* observer : observers_)
        observer->touched(id, touch);
}

} // namespace quandrix::editing
