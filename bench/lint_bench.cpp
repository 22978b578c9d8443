// How long qset check takes on the largest set there can be: 9,999 questions in each of the six
// categories. Invented words stand in for real ones, drawn with the skew of real text (a few
// common, most rare), and one question in a hundred is an earlier one reworded, so that the
// near-duplicate search has matches to confirm as well as candidates to turn down.
//
// Measured on the 2-core development machine, shared with other builds: 1.6 to 2.6 s for the
// lint alone and 3.4 to 4.8 s for the whole check of the set file, best of three runs each.
#include "InventedSet.h"
#include "QsetCommand.h"
#include "authoring/QuestionLinter.h"
#include "authoring/QuestionSetWriter.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

using namespace quandrix::qset;

namespace {
constexpr int runs = 3;

template <typename Work> double bestSeconds(Work work) {
    double best = 1e9;
    for (int r = 0; r < runs; ++r) {
        const auto start = std::chrono::steady_clock::now();
        work();
        best =
            std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}
} // namespace

int main() {
    const std::vector<Question> set = quandrix::bench::inventedSet();
    const auto path = std::filesystem::temp_directory_path() / "quandrix-lint-bench.001";
    std::ofstream(path, std::ios::binary) << buildQuestionSet(set).bytes;

    std::size_t warnings = 0;
    const double lint = bestSeconds([&] { warnings = QuestionLinter().lint(set).warnings.size(); });
    std::string last;
    const double check = bestSeconds([&] {
        std::ostringstream out, err;
        runQset({"check", path.string()}, out, err);
        last = out.str();
    });
    std::filesystem::remove(path);
    std::printf(
        "%zu questions: lint alone %.2f s, qset check of the set file %.2f s (best of %d); %zu warnings\n",
        set.size(), lint, check, runs, warnings);
    std::printf("%s", last.substr(last.rfind('\n', last.size() - 2) + 1).c_str());
    if (std::getenv("LINT_BENCH_SHOW"))
        std::printf("%s", last.c_str());
    return 0;
}
