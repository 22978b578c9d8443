#pragma once

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace quandrix::bench {

// The middle figure of a run; the mean of the two middle ones for an even count.
inline double median(std::vector<double> figures) {
    if (figures.empty())
        return 0;
    std::sort(figures.begin(), figures.end());
    const std::size_t middle = figures.size() / 2;
    return figures.size() % 2 ? figures[middle] : (figures[middle - 1] + figures[middle]) / 2;
}

// The figure below which `share` of the run lies (nearest rank).
inline double percentile(std::vector<double> figures, double share) {
    if (figures.empty())
        return 0;
    std::sort(figures.begin(), figures.end());
    std::size_t rank = static_cast<std::size_t>(share * static_cast<double>(figures.size()) + 0.999999);
    rank = std::clamp<std::size_t>(rank, 1, figures.size());
    return figures[rank - 1];
}

// A smoke run does the least that still exercises the whole bench, so that it cannot rot.
inline bool smokeRun(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--smoke") == 0)
            return true;
    return false;
}

// One row of the speed table, as Markdown: what was measured, the floor it is compared
// with, the measure, their ratio and the goal, and whether the goal was met.
inline void printRow(const std::string& measure, const std::string& floor, const std::string& measured,
                     double ratio, const std::string& goal, bool met) {
    std::printf("| %s | %s | %s | %.3f× | %s | %s |\n", measure.c_str(), floor.c_str(), measured.c_str(),
                ratio, goal.c_str(), met ? "met" : "MISSED");
    std::fflush(stdout);
}

// A figure with its unit, as the table shows it.
inline std::string figure(double value, const char* unit, int decimals = 1) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f %s", decimals, value, unit);
    return text;
}

} // namespace quandrix::bench
