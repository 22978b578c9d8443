#include "SourceReader.h"

#include "Categories.h"
#include "DelimitedText.h"
#include "FieldText.h"
#include "FileIo.h"
#include "PrintableText.h"
#include "TidyText.h"
#include "questions/QuestionSetFormat.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

namespace quandrix::qset {

namespace {
enum Column { CategoryColumn, QuestionColumn, Answer1, Answer2, Answer3, CorrectColumn, ColumnCount };
constexpr std::array<std::string_view, ColumnCount> columnNames = {"category", "question", "answer1",
                                                                   "answer2",  "answer3",  "correct"};
constexpr std::array<std::string_view, 3> answerNames = {"answer 1", "answer 2", "answer 3"};

bool endsWithCsv(const std::string &name) {
    return name.size() >= 4 && lowered(name.substr(name.size() - 4)) == ".csv";
}

class RowReader {
  public:
    RowReader(const std::string &name, SourceReading &into) : name_(name), into_(into) {}

    // Finds the columns in the header row; false when one is missing.
    bool header(const SourceRow &row) {
        headerWidth_ = row.fields.size();
        std::string missing;
        for (int c = 0; c < ColumnCount; ++c) {
            const auto found =
                std::find_if(row.fields.begin(), row.fields.end(), [&](const std::string &field) {
                    return lowered(trimmed(field)) == columnNames[c];
                });
            if (found == row.fields.end())
                missing += (missing.empty() ? "" : ", ") + std::string(columnNames[c]);
            index_[c] = static_cast<std::size_t>(found - row.fields.begin());
        }
        if (!missing.empty())
            fail(row.line,
                 "the header line lacks the column(s) " + missing +
                     "; it names the columns category, question, answer1, answer2, answer3 and correct" +
                     controlCharacters(row));
        return missing.empty();
    }

    void question(const SourceRow &row) {
        line_ = row.line;
        failed_ = false;
        for (int c = 0; c < ColumnCount; ++c)
            if (index_[c] >= row.fields.size()) {
                fail("missing column \"" + std::string(columnNames[c]) + "\" (the line has " +
                     std::to_string(row.fields.size()) + " fields)");
                return;
            }
        if (row.fields.size() > headerWidth_) {
            fail("the line has " + std::to_string(row.fields.size()) + " fields but the header names " +
                 std::to_string(headerWidth_));
            return;
        }
        Question q;
        q.origin = name_ + ":" + std::to_string(line_);
        q.group = category(trimmed(row.fields[index_[CategoryColumn]]));
        q.question = text("the question", row.fields[index_[QuestionColumn]], qsetformat::questionWidth);
        for (int k = 0; k < 3; ++k)
            q.answers[k] = text(answerNames[k], row.fields[index_[Answer1 + k]], qsetformat::answerWidth);
        q.right = rightAnswer(trimmed(row.fields[index_[CorrectColumn]]));
        sameAnswers(q);
        if (!failed_)
            into_.questions.push_back(std::move(q));
    }

  private:
    // Names a header field that holds a control character, which no column name does.
    static std::string controlCharacters(const SourceRow &row) {
        for (std::size_t f = 0; f < row.fields.size(); ++f)
            if (printable(row.fields[f]) != row.fields[f])
                return "; its field " + std::to_string(f + 1) + ", \"" + printable(row.fields[f]) +
                       "\", holds a control character or a byte that is not UTF-8";
        return {};
    }

    void fail(int line, const std::string &message) {
        into_.errors.push_back(name_ + ":" + std::to_string(line) + ": " + message);
        failed_ = true;
    }
    void fail(const std::string &message) { fail(line_, message); }

    int category(const std::string &name) {
        if (auto group = groupOfCategory(name))
            return *group;
        fail("unknown category \"" + printable(name) + "\"; use one of " + std::string(categoryList()));
        return 0;
    }

    // The field in Windows-1252, checked to fit `width` bytes.
    std::string text(std::string_view what, const std::string &field, int width) {
        FieldText fitted = fitField(field, width);
        if (!fitted.ok())
            fail(std::string(what) + " " + fitted.problem);
        return std::move(fitted.bytes);
    }

    int rightAnswer(const std::string &digit) {
        if (digit == "1" || digit == "2" || digit == "3")
            return digit[0] - '0';
        fail("the right answer is \"" + printable(digit) + "\"; it must be 1, 2 or 3");
        return 1;
    }

    void sameAnswers(const Question &q) {
        for (int a = 0; a < 3; ++a)
            for (int b = a + 1; b < 3; ++b)
                if (!q.answers[a].empty() && q.answers[a] == q.answers[b])
                    fail(std::string(answerNames[a]) + " and " + std::string(answerNames[b]) +
                         " are the same");
    }

    const std::string &name_;
    SourceReading &into_;
    std::array<std::size_t, ColumnCount> index_{};
    std::size_t headerWidth_ = 0;
    int line_ = 0;
    bool failed_ = false;
};
} // namespace

void readSource(const std::string &name, std::string_view text, SourceReading &into) {
    if (looksLikeUtf16(text)) {
        into.errors.push_back(name + ": this file is UTF-16; save it as UTF-8");
        return;
    }
    const DelimitedText table = parseDelimited(text, endsWithCsv(name) ? ',' : '\t');
    for (const SourceProblem &problem : table.problems)
        into.errors.push_back(name + ":" + std::to_string(problem.line) + ": " + problem.message);
    if (table.rows.empty()) {
        if (table.problems.empty())
            into.errors.push_back(name + ": the file is empty; it needs a header line naming the columns "
                                         "category, question, answer1, answer2, answer3 and correct");
        return;
    }
    RowReader reader(name, into);
    if (!reader.header(table.rows.front()))
        return;
    for (std::size_t r = 1; r < table.rows.size(); ++r)
        reader.question(table.rows[r]);
}

void readSourceFile(const std::string &path, SourceReading &into) {
    std::string content, error;
    if (!readWholeFile(path, content, error)) {
        into.errors.push_back(error);
        return;
    }
    readSource(path, content, into);
}

} // namespace quandrix::qset
