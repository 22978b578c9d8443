#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace quandrix::qset::test {

// A test name made of the words of a case's description.
std::string caseName(std::string description);

// A folder of its own for each test, and qset run in-process with its output captured.
class QsetFixture : public testing::Test {
  protected:
    QsetFixture();
    ~QsetFixture() override;

    // Writes `bytes` to a file of the folder and returns its path.
    std::string write(const std::string &name, const std::string &bytes) const;
    std::string read(const std::string &path) const;
    std::string path(const std::string &name) const { return (folder / name).string(); }
    // The names of the files in the folder, sorted.
    std::vector<std::string> files() const;

    // Runs qset with these arguments, keeping the exit status and both outputs.
    int run(const std::vector<std::string> &args);
    // Runs `body` in a child process, keeping its error output in `err`; returns the wait
    // status, so that a crash or a kill shows as such.
    int runInChild(const std::function<int()> &body);
    // Runs qset in a child process as an ordinary user, where folders without permission
    // stop it even when the tests run as root.
    int runUnprivileged(const std::vector<std::string> &args);

    // A clean source with one question per category, with "£", "é" and "–" among its texts.
    static std::string sixCategorySource();

    std::filesystem::path folder;
    std::string out, err;
};

} // namespace quandrix::qset::test
