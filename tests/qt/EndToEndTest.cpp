// Whole games played through the real window, by clicks on its widgets, as a person plays.
#include "WindowFixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace quandrix::test {
namespace {

struct EndToEnd : testing::Test {
    WindowFixture f;

    void click(const std::string& name) {
        QWidget& target = f.widget(name);
        ASSERT_TRUE(target.isVisible() && target.isEnabled()) << name << " cannot be pressed";
        QTest::mouseClick(&target, Qt::LeftButton);
    }
    QString text(const std::string& name) { return static_cast<QLabel&>(f.widget(name)).text(); }
    QString caption(const std::string& name) {
        QWidget& widget = f.widget(name);
        if (auto* button = qobject_cast<QAbstractButton*>(&widget))
            return button->text();
        return static_cast<QLabel&>(widget).text();
    }
    bool shown(const std::string& name) { return f.widget(name).isVisible(); }

    // The lane worth the most in the current column, as the board window shows it.
    std::string bestLane() {
        const GameState& s = f.form.state;
        int best = 1;
        for (int lane = 2; lane <= 3; ++lane)
            if (s.boardval[s.position][lane] > s.boardval[s.position][best])
                best = lane;
        return "Command3D" + std::to_string(best + 2);
    }
    // With "Its Cool!" checked the right answer carries a "* " mark.
    std::string markedAnswer() {
        const char* texts[] = {"Text3", "Text4", "Text5"};
        for (int slot = 0; slot < 3; ++slot)
            if (text(texts[slot]).startsWith(QStringLiteral("* ")))
                return "Command" + std::to_string(slot + 1);
        return {};
    }
    std::string unmarkedAnswer() {
        const std::string right = markedAnswer();
        return right == "Command1" ? "Command2" : "Command1";
    }
};

TEST_F(EndToEnd, AFullBoardCollectedThenContinuesUntilTheCreditIsSpent) {
    f.loadSet(20);
    f.action("cheatmode").trigger();
    f.action("newgame").trigger();
    ASSERT_TRUE(shown("Command3D3"));
    EXPECT_EQ(text("Text6"), QStringLiteral("Choose a Category to Begin"));

    int questions = 0;
    while (!shown("Text21")) {
        ASSERT_LT(++questions, 200) << "the board never ended";
        click(bestLane());
        const std::string right = markedAnswer();
        ASSERT_FALSE(right.empty()) << text("Text6").toStdString();
        click(right);
    }
    EXPECT_GT(f.form.state.position, 100);
    EXPECT_EQ(caption("Panel3D3"), QStringLiteral("£ 5.80"));
    EXPECT_EQ(caption("Command3D6"), QStringLiteral("COLLECT £ 5.00"));
    EXPECT_TRUE(shown("Command4"));

    // every further round costs 0.20: 5.80 buys 29 of them
    f.action("autobonus").trigger();
    int continues = 0;
    while (shown("Command4")) {
        ASSERT_LT(++continues, 40);
        click("Command4");
        click(bestLane());
        click(unmarkedAnswer());
        ASSERT_TRUE(shown("Text21"));
    }
    EXPECT_EQ(continues, 29);
    EXPECT_EQ(caption("Panel3D3"), QStringLiteral("£0.00"));
    EXPECT_TRUE(shown("Command5"));

    click("Command5");
    EXPECT_EQ(f.dialogs.messages.back().title, "End Round");
    EXPECT_TRUE(shown("Text8"));
    EXPECT_FALSE(shown("Command5"));
    EXPECT_TRUE(f.action("newgame").isEnabled());
}

} // namespace
} // namespace quandrix::test
