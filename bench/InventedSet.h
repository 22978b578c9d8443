#pragma once

// The largest set there can be, 9,999 questions in each of the six categories, for the benches
// that time authors' tools on it. Invented words stand in for real ones, drawn with the skew of
// real text (a few common, most rare), and one question in a hundred is an earlier one
// reworded, so that the near-duplicate search has matches to confirm as well as candidates to
// turn down.
#include "authoring/Question.h"

#include <random>
#include <string>
#include <vector>

namespace quandrix::bench {

using qset::Question;

constexpr int fullCategory = 9999;
constexpr int vocabulary = 40000;

inline std::vector<std::string> inventWords(std::mt19937& random) {
    static const char* const syllables[] = {"ba",  "ker", "lin", "do", "mes", "tra",  "vol",
                                            "qui", "ran", "sel", "or", "pa",  "ness", "ing",
                                            "ed",  "ton", "mar", "ca", "li",  "es"};
    std::uniform_int_distribution<int> count(1, 4), pick(0, 19);
    std::vector<std::string> words;
    while (static_cast<int>(words.size()) < vocabulary) {
        std::string word;
        for (int n = count(random); n > 0; --n)
            word += syllables[pick(random)];
        words.push_back(word);
    }
    return words;
}

class Writer {
public:
    explicit Writer(std::mt19937& random) : random_(random), words_(inventWords(random)) {
        std::vector<double> weights;
        for (int rank = 1; rank <= vocabulary; ++rank)
            weights.push_back(1.0 / rank);
        zipf_ = std::discrete_distribution<int>(weights.begin(), weights.end());
    }

    // Frames and stop words as a question has them, and words drawn with the skew of real text.
    std::string question() {
        static const char* const frames[] = {"Which", "What", "In which year did", "Who", "Where is the"};
        std::string text = frames[std::uniform_int_distribution<int>(0, 4)(random_)];
        for (int n = std::uniform_int_distribution<int>(5, 10)(random_); n > 0; --n)
            text += (n % 3 ? " " : " of the ") + words_[zipf_(random_)];
        return text.substr(0, 99) + "?";
    }

    // Names, mostly: one to three of the rarer words, as many for each answer of a question.
    std::string answer(int words) {
        std::uniform_int_distribution<int> rare(1000, vocabulary - 1);
        std::string text = words_[rare(random_)];
        while (--words > 0)
            text += " " + words_[rare(random_)];
        return text.substr(0, 60);
    }

    Question question(int group) {
        Question q;
        q.group = group;
        q.question = question();
        const int words = std::uniform_int_distribution<int>(1, 3)(random_);
        for (std::string& answer : q.answers)
            answer = this->answer(words);
        q.right = std::uniform_int_distribution<int>(1, 3)(random_);
        return q;
    }

private:
    std::mt19937& random_;
    std::vector<std::string> words_;
    std::discrete_distribution<int> zipf_;
};

inline std::vector<Question> inventedSet(int perCategory = fullCategory) {
    std::mt19937 random(20250101);
    Writer writer(random);
    std::vector<Question> set;
    for (int group = 0; group < 6; ++group)
        for (int n = 1; n <= perCategory; ++n) {
            Question q = writer.question(group);
            if (n % 100 == 0) { // an earlier question reworded: two of its words swapped round
                q = set[set.size() - 37];
                q.group = group;
                q.question = "Tell me: " + q.question.substr(0, 80);
            }
            q.origin = std::to_string(n);
            set.push_back(q);
        }
    return set;
}

} // namespace quandrix::bench
