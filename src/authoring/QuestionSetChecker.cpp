#include "QuestionSetChecker.h"

#include "Categories.h"
#include "PrintableText.h"
#include "QuestionSetFile.h"
#include "TidyText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace quandrix::qset {

namespace {
using namespace qsetformat;

std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

std::string byteText(unsigned char byte) {
    char text[16];
    std::snprintf(text, sizeof text, "byte 0x%02X", byte);
    return text;
}

// A byte the game cannot show as a character: controls and the five bytes Windows-1252 leaves undefined.
bool unshowable(unsigned char byte) {
    return byte < 0x20 || byte == 0x7F || byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 ||
           byte == 0x9D;
}

class Checker {
  public:
    Checker(const QuestionSetFile &set, CheckReport &report) : set_(set), report_(report) {}

    void run() {
        report_.counts = set_.counts;
        header();
        for (int g = 0; g < groupCount; ++g)
            group(g);
    }

  private:
    void problem(const std::string &text) { report_.problems.push_back(text); }

    void header() {
        if (set_.size < headerBytes)
            problem("the file is " + std::to_string(set_.size) +
                    " bytes long, shorter than the 24-byte header: the missing counts read as 0");
        set_.file->read(1, 0);
        for (int g = 0; g < groupCount; ++g) {
            const std::string field = set_.file->readNext(countWidth);
            if (field.find_first_not_of(" 0123456789") != std::string::npos ||
                std::floor(set_.counts[g]) != set_.counts[g])
                problem("the " + std::string(categoryNames[g]) + " count \"" + printableBytes(field) +
                        "\" is not a whole number of questions; the game reads it as " +
                        number(set_.counts[g]));
        }
        if (set_.missesRecords())
            problem("the header promises " + number(set_.countsBefore(groupCount)) + " questions in " +
                    number(set_.promisedSize()) + " bytes, but the file is " + std::to_string(set_.size) +
                    " bytes long");
    }

    void group(int g) {
        const std::string name(categoryNames[g]);
        if (set_.records(g) == 0) {
            problem("the set has no " + name + " questions: every " + name +
                    " square would ask the question that follows in the file, of another category or blank");
            return;
        }
        std::map<std::string, int> seen;
        for (int n = 1; n <= set_.records(g); ++n) {
            const std::int64_t end = std::int64_t{set_.position(g, n)} - 1 + recordBytes;
            if (end > static_cast<std::int64_t>(set_.size)) {
                problem(name + " questions " + std::to_string(n) + " to " + std::to_string(set_.records(g)) +
                        " lie wholly or partly beyond the end of the file: a player would meet them blank");
                return;
            }
            record(g, n, seen);
        }
    }

    void record(int g, int n, std::map<std::string, int> &seen) {
        const std::string origin = std::string(categoryNames[g]) + " question " + std::to_string(n);
        const std::string where = origin + ": ";
        std::array<std::string, 4> fields;
        fields[0] = set_.file->read(set_.position(g, n), questionWidth);
        for (int k = 1; k <= 3; ++k)
            fields[k] = set_.file->readNext(answerWidth);
        const std::string digit = set_.file->readNext(1);
        const std::array<std::string, 4> names = {"the question", "answer 1", "answer 2", "answer 3"};
        for (int f = 0; f < 4; ++f)
            text(where + names[f], fields[f]);
        const int right = rightAnswer(g, where, digit);
        keep(g, origin, fields, right);
        for (int a = 1; a <= 3; ++a)
            for (int b = a + 1; b <= 3; ++b)
                if (!trimmed(fields[a]).empty() &&
                    trimmed(fields[a]) == trimmed(fields[b]))
                    problem(where + "answers " + std::to_string(a) + " and " + std::to_string(b) +
                            " are the same");
        if (const std::string question = trimmed(fields[0]); !question.empty())
            if (auto [first, isNew] = seen.emplace(question, n); !isNew)
                problem(where + "repeats question " + std::to_string(first->second));
    }

    void text(const std::string &what, const std::string &field) {
        if (trimmed(field).empty()) {
            problem(what + " is blank");
            return;
        }
        if (field.front() == ' ')
            problem(what + " starts with spaces");
        const auto bad = std::find_if(field.begin(), field.end(),
                                      [](char c) { return unshowable(static_cast<unsigned char>(c)); });
        if (bad != field.end())
            problem(what + " holds a character the game cannot show (" +
                    byteText(static_cast<unsigned char>(*bad)) + ")");
    }

    void keep(int g, const std::string &origin, const std::array<std::string, 4> &fields, int right) {
        Question &q = report_.questions.emplace_back();
        q.group = g;
        q.origin = origin;
        q.question = trimmed(fields[0]);
        for (int k = 0; k < 3; ++k)
            q.answers[k] = trimmed(fields[k + 1]);
        q.right = right;
    }

    // The answer the digit names right, 0 for none.
    int rightAnswer(int g, const std::string &where, const std::string &digit) {
        const double value = readCountField(digit);
        if (value == 1 || value == 2 || value == 3) {
            ++report_.rightAnswers[g][static_cast<int>(value)];
            return static_cast<int>(value);
        }
        ++report_.rightAnswers[g][0];
        const auto byte = static_cast<unsigned char>(digit[0]);
        const std::string shown = byte >= 0x20 && byte < 0x7F ? "\"" + digit + "\"" : byteText(byte);
        problem(where + "the right-answer digit is " + shown + ", not 1, 2 or 3: no answer counts as right");
        return 0;
    }

    const QuestionSetFile &set_;
    CheckReport &report_;
};
} // namespace

bool checkQuestionSet(const std::string &path, CheckReport &report, std::string &error) {
    const auto set = QuestionSetFile::open(path, error);
    if (!set)
        return false;
    Checker(*set, report).run();
    return true;
}

} // namespace quandrix::qset
