#include "LiveLint.h"

#include "authoring/NearDuplicateFinder.h"
#include "authoring/QuestionLinter.h"
#include "authoring/TidyText.h"
#include "questions/Utf8.h"
#include "questions/Cp1252.h"

#include <algorithm>

namespace quandrix::editing {

using qset::LintWarning;
using qset::QuestionLinter;

struct LiveLint::Entry {
    qset::Question question;
    qset::QuestionWords words;
    std::vector<LintWarning> own;
    std::vector<std::size_t> keys; // word ids, sorted, each once
    std::size_t order = 0;         // in the whole set
    QuestionPlace place;
    std::string sameKey; // its category and text
    bool repeat = false; // an earlier question of its category has the same text
};

namespace {
constexpr char mark = '\x1E';
// From this many changed questions on (a set just opened, the answers spread), looking each up
// costs more than the full search, whose cost does not grow with the questions that share a word.
constexpr std::size_t manyChanged = 500; // no text of a set can hold it: control characters are refused

// Characters the code page lacks become "?", so that the lint still reads the rest.
std::string lossyCp1252(std::string_view utf8) {
    std::string bytes;
    bytes.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        char32_t cp = 0;
        const std::size_t taken = decodeUtf8(utf8.substr(at), cp);
        const auto byte = taken ? cp1252FromCodePoint(cp) : std::nullopt;
        bytes += byte ? *byte : '?';
        at += taken ? taken : 1;
    }
    return bytes;
}
} // namespace

LiveLint::LiveLint(EditedSet& set) : set_(set) {
    for (int g = 0; g < EditedSet::groupCount; ++g)
        for (const EditedQuestion& q : set.group(g))
            touched(q.id, Touch::Added);
    set_.watch(this);
}

LiveLint::~LiveLint() { set_.unwatch(this); }

std::string LiveLint::origin(QuestionId id) { return mark + std::to_string(id) + mark; }

std::optional<QuestionId> LiveLint::idIn(const std::string& origin) {
    if (origin.size() < 3 || origin.front() != mark || origin.back() != mark)
        return std::nullopt;
    return static_cast<QuestionId>(std::stoul(origin.substr(1, origin.size() - 2)));
}

qset::Question LiveLint::lintView(const EditedQuestion& question, int group) {
    qset::Question q;
    q.group = group;
    q.question = lossyCp1252(qset::trimmed(question.question));
    for (int a = 0; a < 3; ++a)
        q.answers[a] = lossyCp1252(qset::trimmed(question.answers[a]));
    q.right = question.right;
    q.origin = origin(question.id);
    return q;
}

std::optional<QuestionPlace> LiveLint::placeOf(QuestionId id) const {
    const auto found = entries_.find(id);
    return found == entries_.end() ? std::nullopt : std::optional(found->second->place);
}

std::string LiveLint::shown(const std::string& text) const {
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t open = text.find(mark, at), close = text.find(mark, open + 1);
        if (open == std::string::npos || close == std::string::npos) {
            out += text.substr(at);
            break;
        }
        out += text.substr(at, open - at);
        const auto place = placeOf(*idIn(text.substr(open, close - open + 1)));
        out += place ? EditedSet::label(*place) : "a question since deleted";
        at = close + 1;
    }
    return out;
}

void LiveLint::touched(QuestionId id, Touch touch) {
    if (touch == Touch::Added || touch == Touch::Removed || touch == Touch::Moved)
        placesDirty_ = lengthsDirty_ = true;
    if (touch == Touch::Added) {
        entries_.emplace(id, std::make_unique<Entry>());
        dirty_.insert(id);
        return;
    }
    if (touch != Touch::Removed) {
        dirty_.insert(id);
        return;
    }
    Entry& gone = *entries_.at(id);
    for (std::size_t word : gone.keys)
        holders_[word].erase(id);
    auto& same = sameText_[gone.sameKey];
    same.erase(id);
    dirty_.insert(same.begin(), same.end()); // one of them may now come first
    setMatch(id, std::nullopt);
    dirty_.erase(id);
    removed_.push_back(id);
    entries_.erase(id);
}

void LiveLint::update() {
    rewarned_.clear();
    const std::vector<QuestionId> changed = renumber();
    rewarned_.insert(changed.begin(), changed.end());
    std::unordered_set<QuestionId> keysChanged(changed.begin(), changed.end());
    findRepeats(changed, keysChanged);
    for (QuestionId id : keysChanged)
        rekey(id, *entries_.at(id));
    keysChanged.insert(removed_.begin(), removed_.end());
    if (keysChanged.size() > manyChanged)
        findAllRewordings();
    else
        findRewordings(keysChanged);
    for (QuestionId id : removed_)
        if (!entries_.count(id))
            matchedBy_.erase(id);
    removed_.clear();
    dirty_.clear();
    if (placesDirty_ || lengthsDirty_)
        runPatterns();
}

