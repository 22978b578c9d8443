// Asking a question, through the core without a window:
// - one question's file work (open the set, read a record, close it, decode it) against a
//   bare open, pread of one 281-byte record and close of the same file, in the same loop;
// - a question asked from the largest set the header can count (6 × 9,999 records) against
//   the same from a set of 6 records: the cost must not grow with the set.
// Usage: question_bench [--smoke]
#include "BenchDialogs.h"
#include "BenchRow.h"
#include "controller/Form1.h"
#include "platform/ClockSeededRandom.h"
#include "platform/NoScreen.h"
#include "questions/QuestionSetFormat.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

using namespace quandrix;
using namespace quandrix::bench;
namespace fs = std::filesystem;

namespace {
using Clock = std::chrono::steady_clock;

// A set of full-width records, `perGroup` in each of the six groups.
fs::path writeSet(const fs::path& path, int perGroup) {
    std::ofstream out(path, std::ios::binary);
    const std::string count = std::to_string(perGroup);
    for (int group = 0; group < qsetformat::groupCount; ++group)
        out << std::string(4 - count.size(), ' ') << count;
    const std::string record =
        std::string(100, 'Q') + std::string(60, 'a') + std::string(60, 'b') + std::string(60, 'c') + "1";
    for (int n = 0; n < qsetformat::groupCount * perGroup; ++n)
        out << record;
    return path;
}

// A round begun on a set, in snap mode, so that asking a question is file work and rules only.
struct Round {
    explicit Round(const fs::path& set) {
        dialogs.setPath = set.string();
        form.load();
        form.menuClick(form.menu.changeset);
        if (!form.menu.snapmode.checked)
            form.menuClick(form.menu.snapmode);
        form.menuClick(form.menu.newgame);
    }
    void ask() { form.click("Command3D3"); }
    ClockSeededRandom random;
    BenchDialogs dialogs;
    NoScreen display;
    Form1 form{random, dialogs, display};
};

// Nanoseconds per call of a floor and a measure, timed in alternating batches: the median
// of each, and the median of each pair's ratio, so that a busy spell between pairs does not
// tip the ratio.
struct Timing {
    double floor = 0, measured = 0, ratio = 0;
};

template <typename Floor, typename Measure>
Timing alternate(Floor&& floor, Measure&& measure, int batches, int perBatch) {
    std::vector<double> floors, measures, ratios;
    auto time = [perBatch](auto& work) {
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < perBatch; ++i)
            work(i);
        return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / perBatch;
    };
    for (int batch = 0; batch < batches; ++batch) {
        floors.push_back(time(floor));
        measures.push_back(time(measure));
        ratios.push_back(measures.back() / floors.back());
    }
    return {median(floors), median(measures), median(ratios)};
}

void fileWork(const fs::path& set, int batches, int perBatch) {
    const std::string path = set.string();
    std::mt19937 pick(1996);
    std::vector<std::int32_t> positions;
    for (int i = 0; i < perBatch; ++i)
        positions.push_back(recordPosition(0, 1 + static_cast<int>(pick() % (6 * 9999))));
    char buffer[qsetformat::recordBytes];
    auto bare = [&](int i) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (::pread(fd, buffer, sizeof buffer, positions[i] - 1) < 0)
            std::perror("pread");
        ::close(fd);
    };
    std::size_t checksum = 0;
    auto game = [&](int i) {
        std::string error;
        auto file = BinaryFile::open(path, &error);
        checksum += readRecord(*file, positions[i]).question.size();
    };
    const Timing t = alternate(bare, game, batches, perBatch);
    printRow("one question's file work: open, read the record, close, decode" +
                 std::string(checksum ? "" : " (read nothing)"),
             "open + pread 281 B + close " + figure(t.floor / 1000, "µs", 2), figure(t.measured / 1000, "µs", 2),
             t.ratio, "≤ 2×", t.ratio <= 2.0);
}

void setSize(const fs::path& small, const fs::path& huge, int batches, int perBatch) {
    Round smallRound(small), hugeRound(huge);
    const Timing t = alternate([&](int) { smallRound.ask(); }, [&](int) { hugeRound.ask(); }, batches, perBatch);
    printRow("one question asked from a set of 6 × 9,999 records (16.8 MB)",
             "from 6 records " + figure(t.floor / 1000, "µs", 2), figure(t.measured / 1000, "µs", 2), t.ratio,
             "≤ 1.1×", t.ratio <= 1.1);
}
} // namespace

int main(int argc, char** argv) {
    const bool smoke = smokeRun(argc, argv);
    const fs::path dir = fs::temp_directory_path() / ("quandrix-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path small = writeSet(dir / "SMALL.001", 1);
    const fs::path huge = writeSet(dir / "HUGE.001", 9999);
    fileWork(huge, smoke ? 1 : 41, smoke ? 10 : 2000);
    setSize(small, huge, smoke ? 1 : 41, smoke ? 10 : 1000);
    fs::remove_all(dir);
    return 0;
}
