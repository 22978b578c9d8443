// An Open Trivia Database export: every outcome is a message in printable words, and what
// it imports reads and builds without a mistake.
#include "FuzzCheck.h"
#include "authoring/OpenTdbImporter.h"
#include "authoring/QuestionSetWriter.h"
#include "authoring/SourceReader.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quandrix;
    const std::string_view json(reinterpret_cast<const char*>(data), size);
    const qset::ImportResult result = qset::importOpenTdb(json);
    fuzz::require(fuzz::isPrintableMessage(result.error), "the error is not printable", result.error);
    fuzz::requirePrintable(result.skipped);
    if (!result.error.empty())
        return 0;
    qset::SourceReading reading;
    qset::readSource("imported.tsv", result.source, reading);
    fuzz::require(reading.errors.empty(), "an import does not read back",
                  reading.errors.empty() ? "" : reading.errors[0]);
    fuzz::require(reading.questions.size() == static_cast<std::size_t>(result.imported),
                  "an import reads back with another number of questions");
    const qset::BuiltSet set = qset::buildQuestionSet(reading.questions);
    fuzz::require(set.errors.empty(), "an import does not build", set.errors.empty() ? "" : set.errors[0]);
    return 0;
}
