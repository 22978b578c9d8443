#pragma once

#include "LintReport.h"
#include "Places.h"
#include "QuestionWords.h"

#include <bitset>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quandrix::qset {

// Warns of a question whose qualifier fits the right answer alone: "Which Cambodian regime
// ...?" beside "Khmer Rouge", "Viet Minh" and "Pathet Lao", "Which 19th-century year ...?"
// beside 1815, 1914 and 1776, "Which fictional island ...?" beside Craggy Island, Sicily and
// Crete. It takes a qualifier of place (a nationality, or Asian, African, European), of period
// (a century, a decade, an era such as Victorian) or of kind (fictional, real), and warns only
// when the right answer plainly lies inside it and both wrong answers plainly outside: each
// placed in another country, dated in another period, or a real place beside a fictional one.
// An answer that shows nothing of where or when it belongs is never taken to fall outside, so
// the check is a hint that stays quiet unless the answers show their origins.
class QualifierLint {
public:
    explicit QualifierLint(std::vector<LintWarning>& warnings);

    void check(const QuestionWords& q);

private:
    using Places = std::bitset<maxPlaces>;
    struct Span {
        int first, last; // years, both inside
    };

    void place(const QuestionWords& q, const Word& qualifier, const Places& inside);
    void period(const QuestionWords& q, const std::string& qualifier, Span span);
    void kind(const QuestionWords& q, const Word& qualifier, bool real);
    Places placesOf(const std::vector<Word>& answer) const;
    void warn(const QuestionWords& q, const std::string& qualifier);

    std::vector<LintWarning>& warnings_;
    // By adjective ("cambodian", "asian"): the places it takes in.
    std::unordered_map<std::string_view, Places> qualifiers_;
    // By place: the words that put an answer there, its adjectives and names.
    std::vector<std::vector<Word>> names_;
};

} // namespace quandrix::qset
