#include "../TestSupport.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <filesystem>

namespace quandrix::test {
namespace {

// The game keeps nothing between runs: a whole session, dialogs and all, run with its home and
// every per-user folder pointing at one empty folder, leaves that folder empty.
TEST(NoTrace, AWholeSessionLeavesTheHomeFolderEmpty) {
    TempDir sets, home;
    std::filesystem::permissions(home.path, std::filesystem::perms::owner_all);
    const std::string set = sets.write("QSET.001", questionSetWithCounts({5, 5, 5, 5, 5, 5}));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString homePath = QString::fromStdString(home.path.string());
    for (const char* variable :
         {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"})
        environment.insert(QString::fromLatin1(variable), homePath);
    QProcess session;
    session.setProcessEnvironment(environment);
    session.setProcessChannelMode(QProcess::ForwardedChannels);
    session.start(QStringLiteral(EMPTY_HOME_SESSION), {QString::fromStdString(set)});
    ASSERT_TRUE(session.waitForFinished(120000)) << "the session never ended";
    ASSERT_EQ(session.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(session.exitCode(), 0);

    std::string left;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(home.path))
        left += entry.path().string() + "\n";
    EXPECT_EQ(left, "") << "the session left files in its home folder";
}

} // namespace
} // namespace quandrix::test
