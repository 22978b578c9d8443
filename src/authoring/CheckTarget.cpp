#include "CheckTarget.h"

#include "QuestionSetWriter.h"
#include "SourceReader.h"
#include "TidyText.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

namespace quandrix::qset {

namespace {
constexpr std::size_t headerSniff = 4096; // a source's header line is far shorter

std::string unquoted(const std::string& field) {
    const auto first = field.find_first_not_of(" \"");
    if (first == std::string::npos)
        return {};
    return lowered(field.substr(first, field.find_last_not_of(" \"") - first + 1));
}

// Whether a first line, split at tabs or commas, names the columns category and question.
bool namesColumns(std::string line) {
    if (line.starts_with("\xEF\xBB\xBF"))
        line.erase(0, 3);
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (std::size_t at; (at = line.find_first_of("\t,", from)) != std::string::npos; from = at + 1)
        fields.push_back(unquoted(line.substr(from, at - from)));
    fields.push_back(unquoted(line.substr(from)));
    const auto names = [&](const char* column) {
        return std::find(fields.begin(), fields.end(), column) != fields.end();
    };
    return names("category") && names("question");
}

bool readSet(const std::string& path, CheckTarget& target, std::string& error) {
    if (!checkQuestionSet(path, target.report, error))
        return false;
    target.name = path;
    target.where = path + ": ";
    target.questions = std::move(target.report.questions);
    return true;
}

void readSources(const std::vector<std::string>& files, CheckTarget& target) {
    SourceReading reading;
    for (const std::string& source : files)
        readSourceFile(source, reading);
    const BuiltSet built = buildQuestionSet(reading.questions);
    target.report.problems = reading.errors;
    target.report.problems.insert(target.report.problems.end(), built.errors.begin(), built.errors.end());
    for (const Question& q : reading.questions) {
        ++target.report.counts[q.group];
        ++target.report.rightAnswers[q.group][q.right];
    }
    target.name = files.size() == 1 ? files[0] : std::to_string(files.size()) + " sources";
    target.questions = std::move(reading.questions);
    std::stable_sort(target.questions.begin(), target.questions.end(),
                     [](const Question& a, const Question& b) { return a.group < b.group; });
}
} // namespace

bool isSource(const std::string& path) {
    const std::string name = lowered(path);
    for (const char* extension : {".tsv", ".csv", ".txt"})
        if (name.ends_with(extension))
            return true;
    std::error_code failure;
    if (!std::filesystem::is_regular_file(path, failure)) // a pipe must not be waited on
        return false;
    std::ifstream in(path, std::ios::binary);
    std::string start(headerSniff, '\0');
    in.read(start.data(), static_cast<std::streamsize>(start.size()));
    start.resize(static_cast<std::size_t>(in.gcount()));
    return namesColumns(start.substr(0, start.find_first_of("\r\n")));
}

bool readCheckTarget(const std::vector<std::string>& files, CheckTarget& target, std::string& error) {
    if (files.size() == 1 && !isSource(files[0]))
        return readSet(files[0], target, error);
    readSources(files, target);
    return true;
}

} // namespace quandrix::qset
