#include "QsetFixture.h"
#include "authoring/QuestionSetChecker.h"

#include <algorithm>
#include <filesystem>

namespace quandrix::qset::test {
namespace {

using BundledSet = QsetFixture;

// No problems and no warnings either: the questions give nothing away and hide no pattern.
TEST_F(BundledSet, BuildsAndPassesAStrictCheckWithAtLeast300QuestionsPerCategory) {
    std::vector<std::string> args = {"build"};
    for (const auto &entry : std::filesystem::directory_iterator(QUANDRIX_QUESTIONS_DIR))
        if (entry.path().extension() == ".tsv")
            args.push_back(entry.path().string());
    std::sort(args.begin() + 1, args.end());
    args.insert(args.end(), {"-o", path("QSET.001")});
    ASSERT_EQ(run(args), 0) << err;
    EXPECT_EQ(run({"check", "--strict", path("QSET.001")}), 0) << out;

    CheckReport report;
    std::string error;
    ASSERT_TRUE(checkQuestionSet(path("QSET.001"), report, error)) << error;
    for (std::size_t g = 0; g < report.counts.size(); ++g) {
        const double count = report.counts[g];
        EXPECT_GE(count, 300) << "category " << g;
        // The right answer lies about equally often in each stored place.
        for (int place = 1; place <= 3; ++place)
            EXPECT_NEAR(report.rightAnswers[g][place], count / 3, count * 0.05)
                << "category " << g << " place " << place;
    }
}

} // namespace
} // namespace quandrix::qset::test