// Every question's place, and the touched ones linted again; returns those.
std::vector<QuestionId> LiveLint::renumber() {
    std::vector<QuestionId> changed;
    std::size_t order = 0;
    for (int g = 0; g < EditedSet::groupCount; ++g) {
        const auto& questions = set_.group(g);
        for (std::size_t row = 0; row < questions.size(); ++row) {
            Entry& entry = *entries_.at(questions[row].id);
            entry.order = order++;
            entry.place = {g, static_cast<int>(row)};
            if (dirty_.count(questions[row].id)) {
                relint(entry, questions[row], g);
                changed.push_back(questions[row].id);
            }
        }
    }
    return changed;
}

void LiveLint::relint(Entry& entry, const EditedQuestion& question, int group) {
    const qset::Question before = entry.question;
    entry.question = lintView(question, group);
    if (before.origin.empty() || before.right != entry.question.right || before.group != group)
        placesDirty_ = lengthsDirty_ = true;
    for (std::size_t a = 0; a < 3; ++a)
        lengthsDirty_ |= before.answers[a].size() != entry.question.answers[a].size();
    entry.words = QuestionLinter::words(entry.question, splitter_);
    entry.own.clear();
    QuestionLinter::lintQuestion(entry.words, entry.own);
}

// Of the questions with one text in one category only the first is looked for rewordings, as
// the full lint does; a change of text or place can make another the first.
void LiveLint::findRepeats(const std::vector<QuestionId>& changed, std::unordered_set<QuestionId>& keysChanged) {
    std::unordered_set<std::string> buckets;
    for (QuestionId id : changed) {
        Entry& entry = *entries_.at(id);
        const std::string key = std::to_string(entry.question.group) + '\t' + entry.question.question;
        if (!entry.sameKey.empty()) {
            sameText_[entry.sameKey].erase(id);
            buckets.insert(entry.sameKey);
        }
        entry.sameKey = key;
        sameText_[key].insert(id);
        buckets.insert(key);
    }
    for (const std::string& key : buckets) {
        auto& members = sameText_[key];
        if (members.empty()) {
            sameText_.erase(key);
            continue;
        }
        const QuestionId first = *std::min_element(members.begin(), members.end(), [&](QuestionId a, QuestionId b) {
            return entries_.at(a)->order < entries_.at(b)->order;
        });
        for (QuestionId id : members) {
            Entry& entry = *entries_.at(id);
            if (entry.repeat != (id != first))
                keysChanged.insert(id);
            entry.repeat = id != first;
        }
    }
}

void LiveLint::rekey(QuestionId id, Entry& entry) {
    for (std::size_t word : entry.keys)
        holders_[word].erase(id);
    entry.keys.clear();
    if (!entry.repeat)
        for (const std::string& word : QuestionLinter::keyWords(entry.words)) {
            const auto [found, isNew] = wordIds_.emplace(word, wordIds_.size());
            if (isNew) {
                holders_.emplace_back();
                wordNames_.push_back(word);
            }
            entry.keys.push_back(found->second);
        }
    std::sort(entry.keys.begin(), entry.keys.end());
    entry.keys.erase(std::unique(entry.keys.begin(), entry.keys.end()), entry.keys.end());
    for (std::size_t word : entry.keys)
        holders_[word].insert(id);
}

// Only the changed questions, and those whose match was one of them, are looked up anew;
// every other question keeps its match unless a changed one is now an earlier one like it.
void LiveLint::findRewordings(const std::unordered_set<QuestionId>& changed) {
    std::unordered_set<QuestionId> again;
    for (QuestionId id : changed) {
        if (entries_.count(id))
            again.insert(id);
        if (const auto found = matchedBy_.find(id); found != matchedBy_.end())
            again.insert(found->second.begin(), found->second.end());
    }
    for (QuestionId id : again)
        if (entries_.count(id))
            setMatch(id, earliestLike(id));
    for (QuestionId id : changed) {
        const auto found = entries_.find(id);
        if (found == entries_.end() || found->second->keys.empty())
            continue;
        const Entry& entry = *found->second;
        for (QuestionId other : countShared(entry)) {
            const std::size_t count = shared_[other];
            const Entry& later = *entries_.at(other);
            if (again.count(other) || later.order < entry.order)
                continue;
            const std::size_t all = entry.keys.size() + later.keys.size() - count;
            if (!qset::NearDuplicateFinder::close(count, all, QuestionLinter::nearDuplicate))
                continue;
            const auto current = matches_.find(other);
            if (current == matches_.end() || entry.order < entries_.at(current->second.earlier)->order)
                setMatch(other, Reworded{id, count, all});
        }
    }
}

