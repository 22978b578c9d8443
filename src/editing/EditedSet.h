#pragma once

#include "EditedQuestion.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace quandrix::editing {

// Where a question stands: its category (file group, in header order) and row in it.
struct QuestionPlace {
    int group = 0;
    int row = 0;
    bool operator==(const QuestionPlace&) const = default;
};

// What an edit did to a question, for those that keep something of their own about it.
enum class Touch { Text, Right, Added, Removed, Moved };

class SetObserver {
public:
    virtual ~SetObserver() = default;
    virtual void touched(QuestionId id, Touch touch) = 0;
};

// The question set being edited: six categories, each a list of questions in file order.
// Every edit goes through here, so that whoever watches (the live lint) hears of it.
class EditedSet {
public:
    static constexpr int groupCount = 6;

    const std::vector<EditedQuestion>& group(int g) const { return groups_[static_cast<std::size_t>(g)]; }
    const EditedQuestion& at(QuestionPlace place) const;
    std::optional<QuestionPlace> find(QuestionId id) const;
    std::size_t size() const;
    // "History question 12": how messages name a question.
    static std::string label(QuestionPlace place);

    // A question with a fresh id and the given texts.
    EditedQuestion fresh(EditedQuestion question);

    void setText(QuestionPlace place, Field field, std::string text);
    void setRight(QuestionPlace place, int right);
    void replace(QuestionPlace place, EditedQuestion question); // the same id, texts and right answer anew
    void insert(QuestionPlace place, EditedQuestion question);
    EditedQuestion remove(QuestionPlace place);
    // Takes the question out and puts it back at `to`, a place counted without it.
    void move(QuestionPlace from, QuestionPlace to);

    void watch(SetObserver* observer) { observers_.push_back(observer); }
    void unwatch(SetObserver* observer);

private:
    EditedQuestion& slot(QuestionPlace place);
    void tell(QuestionId id, Touch touch);

    std::array<std::vector<EditedQuestion>, groupCount> groups_;
    QuestionId next_ = 1;
    std::vector<SetObserver*> observers_;
};

} // namespace quandrix::editing
