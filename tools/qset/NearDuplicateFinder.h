#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace quandrix::qset {

// Finds questions that say the same as an earlier one in other words.
//
// Each question is reduced to its key words: the stems of the question's and the right
// answer's words, less the stop words. "Which planet is the largest in the Solar System?" and
// "What is the largest planet in our Solar System?" both become {planet, largest, solar, system,
// jupit}; "What is the capital of Malta?" and "Valletta is the capital of which country?" both
// {capit, malta, valletta}. Taking the answer in catches a question asked backwards and keeps
// apart questions on one subject that ask for different facts ("Which planet is nearest the
// Sun?" and "Which planet is farthest from the Sun?" share 3 of 6). Word order is dropped on
// purpose: rewording moves words about far more than it swaps them, which is also why
// shingles of consecutive words would miss it.
//
// Closeness is the Jaccard similarity of two key-word sets (shared words over all words). The
// search is exact yet quick: words are ranked from rarest to commonest, and two sets can
// reach the threshold only if each one's few rarest words meet the other's (prefix
// filtering), so a question is compared only with the few that share a rare word, not with
// all 60,000 of a full set. MinHash would estimate the same measure, but not exactly, and this
// size does not need it.
class NearDuplicateFinder {
public:
    explicit NearDuplicateFinder(double threshold) : threshold_(threshold) {}

    // Adds the next question by its key words (duplicates allowed).
    void add(const std::vector<std::string>& keyWords);

    struct Match {
        std::size_t earlier, later; // in the order added
        std::size_t shared, all;    // key words in both, and in either
    };
    // For each question close to one added before it, the earliest such.
    std::vector<Match> find();

private:
    std::size_t id(const std::string& word);
    std::optional<Match> earliestMatch(std::size_t n, const std::vector<std::vector<std::size_t>>& index,
                                       std::vector<std::size_t>& seen) const;
    std::size_t prefixLength(std::size_t size) const;

    double threshold_;
    std::vector<std::vector<std::size_t>> sets_; // word ids, then ranks
    std::unordered_map<std::string, std::size_t> ids_;
    std::vector<std::size_t> frequency_; // by word id: in how many questions
};

} // namespace quandrix::qset
