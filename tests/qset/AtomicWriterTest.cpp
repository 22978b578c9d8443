// The writer behind build and import-opentdb, with an unnamed temporary file and with the
// named one it falls back to where a file system refuses unnamed files.
#include "authoring/AtomicWriter.h"
#include "QsetFixture.h"

#include <algorithm>
#include <csignal>
#include <iterator>
#include <sys/stat.h>
#include <sys/wait.h>

namespace quandrix::qset::test {
namespace {

using Kind = TemporaryFile::Kind;

class AtomicWrite : public QsetFixture, public testing::WithParamInterface<Kind> {
protected:
    // Writes in a child process that `signal` stops once the bytes are written, before they
    // are put in place.
    int interruptedWrite(int signal) {
        return runInChild([&] {
            AtomicWriter writer(GetParam());
            writer.beforePublish = [signal] { ::raise(signal); };
            std::string error;
            writer.write(path("SET.001"), "new bytes", error);
            return 0;
        });
    }
};

TEST_P(AtomicWrite, CreatesAndReplacesAFileReadableByAll) {
    AtomicWriter writer(GetParam());
    std::string error;
    ASSERT_TRUE(writer.write(path("SET.001"), "first", error)) << error;
    ASSERT_TRUE(writer.write(path("SET.001"), "second", error)) << error;
    EXPECT_EQ(read(path("SET.001")), "second");
    struct stat info {};
    ASSERT_EQ(::stat(path("SET.001").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u);
    EXPECT_EQ(files(), std::vector<std::string>{"SET.001"});
}

TEST_P(AtomicWrite, LeavesNothingWhenInterrupted) {
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        write("SET.001", "old bytes");
        const int status = interruptedWrite(signal);
        ASSERT_TRUE(WIFSIGNALED(status)) << signal;
        EXPECT_EQ(WTERMSIG(status), signal);
        EXPECT_EQ(files(), std::vector<std::string>{"SET.001"}) << signal;
        EXPECT_EQ(read(path("SET.001")), "old bytes");
    }
}

TEST_P(AtomicWrite, KeepsAHangUpIgnoredUnderNohup) {
    write("SET.001", "old bytes");
    const int status = runInChild([&] {
        std::signal(SIGHUP, SIG_IGN);
        AtomicWriter writer(GetParam());
        writer.beforePublish = [] { ::raise(SIGHUP); };
        std::string error;
        return writer.write(path("SET.001"), "new bytes", error) ? 0 : 1;
    });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(read(path("SET.001")), "new bytes");
    EXPECT_EQ(files(), std::vector<std::string>{"SET.001"});
}

TEST_P(AtomicWrite, LeavesNothingThatOutlivesTheNextWriteWhenKilled) {
    write("SET.001", "old bytes");
    const int status = interruptedWrite(SIGKILL);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(read(path("SET.001")), "old bytes");
    // An unnamed file vanishes with the process; a named one is left, and the next write
    // beside it removes it, as no process holds it any more.
    EXPECT_EQ(files().size(), GetParam() == Kind::Anonymous ? 1u : 2u);
    AtomicWriter writer(GetParam());
    std::string error;
    ASSERT_TRUE(writer.write(path("OTHER.001"), "other", error)) << error;
    EXPECT_EQ(files(), (std::vector<std::string>{"OTHER.001", "SET.001"}));
}

INSTANTIATE_TEST_SUITE_P(EachKind, AtomicWrite, testing::Values(Kind::Anonymous, Kind::Named),
                         [](const auto& info) {
                             return info.param == Kind::Anonymous ? "Anonymous" : "Named";
                         });

using AbandonedFiles = QsetFixture;

TEST_F(AbandonedFiles, OnlyThoseNoWriterHoldsAreRemoved) {
    TemporaryFile held;
    ASSERT_EQ(held.create(folder.string(), Kind::Named), 0);
    write(".qset-partial-abc123", "left by a killed build");
    write(".qset-partial-toolong1", "not one of ours");
    write(".SET.001.abc123", "not one of ours");
    const auto before = files();
    TemporaryFile::removeAbandoned(folder.string());
    std::vector<std::string> expected;
    std::copy_if(before.begin(), before.end(), std::back_inserter(expected),
                 [](const std::string& name) { return name != ".qset-partial-abc123"; });
    EXPECT_EQ(before.size(), 4u);
    EXPECT_EQ(files(), expected);
}

} // namespace
} // namespace quandrix::qset::test
