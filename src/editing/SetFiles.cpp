#include "SetFiles.h"

#include "authoring/AtomicWriter.h"
#include "authoring/Categories.h"
#include "authoring/CheckTarget.h"
#include "authoring/FieldText.h"
#include "authoring/FileIo.h"
#include "authoring/OpenTdbImporter.h"
#include "authoring/QuestionSetFile.h"
#include "authoring/QuestionSetWriter.h"
#include "authoring/SourceLine.h"
#include "authoring/SourceReader.h"
#include "authoring/TidyText.h"
#include "questions/Cp1252.h"

#include <algorithm>

namespace quandrix::editing {

namespace {
bool endsWith(const std::string& path, const char* extension) {
    return qset::lowered(path).ends_with(extension);
}

std::string withoutPadding(std::string_view field) {
    return cp1252ToUtf8(qset::trimmed(field));
}

// A set read whole and cut at the places the game reads, as fast as the disk gives it.
bool openQuestionSet(const std::string& path, OpenedSet& into, std::string& error) {
    const auto file = qset::QuestionSetFile::open(path, error);
    std::string bytes;
    if (!file || !qset::readWholeFile(path, bytes, error))
        return false;
    for (int g = 0; g < qsetformat::groupCount; ++g)
        for (int n = 1; n <= file->records(g); ++n) {
            const std::size_t at = static_cast<std::size_t>(file->position(g, n)) - 1;
            if (at + qsetformat::recordBytes > bytes.size()) {
                into.problems.push_back(path + ": " + std::string(qset::categoryNames[g]) + " questions " +
                                        std::to_string(n) + " on lie beyond the end of the file");
                break;
            }
            const std::string_view record(bytes.data() + at, qsetformat::recordBytes);
            EditedQuestion q;
            q.question = withoutPadding(record.substr(0, qsetformat::questionWidth));
            for (std::size_t a = 0; a < 3; ++a)
                q.answers[a] = withoutPadding(
                    record.substr(qsetformat::questionWidth + a * qsetformat::answerWidth, qsetformat::answerWidth));
            const double right = readCountField(record.substr(qsetformat::recordBytes - 1));
            q.right = right == 1 || right == 2 || right == 3 ? static_cast<int>(right) : 0;
            into.set.insert({g, static_cast<int>(into.set.group(g).size())}, into.set.fresh(std::move(q)));
        }
    return true;
}

void take(const qset::SourceReading& reading, OpenedSet& into) {
    for (const qset::Question& source : reading.questions) {
        EditedQuestion q;
        q.question = cp1252ToUtf8(source.question);
        for (std::size_t a = 0; a < 3; ++a)
            q.answers[a] = cp1252ToUtf8(source.answers[a]);
        q.right = source.right;
        into.set.insert({source.group, static_cast<int>(into.set.group(source.group).size())},
                        into.set.fresh(std::move(q)));
    }
    into.problems.insert(into.problems.end(), reading.errors.begin(), reading.errors.end());
}

bool openOpenTdb(const std::string& path, OpenedSet& into, std::string& error) {
    std::string json;
    if (!qset::readWholeFile(path, json, error))
        return false;
    const qset::ImportResult imported = qset::importOpenTdb(json);
    if (!imported.error.empty()) {
        error = path + ": " + imported.error;
        return false;
    }
    qset::SourceReading reading;
    qset::readSource(path, imported.source, reading);
    for (const std::string& skipped : imported.skipped)
        into.problems.push_back(path + ": " + skipped);
    take(reading, into);
    return true;
}

qset::Question savedView(const EditedQuestion& q, QuestionPlace place, std::vector<std::string>& errors) {
    qset::Question saved;
    saved.group = place.group;
    saved.origin = EditedSet::label(place);
    saved.right = q.right;
    for (Field field : allFields) {
        qset::FieldText text = qset::fitField(q.text(field), fieldWidth(field));
        if (!text.ok())
            errors.push_back(saved.origin + ": " + std::string(fieldName(field)) + " " + text.problem);
        (field == Field::Question ? saved.question : saved.answers[static_cast<std::size_t>(field) - 1]) =
            text.bytes;
    }
    if (q.right < 1 || q.right > 3)
        errors.push_back(saved.origin + ": no answer is marked right");
    return saved;
}

std::string sourceText(const std::vector<qset::Question>& questions) {
    std::string text = qset::sourceHeaderLine();
    for (const qset::Question& q : questions) {
        std::array<std::string, 3> answers;
        for (std::size_t a = 0; a < 3; ++a)
            answers[a] = cp1252ToUtf8(q.answers[a]);
        text += qset::sourceLine(qset::categoryNames[static_cast<std::size_t>(q.group)], cp1252ToUtf8(q.question),
                                 answers, std::to_string(q.right));
    }
    return text;
}
} // namespace

SetFormat formatForName(const std::string& path) {
    for (const char* extension : {".tsv", ".csv", ".txt"})
        if (endsWith(path, extension))
            return SetFormat::Source;
    return SetFormat::QuestionSet;
}

FileStamp FileStamp::of(const std::string& path) {
    FileStamp stamp;
    std::error_code failed;
    stamp.size = std::filesystem::file_size(path, failed);
    if (failed)
        return {};
    stamp.modified = std::filesystem::last_write_time(path, failed);
    stamp.exists = !failed;
    return stamp;
}

bool openSetFiles(const std::vector<std::string>& paths, OpenedSet& into, std::string& error) {
    if (paths.empty()) {
        error = "no file given";
        return false;
    }
    if (paths.size() == 1 && endsWith(paths[0], ".json"))
        return openOpenTdb(paths[0], into, error);
    if (paths.size() == 1 && !qset::isSource(paths[0]))
        return openQuestionSet(paths[0], into, error);
    qset::SourceReading reading;
    for (const std::string& path : paths) {
        std::string text;
        if (!qset::readWholeFile(path, text, error))
            return false;
        qset::readSource(path, text, reading);
    }
    take(reading, into);
    return true;
}

std::vector<std::string> saveErrors(const EditedSet& set) {
    std::vector<std::string> errors;
    setBytes(set, SetFormat::QuestionSet, errors);
    return errors;
}

std::string setBytes(const EditedSet& set, SetFormat format, std::vector<std::string>& errors) {
    std::vector<qset::Question> questions;
    questions.reserve(set.size());
    for (int g = 0; g < EditedSet::groupCount; ++g)
        for (std::size_t row = 0; row < set.group(g).size(); ++row)
            questions.push_back(savedView(set.group(g)[row], {g, static_cast<int>(row)}, errors));
    if (!errors.empty())
        return {};
    qset::BuiltSet built = qset::buildQuestionSet(questions);
    errors = std::move(built.errors);
    if (!errors.empty())
        return {};
    return format == SetFormat::QuestionSet ? std::move(built.bytes) : sourceText(questions);
}

bool saveSet(const EditedSet& set, const std::string& path, SetFormat format, std::string& error) {
    std::vector<std::string> errors;
    const std::string bytes = setBytes(set, format, errors);
    if (!errors.empty()) {
        error = errors.front();
        if (errors.size() > 1)
            error += " (and " + std::to_string(errors.size() - 1) + " more)";
        return false;
    }
    return qset::AtomicWriter().write(path, bytes, error);
}

} // namespace quandrix::editing
