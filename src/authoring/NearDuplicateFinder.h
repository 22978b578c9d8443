#pragma once

#include <cstddef>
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
// search is exact yet quick (the AllPairs method of Bayardo, Ma and Srikant): words are ranked
// from rarest to commonest, and two sets can reach the threshold only if the first few, rarest
// words of each meet (prefix filtering) and their sizes are not too far apart, so a question
// is compared only with the few that share a rare word with it, not with all 60,000 of a
// full set. Where a common word is the rarest two sets share, the positions of that word in
// the two sets bound how many more they can share (the positional filter of PPJoin), which
// keeps candidates few even then. MinHash would estimate the same measure, but not exactly,
// and this size does not need it.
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

    // Whether two key-word sets sharing `shared` of their `all` words are close.
    static bool close(std::size_t shared, std::size_t all, double threshold);

private:
    std::size_t id(const std::string& word);
    void rankByRarity();
    // How many words of a set, rarest first, another set must meet to share at least this
    // share of the set's words.
    std::size_t prefixLength(std::size_t size, double share) const;
    void matchesOf(std::size_t n, std::vector<Match>& matches);

    double threshold_;
    std::vector<std::vector<std::size_t>> sets_; // word ids, then ranks
    std::unordered_map<std::string, std::size_t> ids_;
    std::vector<std::size_t> frequency_; // by word id: in how many questions
    struct Entry {
        std::size_t set, position; // the word's place in the set, rarest first
    };
    // By rank: the questions, smallest first, whose indexed prefix holds the word, and how
    // many of them are already too small to matter.
    std::vector<std::vector<Entry>> index_;
    std::vector<std::size_t> tooSmall_;
    // By question, while another is looked up: whether it was met, and how many words of the
    // two prefixes it shares so far, or -1 once it cannot reach the threshold.
    std::vector<std::size_t> metBy_;
    std::vector<long> shared_;
    std::vector<std::size_t> candidates_;
};

} // namespace quandrix::qset
