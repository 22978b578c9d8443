#include "WindowFixture.h"
#include "window/WindowLayout.h"
#include "qt/KeyboardReach.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

namespace quandrix::test {
namespace {

class Keyboard : public ::testing::Test {
protected:
    void SetUp() override {
        f.window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f.window));
    }

    // Every control Tab reaches, going twice round the whole chain, pressing Space at each
    // stop when asked to.
    std::set<std::string> tabAround(bool pressSpace) {
        std::set<std::string> reached;
        const int stops = 2 * static_cast<int>(WindowLayout::controls().size());
        for (int i = 0; i < stops; ++i) {
            QTest::keyClick(&f.window, Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            if (!focus || focus->parentWidget() != f.window.client())
                continue;
            EXPECT_TRUE(KeyboardReach::inFront(*f.window.client(), *focus))
                << focus->objectName().toStdString();
            reached.insert(focus->objectName().toStdString());
            if (pressSpace)
                QTest::keyClick(focus, Qt::Key_Space);
        }
        return reached;
    }

    // Space goes where the keyboard focus is.
    void pressSpace() {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &f.window, Qt::Key_Space);
    }

    static void expectNoneOf(const std::set<std::string>& reached,
                             std::initializer_list<const char*> covered) {
        for (const char* name : covered)
            EXPECT_EQ(reached.count(name), 0u) << name << " was reached though it is covered";
    }

    WindowFixture f;
};

TEST_F(Keyboard, TabAndSpaceNeverReachTheControlsTheTitleScreenCovers) {
    const auto reached = tabAround(true);
    expectNoneOf(reached,
                 {"Command1", "Command2", "Command3", "Command3D3", "Command3D4", "Command3D5", "Text11"});
    EXPECT_EQ(f.form.state.roundright + f.form.state.roundwrong, 0)
        << "an answer was given on the title screen";
    EXPECT_TRUE(f.form.window.Text7.visible);
}

TEST_F(Keyboard, AbortingAGameTakesTheFocusFromTheAnswerButtonsTheTitleScreenCovers) {
    f.loadSet();
    f.beginGame();
    f.askFirstQuestion();
    f.widget("Command1").setFocus();
    f.action("abortgame").trigger();
    ASSERT_TRUE(f.form.window.Command1.enabled) << "the answer buttons stay armed beneath the title screen";

    pressSpace();
    const auto reached = tabAround(true);
    expectNoneOf(reached, {"Command1", "Command2", "Command3", "Command3D3", "Command3D4", "Command3D5"});
    EXPECT_EQ(f.form.state.roundright + f.form.state.roundwrong, 0)
        << "an answer was given on the title screen";
}

TEST_F(Keyboard, ATimeOutTakesTheFocusFromTheAnswerButtonsTheReportCovers) {
    f.loadSet();
    f.beginGame();
    f.askFirstQuestion();
    f.widget("Command2").setFocus();
    while (!f.form.window.Text21.visible && f.form.window.mhgauge1.value() < 60)
        f.form.Timer1_Timer();
    f.window.render();
    ASSERT_TRUE(f.form.window.Text21.visible);
    ASSERT_TRUE(f.form.window.Command2.enabled)
        << "a time-out leaves the answer buttons armed beneath the report";

    pressSpace();
    EXPECT_EQ(f.form.state.roundright + f.form.state.roundwrong, 0) << "an answer was given on the report";
    const auto reached = tabAround(false);
    expectNoneOf(reached, {"Command1", "Command2", "Command3"});
    EXPECT_EQ(reached.count("Command4"), 1u);
    EXPECT_EQ(reached.count("Command5"), 1u);
}

TEST_F(Keyboard, TheTitleScreensTextBoxTakesTypingWhereItShows) {
    f.clickAt(6300, 3400);           // the strip of the text box above the welcome text
    f.action("cheatmode").trigger(); // any event redraws the window
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("hello"));
    EXPECT_EQ(dynamic_cast<QLineEdit&>(f.widget("Text11")).text(), QStringLiteral("hello"));
}

TEST_F(Keyboard, ThePlayScreenKeepsItsLaneButtonsInReach) {
    f.loadSet();
    f.beginGame();
    for (const char* lane : {"Command3D3", "Command3D4", "Command3D5"})
        EXPECT_TRUE(f.widget(lane).focusPolicy() & Qt::TabFocus) << lane;
}

} // namespace
} // namespace quandrix::test
