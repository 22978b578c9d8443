#pragma once

#include "EditedSet.h"
#include "authoring/LintReport.h"
#include "authoring/Question.h"
#include "authoring/QuestionWords.h"
#include "authoring/WordSplitter.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace quandrix::editing {

// qset check's lint, kept up to date as the author edits. Each question keeps its words, its
// own warnings and its key words; an edit splits and checks again only the questions it
// touched, looks for rewordings only among the questions that share a key word with them, and
// runs the set-wide patterns (cheap, one pass) again. The results are always those a full lint
// of the set would give.
//
// Warnings name questions by a mark of their id (`origin`), which stays right however the set
// is reordered; `shown` puts the question's current place in its stead.
class LiveLint : public SetObserver {
public:
    explicit LiveLint(EditedSet& set);
    ~LiveLint() override;
    LiveLint(const LiveLint&) = delete;
    LiveLint& operator=(const LiveLint&) = delete;

    // Brings the warnings up to date with the edits made since the last call.
    void update();
    bool upToDate() const { return dirty_.empty() && removed_.empty() && !placesDirty_ && !lengthsDirty_; }
    // The questions whose warnings the last update may have changed.
    const std::unordered_set<QuestionId>& rewarned() const { return rewarned_; }

    // Every warning, those on questions first, in no particular order.
    std::vector<qset::LintWarning> warnings() const;
    // The warnings on one question.
    std::vector<qset::LintWarning> warningsOn(QuestionId id) const;
    // The warnings on no one question: patterns across categories and the set.
    const std::vector<qset::LintWarning>& setWarnings() const { return setWarnings_; }
    // The questions that have warnings of their own.
    std::size_t questionsWarned() const;

    static std::string origin(QuestionId id);
    static std::optional<QuestionId> idIn(const std::string& origin);
    // The text with each question's mark replaced by its place ("History question 12"), as
    // the last update found it.
    std::string shown(const std::string& text) const;
    std::optional<QuestionPlace> placeOf(QuestionId id) const;
    // The question as the lint reads it: trimmed Windows-1252 texts, the mark as its origin.
    static qset::Question lintView(const EditedQuestion& question, int group);

    void touched(QuestionId id, Touch touch) override;

private:
    struct Entry;
    struct Reworded {
        QuestionId earlier;
        std::size_t shared, all;
    };

    std::vector<QuestionId> renumber();
    void relint(Entry& entry, const EditedQuestion& question, int group);
    void findRepeats(const std::vector<QuestionId>& changed, std::unordered_set<QuestionId>& keysChanged);
    void rekey(QuestionId id, Entry& entry);
    void findRewordings(const std::unordered_set<QuestionId>& changed);
    void findAllRewordings();
    std::optional<Reworded> earliestLike(QuestionId id) const;
    void setMatch(QuestionId later, std::optional<Reworded> match);
    // How many key words each question shares with `entry`, for those that share any.
    const std::vector<QuestionId>& countShared(const Entry& entry) const;
    void runPatterns();

    EditedSet& set_;
    qset::WordSplitter splitter_;
    std::unordered_map<QuestionId, std::unique_ptr<Entry>> entries_;
    std::unordered_set<QuestionId> dirty_;
    std::vector<QuestionId> removed_;
    // The set-wide patterns are run again only when what they read changed: the places of
    // right answers (and the questions' order), or the answers' lengths.
    bool placesDirty_ = true;
    bool lengthsDirty_ = true;
    std::unordered_set<QuestionId> rewarned_;
    // Key words as numbers, and for each the questions holding it.
    std::unordered_map<std::string, std::size_t> wordIds_;
    std::vector<std::unordered_set<QuestionId>> holders_;
    std::vector<std::string> wordNames_;
    // Questions with one text in one category: only the first is looked at for rewordings.
    std::unordered_map<std::string, std::unordered_set<QuestionId>> sameText_;
    std::unordered_map<QuestionId, Reworded> matches_;
    mutable std::vector<std::size_t> shared_; // by question id, while counting
    mutable std::vector<QuestionId> sharing_;
    std::unordered_map<QuestionId, std::unordered_set<QuestionId>> matchedBy_;
    qset::LintReport places_, lengths_;
    std::unordered_map<QuestionId, std::vector<qset::LintWarning>> patternsOn_;
    std::vector<qset::LintWarning> setWarnings_;
};

} // namespace quandrix::editing
