// The output of build and import-opentdb never replaces an input or anything but a regular
// file, and a build killed while it writes leaves nothing behind.
#include "QsetFixture.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quandrix::qset::test {
namespace {

namespace fs = std::filesystem;

const char* const exportJson = R"({"results": [{"type": "multiple", "category": "History",
  "question": "Which test year came first?", "correct_answer": "1066", "incorrect_answers": ["1215", "1415"]}]})";

// An output that names an input under some spelling; the input must stay as it was.
struct SameFile {
    const char* what;
    std::vector<std::string> args; // "{}" stands for the folder
};

const SameFile sameFiles[] = {
    {"build over its only source", {"build", "{}/q.tsv", "-o", "{}/q.tsv"}},
    {"build over its second source, spelt otherwise", {"build", "{}/a.tsv", "{}/q.tsv", "-o", "{}/./q.tsv"}},
    {"build over a hard link to a source", {"build", "{}/q.tsv", "-o", "{}/hard.tsv"}},
    {"build over a symbolic link to a source", {"build", "{}/q.tsv", "-o", "{}/soft.tsv"}},
    {"import over its export", {"import-opentdb", "{}/x.json", "-o", "{}/x.json"}},
    {"import over a link to its export", {"import-opentdb", "{}/x.json", "-o", "{}/soft.json"}},
};

void PrintTo(const SameFile& s, std::ostream* os) { *os << s.what; }

class OutputIsInput : public QsetFixture, public testing::WithParamInterface<SameFile> {};

TEST_P(OutputIsInput, IsRefusedAndNothingIsWritten) {
    const std::string source = sixCategorySource();
    write("q.tsv", source);
    write("a.tsv", source.substr(0, source.find('\n') + 1));
    write("x.json", exportJson);
    fs::create_hard_link(folder / "q.tsv", folder / "hard.tsv");
    fs::create_symlink("q.tsv", folder / "soft.tsv");
    fs::create_symlink("x.json", folder / "soft.json");
    const auto before = files();
    std::vector<std::string> args = GetParam().args;
    for (std::string& arg : args)
        if (arg.starts_with("{}"))
            arg = folder.string() + arg.substr(2);
    EXPECT_EQ(run(args), 1) << err;
    EXPECT_NE(err.find(args.back() + ": "), std::string::npos) << err;
    EXPECT_NE(err.find("qset never writes over an input"), std::string::npos) << err;
    EXPECT_EQ(read(path("q.tsv")), source);
    EXPECT_EQ(read(path("x.json")), exportJson);
    EXPECT_TRUE(fs::is_symlink(folder / "soft.tsv"));
    EXPECT_EQ(files(), before);
}

INSTANTIATE_TEST_SUITE_P(EachSpelling, OutputIsInput, testing::ValuesIn(sameFiles),
                         [](const auto& info) { return caseName(info.param.what); });

// Something at the output path that is not a regular file; it must still be there afterwards.
struct Special {
    const char* what;
    void (*make)(const fs::path& at);
    fs::file_type type; // what stands at the path, links not followed
    std::string reason;
};

void makeFifo(const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }

void makeSocket(const fs::path& at) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(at.string().size(), sizeof address.sun_path);
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", at.c_str());
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}

const Special specials[] = {
    {"named pipe", makeFifo, fs::file_type::fifo, "is not a regular file"},
    {"socket", makeSocket, fs::file_type::socket, "is not a regular file"},
    {"folder", [](const fs::path& at) { fs::create_directory(at); }, fs::file_type::directory,
     "is a folder, not a file"},
    {"link to a named pipe",
     [](const fs::path& at) {
         makeFifo(at.parent_path() / "pipe");
         fs::create_symlink("pipe", at);
     },
     fs::file_type::symlink, "is not a regular file"},
    {"link to nothing", [](const fs::path& at) { fs::create_symlink("missing.001", at); },
     fs::file_type::symlink, "is a symbolic link to a file that does not exist"},
};

void PrintTo(const Special& s, std::ostream* os) { *os << s.what; }

class SpecialOutput : public QsetFixture, public testing::WithParamInterface<Special> {};

TEST_P(SpecialOutput, IsRefusedAndLeftAsItWas) {
    write("q.tsv", sixCategorySource());
    write("x.json", exportJson);
    const fs::path at = folder / "OUT.001";
    GetParam().make(at);
    const auto before = files();
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"build", path("q.tsv"), "-o", at.string()},
          std::vector<std::string>{"import-opentdb", path("x.json"), "-o", at.string()}}) {
        EXPECT_EQ(run(args), 1) << args[0];
        EXPECT_NE(err.find(at.string() + ": " + GetParam().reason), std::string::npos) << err;
        EXPECT_EQ(fs::symlink_status(at).type(), GetParam().type);
        EXPECT_EQ(files(), before);
    }
}

INSTANTIATE_TEST_SUITE_P(EachKind, SpecialOutput, testing::ValuesIn(specials),
                         [](const auto& info) { return caseName(info.param.what); });

using LinkedOutput = QsetFixture;

TEST_F(LinkedOutput, IsFollowedToTheFileItNamesAndTheLinkKept) {
    write("q.tsv", sixCategorySource());
    fs::create_directory(folder / "sets");
    write("sets/REAL.001", "old");
    fs::create_symlink("sets/REAL.001", folder / "SET.001");
    ASSERT_EQ(run({"build", path("q.tsv"), "-o", path("SET.001")}), 0) << err;
    EXPECT_TRUE(fs::is_symlink(folder / "SET.001"));
    EXPECT_EQ(read(path("sets/REAL.001")).size(), 24u + 6 * 281);
    EXPECT_EQ(files(), (std::vector<std::string>{"SET.001", "q.tsv", "sets"}));
    ASSERT_EQ(run({"build", "--help"}), 0);
    EXPECT_NE(out.find("When FILE is a symbolic link to a\nregular file, the link is followed"),
              std::string::npos)
        << out;
}

using KilledBuild = QsetFixture;

// The file-size limit kills the process in the middle of writing, as kill -9 would.
TEST_F(KilledBuild, LeavesNothingBehind) {
    write("q.tsv", sixCategorySource());
    write("SET.001", "an earlier set");
    const int status = runInChild([&] {
        const rlimit small{1000, 1000}; // the set is 1710 bytes long
        ::setrlimit(RLIMIT_FSIZE, &small);
        return run({"build", path("q.tsv"), "-o", path("SET.001")});
    });
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status) << ": " << err;
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    EXPECT_EQ(files(), (std::vector<std::string>{"SET.001", "q.tsv"}));
    EXPECT_EQ(read(path("SET.001")), "an earlier set");
}

} // namespace
} // namespace quandrix::qset::test
