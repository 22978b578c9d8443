// Every file that cannot be read or written is reported with its path and the real reason,
// exit status 1, never an abort or a misleading "no such file".
#include "QsetFixture.h"

#include <sys/stat.h>
#include <sys/wait.h>

namespace quandrix::qset::test {
namespace {

// A path that cannot be reached, made in the test's folder, and the reason the system gives.
struct Unreachable {
    const char* what;
    std::string path; // relative to the folder
    std::string reason;
};

const Unreachable unreachable[] = {
    {"folder without search permission", "locked/SET.001", "Permission denied"},
    {"symbolic link loop", "loop/SET.001", "Too many levels of symbolic links"},
    {"name too long", std::string(300, 'n') + ".001", "File name too long"},
    {"file used as a folder", "plain.txt/SET.001", "Not a directory"},
};

void PrintTo(const Unreachable& u, std::ostream* os) { *os << u.what; }

class UnreachablePath : public QsetFixture, public testing::WithParamInterface<Unreachable> {
protected:
    void SetUp() override {
        write("q.tsv", sixCategorySource());
        write("export.json", R"({"results": []})");
        write("plain.txt", "text");
        std::filesystem::create_directory(folder / "locked");
        write("locked/SET.001", "   0   0   0   0   0   0");
        std::filesystem::permissions(folder / "locked", std::filesystem::perms::none);
        std::filesystem::create_symlink("loop", folder / "loop");
    }
    void TearDown() override {
        std::filesystem::permissions(folder / "locked", std::filesystem::perms::owner_all);
    }
    // Runs qset as an ordinary user and checks that it said why and wrote nothing.
    void expectReason(const std::vector<std::string>& args) {
        const auto before = files();
        const int status = runUnprivileged(args);
        ASSERT_TRUE(WIFEXITED(status)) << args[0] << " ended by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), 1) << err;
        const Unreachable& u = GetParam();
        EXPECT_NE(err.find(path(u.path) + ": "), std::string::npos) << err;
        EXPECT_NE(err.find(u.reason), std::string::npos) << err;
        EXPECT_EQ(err.find("no such file"), std::string::npos) << err;
        EXPECT_EQ(files(), before);
    }
};

TEST_P(UnreachablePath, AsBuildOutput) {
    expectReason({"build", path("q.tsv"), "-o", path(GetParam().path)});
}

TEST_P(UnreachablePath, AsImportOutput) {
    expectReason({"import-opentdb", path("export.json"), "-o", path(GetParam().path)});
}

TEST_P(UnreachablePath, AsSetToDump) { expectReason({"dump", path(GetParam().path)}); }

TEST_P(UnreachablePath, AsSetToCheck) { expectReason({"check", path(GetParam().path)}); }

TEST_P(UnreachablePath, AsSource) { expectReason({"build", path(GetParam().path), "-o", path("SET.001")}); }

INSTANTIATE_TEST_SUITE_P(EachReason, UnreachablePath, testing::ValuesIn(unreachable),
                         [](const auto& info) { return caseName(info.param.what); });

using LongName = QsetFixture;

TEST_F(LongName, OfTheLongestLegalLengthIsWrittenAndReplaced) {
    write("q.tsv", sixCategorySource());
    const std::string name = std::string(251, 'n') + ".001"; // 255 bytes, the most a name may hold
    ASSERT_EQ(run({"build", path("q.tsv"), "-o", path(name)}), 0) << err;
    const std::string first = read(path(name));
    EXPECT_EQ(first.size(), 24u + 6 * 281);
    ASSERT_EQ(run({"build", path("q.tsv"), "-o", path(name)}), 0) << err;
    EXPECT_EQ(read(path(name)), first);
    EXPECT_EQ(files(), (std::vector<std::string>{name, "q.tsv"}));
}

} // namespace
} // namespace quandrix::qset::test