void LiveLint::findAllRewordings() {
    qset::NearDuplicateFinder finder(QuestionLinter::nearDuplicate);
    std::vector<QuestionId> inOrder;
    inOrder.reserve(entries_.size());
    for (int g = 0; g < EditedSet::groupCount; ++g)
        for (const EditedQuestion& q : set_.group(g)) {
            std::vector<std::string> words;
            for (std::size_t word : entries_.at(q.id)->keys)
                words.push_back(wordNames_[word]);
            finder.add(words);
            inOrder.push_back(q.id);
        }
    matches_.clear();
    matchedBy_.clear();
    for (const auto& match : finder.find())
        setMatch(inOrder[match.later], Reworded{inOrder[match.earlier], match.shared, match.all});
}

std::optional<LiveLint::Reworded> LiveLint::earliestLike(QuestionId id) const {
    const Entry& entry = *entries_.at(id);
    std::optional<Reworded> best;
    std::size_t bestOrder = entry.order;
    for (QuestionId other : countShared(entry)) {
        const std::size_t count = shared_[other];
        const Entry& earlier = *entries_.at(other);
        if (earlier.order >= bestOrder)
            continue;
        const std::size_t all = entry.keys.size() + earlier.keys.size() - count;
        if (qset::NearDuplicateFinder::close(count, all, QuestionLinter::nearDuplicate))
            best = Reworded{other, count, all}, bestOrder = earlier.order;
    }
    return best;
}

const std::vector<QuestionId>& LiveLint::countShared(const Entry& entry) const {
    for (QuestionId other : sharing_)
        shared_[other] = 0;
    sharing_.clear();
    for (std::size_t word : entry.keys)
        for (QuestionId other : holders_[word]) {
            if (other >= shared_.size())
                shared_.resize(other + 1024, 0);
            if (shared_[other]++ == 0)
                sharing_.push_back(other);
        }
    return sharing_;
}

void LiveLint::setMatch(QuestionId later, std::optional<Reworded> match) {
    if (const auto old = matches_.find(later); old != matches_.end()) {
        matchedBy_[old->second.earlier].erase(later);
        matches_.erase(old);
    }
    rewarned_.insert(later);
    if (match) {
        matches_.emplace(later, *match);
        matchedBy_[match->earlier].insert(later);
    }
}

void LiveLint::runPatterns() {
    std::vector<const qset::QuestionWords*> words;
    words.reserve(entries_.size());
    for (int g = 0; g < EditedSet::groupCount; ++g)
        for (const EditedQuestion& q : set_.group(g))
            words.push_back(&entries_.at(q.id)->words);
    if (placesDirty_) {
        places_ = {};
        QuestionLinter::lintPlaces(words, places_);
    }
    if (lengthsDirty_) {
        lengths_ = {};
        QuestionLinter::lintLengths(words, lengths_);
    }
    for (const auto& [id, warnings] : patternsOn_)
        rewarned_.insert(id);
    patternsOn_.clear();
    setWarnings_.clear();
    for (const qset::LintReport* report : {&places_, &lengths_})
        for (const LintWarning& warning : report->warnings)
            if (const auto id = idIn(warning.where)) {
                patternsOn_[*id].push_back(warning);
                rewarned_.insert(*id);
            } else {
                setWarnings_.push_back(warning);
            }
    placesDirty_ = lengthsDirty_ = false;
}

std::vector<LintWarning> LiveLint::warnings() const {
    std::vector<LintWarning> all;
    for (const auto& [id, entry] : entries_)
        all.insert(all.end(), entry->own.begin(), entry->own.end());
    for (const auto& [later, match] : matches_)
        all.push_back(QuestionLinter::rewordedWarning(entries_.at(later)->question,
                                                      entries_.at(match.earlier)->question, match.shared, match.all));
    all.insert(all.end(), places_.warnings.begin(), places_.warnings.end());
    all.insert(all.end(), lengths_.warnings.begin(), lengths_.warnings.end());
    return all;
}

std::vector<LintWarning> LiveLint::warningsOn(QuestionId id) const {
    std::vector<LintWarning> on;
    const auto found = entries_.find(id);
    if (found == entries_.end())
        return on;
    on = found->second->own;
    if (const auto match = matches_.find(id); match != matches_.end())
        on.push_back(QuestionLinter::rewordedWarning(found->second->question,
                                                     entries_.at(match->second.earlier)->question,
                                                     match->second.shared, match->second.all));
    if (const auto patterns = patternsOn_.find(id); patterns != patternsOn_.end())
        on.insert(on.end(), patterns->second.begin(), patterns->second.end());
    return on;
}

std::size_t LiveLint::questionsWarned() const {
    std::size_t warned = 0;
    for (const auto& [id, entry] : entries_)
        warned += !entry->own.empty() || matches_.count(id) || patternsOn_.count(id);
    return warned;
}

} // namespace quandrix::editing
