#include "QualifierLint.h"

#include "questions/Cp1252.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace quandrix::qset {

namespace {
std::vector<std::string_view> wordsOf(std::string_view list) {
    std::vector<std::string_view> words;
    for (std::size_t at = 0; at < list.size();) {
        const std::size_t end = std::min(list.find(' ', at), list.size());
        words.push_back(list.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

// By the stem of the common spelling ("Sevilla", "Seville"; "Khmers", "Khmer"), but not by a
// name that begins a word, as the giveaway check matches: "Indianapolis" is not in India, nor
// Lech Walesa in Wales.
bool names(const Word& word, const Word& name) { return word.root() == name.root(); }

// "South American", "West Indian", "North Korean", "East German": a compass point before a
// nationality makes it another place, or a continent.
bool compassPoint(std::string_view folded) {
    static constexpr std::array<std::string_view, 7> points = {"central", "east", "latin", "north",
                                                               "south",   "west", "native"};
    return std::find(points.begin(), points.end(), folded) != points.end();
}

bool allDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int number(std::string_view digits) {
    int n = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), n);
    return n;
}

struct Era {
    std::string_view name;
    int first, last;
};
constexpr std::array<Era, 7> eras = {{
    {"edwardian", 1901, 1910},
    {"elizabethan", 1558, 1603},
    {"jacobean", 1603, 1625},
    {"mediaeval", 500, 1500},
    {"medieval", 500, 1500},
    {"tudor", 1485, 1603},
    {"victorian", 1837, 1901},
}};

constexpr std::array<std::string_view, 10> spelledCenturies = {
    "eleventh",  "twelfth",   "thirteenth", "fourteenth", "fifteenth",
    "sixteenth", "seventeenth", "eighteenth", "nineteenth", "twentieth"};

// The century an ordinal names ("19th", "nineteenth"), or 0.
int century(std::string_view folded) {
    const auto spelled = std::find(spelledCenturies.begin(), spelledCenturies.end(), folded);
    if (spelled != spelledCenturies.end())
        return 11 + static_cast<int>(spelled - spelledCenturies.begin());
    if (folded.size() < 3 || folded.size() > 4)
        return 0;
    const std::string_view digits = folded.substr(0, folded.size() - 2), suffix = folded.substr(digits.size());
    const bool ordinal = suffix == "st" || suffix == "nd" || suffix == "rd" || suffix == "th";
    return ordinal && allDigits(digits) ? number(digits) : 0;
}

// The years an answer names, or none when it counts before Christ.
std::vector<int> years(const std::vector<Word>& answer) {
    std::vector<int> found;
    for (const Word& word : answer) {
        if (word.folded == "bc" || word.folded == "bce")
            return {};
        if (allDigits(word.folded) && word.folded.size() >= 3 && word.folded.size() <= 4)
            found.push_back(number(word.folded));
    }
    return found;
}

// Whether `text` holds `word` written in lower case, as a word of its own.
bool holdsLowerCase(std::string_view text, std::string_view word) {
    const auto letter = [&](std::size_t at) { return std::isalpha(static_cast<unsigned char>(text[at])) != 0; };
    for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1))
        if ((at == 0 || !letter(at - 1)) && (at + word.size() == text.size() || !letter(at + word.size())))
            return true;
    return false;
}

std::string quoted(const std::string& cp1252) { return "\"" + cp1252ToUtf8(cp1252) + "\""; }
} // namespace

QualifierLint::QualifierLint(std::vector<LintWarning>& warnings) : warnings_(warnings) {
    const auto table = places();
    WordSplitter splitter;
    for (std::size_t p = 0; p < table.size(); ++p) {
        for (std::string_view adjective : wordsOf(table[p].adjectives))
            qualifiers_[adjective].set(p);
        std::vector<Word> named = splitter.split(table[p].names), adjectives = splitter.split(table[p].adjectives);
        named.insert(named.end(), adjectives.begin(), adjectives.end());
        names_.push_back(std::move(named));
    }
    for (const Region& region : regions())
        for (std::size_t p = 0; p < table.size(); ++p)
            if (table[p].continents & region.continents)
                qualifiers_[region.adjective].set(p);
}

