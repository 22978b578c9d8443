// A question source in each delimited format qset build reads. What builds must dump and build
// again to the same bytes, and check clean but for empty categories; what does not build must
// say why in printable words.
#include "FuzzCheck.h"
#include "authoring/QuestionSetChecker.h"
#include "authoring/QuestionSetDump.h"
#include "authoring/QuestionSetWriter.h"
#include "ScratchFile.h"
#include "authoring/SourceReader.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <optional>
#include <sstream>

namespace {
using namespace quandrix;

// Reads and builds a source; the set's bytes, or nothing when it has mistakes.
std::optional<std::string> build(const std::string& name, std::string_view text, std::size_t& questions) {
    qset::SourceReading reading;
    qset::readSource(name, text, reading);
    fuzz::requirePrintable(reading.errors);
    if (!reading.errors.empty())
        return std::nullopt;
    const qset::BuiltSet set = qset::buildQuestionSet(reading.questions);
    fuzz::requirePrintable(set.errors);
    fuzz::requirePrintable(set.warnings);
    if (!set.errors.empty())
        return std::nullopt;
    questions = reading.questions.size();
    fuzz::require(set.bytes.size() == 24 + 281 * questions, "the set's length does not match its questions");
    return set.bytes;
}

void checkClean(const std::string& path) {
    qset::CheckReport report;
    std::string error;
    fuzz::require(qset::checkQuestionSet(path, report, error), "a built set cannot be checked", error);
    for (const std::string& problem : report.problems)
        fuzz::require(problem.starts_with("the set has no "), "check finds a problem in a built set",
                      problem);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::ScratchFile setFile("SET.001");
    FuzzedDataProvider input(data, size);
    const bool commaSeparated = input.ConsumeBool();
    const std::string text = input.ConsumeRemainingBytesAsString();
    std::size_t questions = 0;
    const auto set = build(commaSeparated ? "source.csv" : "source.tsv", text, questions);
    if (!set)
        return 0;

    const std::string& path = setFile.write(*set);
    std::ostringstream dumped, notes;
    std::string error;
    fuzz::require(qset::dumpQuestionSet(path, dumped, notes, error), "a built set cannot be dumped", error);
    fuzz::require(notes.str().empty(), "dumping a built set gives notes", notes.str());
    std::size_t again = 0;
    const auto rebuilt = build("dumped.tsv", dumped.str(), again);
    fuzz::require(rebuilt.has_value(), "the dump of a built set does not build", dumped.str());
    fuzz::require(again == questions && *rebuilt == *set, "the dump does not build the same set",
                  dumped.str());
    checkClean(path);
    return 0;
}