void QualifierLint::check(const QuestionWords& q) {
    if (q.right() < 0)
        return;
    const std::vector<Word>& text = q.text;
    const std::size_t before = warnings_.size();
    for (std::size_t i = 0; i < text.size() && warnings_.size() == before; ++i) {
        const Word& word = text[i];
        const bool afterCompass = i > 0 && compassPoint(text[i - 1].folded);
        if (const auto found = qualifiers_.find(word.folded); found != qualifiers_.end()) {
            const bool region = found->second.count() > 1;
            if (region || !afterCompass)
                place(q, word, found->second);
        } else if (const int c = century(word.folded); c > 0 && i + 1 < text.size() &&
                                                       text[i + 1].stem == "centuri") {
            period(q, word.folded + " century", {100 * (c - 1), 100 * c});
        } else if (word.folded.size() == 5 && word.folded.ends_with("0s") &&
                   allDigits(std::string_view(word.folded).substr(0, 4))) {
            const int start = number(std::string_view(word.folded).substr(0, 4));
            period(q, word.folded, {start, start + (start % 100 == 0 ? 99 : 9)}); // "the 1400s" is a century
        } else if (const auto era = std::find_if(eras.begin(), eras.end(),
                                                 [&](const Era& e) { return e.name == word.folded; });
                   era != eras.end()) {
            period(q, word.folded, {era->first, era->last});
        } else if (word.folded == "fictional" || word.folded == "fictitious" || word.folded == "imaginary") {
            kind(q, word, false);
        } else if (word.folded == "real") {
            kind(q, word, true);
        }
    }
}

QualifierLint::Places QualifierLint::placesOf(const std::vector<Word>& answer) const {
    Places found;
    for (std::size_t w = 0; w < answer.size(); ++w) {
        if (w > 0 && answer[w - 1].folded == "new")
            continue; // New South Wales, New Holland, New York: elsewhere
        for (std::size_t p = 0; p < names_.size(); ++p)
            for (const Word& name : names_[p])
                if (names(answer[w], name))
                    found.set(p);
    }
    return found;
}

void QualifierLint::place(const QuestionWords& q, const Word& qualifier, const Places& inside) {
    const int right = q.right();
    if ((placesOf(q.answers[right]) & inside).none())
        return;
    for (int a = 0; a < 3; ++a) {
        if (a == right)
            continue;
        const Places wrong = placesOf(q.answers[a]);
        if (wrong.none() || (wrong & inside).any())
            return;
    }
    warn(q, qualifier.folded);
}

void QualifierLint::period(const QuestionWords& q, const std::string& qualifier, Span span) {
    const auto within = [&](int year) { return year >= span.first && year <= span.last; };
    const std::vector<int> rightYears = years(q.answers[q.right()]);
    if (std::none_of(rightYears.begin(), rightYears.end(), within))
        return;
    for (int a = 0; a < 3; ++a) {
        const std::vector<int> wrongYears = years(q.answers[a]);
        if (a != q.right() && (wrongYears.empty() || std::any_of(wrongYears.begin(), wrongYears.end(), within)))
            return;
    }
    warn(q, qualifier);
}

// A real place beside two that are not, or the other way round. A capital "Real" names a club
// ("Real Madrid"), not a kind.
void QualifierLint::kind(const QuestionWords& q, const Word& qualifier, bool real) {
    if (real && !holdsLowerCase(q.question->question, "real"))
        return;
    for (int a = 0; a < 3; ++a) {
        const bool placed = placesOf(q.answers[a]).any();
        if (placed != ((a == q.right()) == real))
            return;
    }
    warn(q, qualifier.folded);
}

void QualifierLint::warn(const QuestionWords& q, const std::string& qualifier) {
    const int right = q.right();
    const auto& answers = q.question->answers;
    warnings_.push_back({q.question->origin, "the question's \"" + qualifier + "\" fits the right answer " +
                                                 quoted(answers[right]) + " and rules out " +
                                                 quoted(answers[right == 0 ? 1 : 0]) + " and " +
                                                 quoted(answers[right == 2 ? 1 : 2])});
}

} // namespace quandrix::qset
