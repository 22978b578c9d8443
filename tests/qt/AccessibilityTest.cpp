#include "WindowFixture.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace quandrix::test {
namespace {

// One event sent towards the screen reader, with the typewriter's pauses made before it.
struct Sent {
    QAccessible::Event type;
    std::string text;
    std::size_t pausesBefore;
};

std::vector<Sent>* sentLog = nullptr;
const FakeDisplay* displayLog = nullptr;

void record(QAccessibleEvent* event) {
    auto* widget = qobject_cast<QWidget*>(event->object());
    std::string text;
    if (widget && event->type() == QAccessible::DescriptionChanged)
        text = widget->accessibleDescription().toStdString();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement)
        text = static_cast<QAccessibleAnnouncementEvent*>(event)->message().toStdString();
#endif
    sentLog->push_back({event->type(), text, displayLog->sleeps.size()});
}

// Qt hands events to the update handler only while the platform's accessibility is on.
QPlatformAccessibility& platformAccessibility() {
    return *QGuiApplicationPrivate::platformIntegration()->accessibility();
}

class Accessibility : public ::testing::Test {
protected:
    void SetUp() override {
        f.window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f.window));
        sentLog = &sent;
        displayLog = &f.display;
        previous_ = QAccessible::installUpdateHandler(record);
        // as a screen reader's arrival makes it; offscreen nothing else does
        platformAccessibility().setActive(true);
        f.loadSet();
    }
    void TearDown() override {
        platformAccessibility().setActive(false);
        QAccessible::installUpdateHandler(previous_);
        sentLog = nullptr;
    }

    void press(Qt::Key key) { QTest::keyClick(f.window.windowHandle(), key); }
    Qt::Key rightKey() const { return static_cast<Qt::Key>(Qt::Key_A + f.form.state.correctslot - 1); }
    Qt::Key wrongKey() const { return f.form.state.correctslot == 1 ? Qt::Key_B : Qt::Key_A; }

    QAccessibleInterface& accessible(const std::string& name) const {
        return *QAccessible::queryAccessibleInterface(&f.widget(name));
    }
    std::string nameOf(const std::string& name) const {
        return accessible(name).text(QAccessible::Name).toStdString();
    }
    // The news said since `from`: every text that reached the screen reader as news.
    std::vector<Sent> newsSince(std::size_t from, const std::string& containing) const {
        std::vector<Sent> out;
        for (std::size_t i = from; i < sent.size(); ++i)
            if (sent[i].text.find(containing) != std::string::npos)
                out.push_back(sent[i]);
        return out;
    }
    // A text as the window shows it, without the padding of the set's fields.
    static std::string shown(const Control& control) {
        std::string text = control.text;
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
        return text;
    }

    WindowFixture f;
    std::vector<Sent> sent;

private:
    QAccessible::UpdateHandler previous_ = nullptr;
};

TEST_F(Accessibility, EveryControlOfARoundPlayedByKeysIsNamedAsASightedPlayerSeesIt) {
    f.beginGame();
    EXPECT_EQ(nameOf("Panel3D3"), "Credit \xC2\xA3 .80");
    for (int lane = 1; lane <= 3; ++lane) {
        const std::string button = "Command3D" + std::to_string(lane + 2);
        EXPECT_EQ(accessible(button).role(), QAccessible::Button);
        f.form.mouseMove(button); // the hover caption says what the square offers
        EXPECT_EQ(nameOf(button), f.form.window.Panel3D4.text) << button;
    }
    f.form.mouseMove("boxes(4)");
    EXPECT_EQ(nameOf("boxes(4)"), f.form.window.Panel3D4.text);

    press(Qt::Key_1);
    ASSERT_TRUE(f.form.window.Command1.enabled) << "the lane key asked no question";
    EXPECT_EQ(nameOf("Command1"), "A: " + shown(f.form.window.Text3));
    EXPECT_EQ(nameOf("Command3"), "C: " + shown(f.form.window.Text5));
    EXPECT_EQ(nameOf("Command3D1"), f.form.window.Command3D1.text);

    for (int tick = 0; tick < 5; ++tick)
        f.form.Timer1_Timer();
    f.window.render();
    QAccessibleInterface& countdown = accessible("mhgauge1");
    EXPECT_EQ(countdown.role(), QAccessible::ProgressBar);
    EXPECT_EQ(nameOf("mhgauge1"), "Countdown");
    EXPECT_EQ(countdown.valueInterface()->currentValue().toInt(), 55);
    // 55 ticks of 375 ms at the Sunday Driver level
    EXPECT_EQ(countdown.text(QAccessible::Value).toStdString(), "55 ticks left, 20.6 seconds");

    press(rightKey());
    const int column = f.form.state.position;
    ASSERT_GT(column, 0) << "the right answer's key moved nobody";
    EXPECT_EQ(accessible("Gauge1").valueInterface()->currentValue().toInt(), column);
    EXPECT_EQ(accessible("Gauge1").text(QAccessible::Value).toStdString(),
              "column " + std::to_string(column) + " of 100");

    f.action("autobonus").trigger();
    press(Qt::Key_2);
    press(wrongKey());
    ASSERT_TRUE(f.form.window.Text20.visible) << "the wrong answer's key ended no round";
    EXPECT_EQ(nameOf("Text21"), "This Round:\nQuestions Asked: 2\nCorrect Answers: 1\nIncorrect Answers: 1\n"
                                "Passes Used: 0\nBonuses Used: 0\nThis Session:\nQuestions Asked: 2\n"
                                "Correct Answers: 1\nIncorrect Answers: 1\nPasses Used: 0\nBonuses Used: 0\n"
                                "Current Rating: Not Enough Questions to Judge");
    press(Qt::Key_A); // the answer buttons lie beneath the report
    EXPECT_EQ(f.form.state.roundwrong, 1);
}

TEST_F(Accessibility, TheQuestionIsToldOnceWhenTheTypewriterHasShownItAll) {
    f.action("snapmode").trigger();
    f.beginGame();
    const std::size_t start = sent.size();
    press(Qt::Key_3);
    const std::string question = shown(f.form.window.Text6);
    const auto told = newsSince(start, question);
    ASSERT_EQ(told.size(), 1u) << "the question was not told exactly once";
    EXPECT_GT(told[0].pausesBefore, 0u);
    EXPECT_EQ(told[0].pausesBefore, f.display.sleeps.size()) << "told before the typewriter ended";
    for (const Control* answer : {&f.form.window.Text3, &f.form.window.Text4, &f.form.window.Text5})
        EXPECT_NE(told[0].text.find(shown(*answer)), std::string::npos) << told[0].text;
    EXPECT_NE(told[0].text.find("B: " + shown(f.form.window.Text4)), std::string::npos) << told[0].text;
}

TEST_F(Accessibility, EachOutcomeIsToldOnceAfterItsKey) {
    f.beginGame();
    struct Case {
        const char* what;
        std::function<void()> keys;
        std::vector<const char*> heard;
    };
    const Case cases[] = {
        {"a right answer", [&] { press(Qt::Key_1); press(rightKey()); }, {"Right. Column ", "Choose a square: 1 "}},
        {"a pass", [&] { press(Qt::Key_1); press(Qt::Key_P); }, {"Passed: "}},
        {"an AutoBonus save", [&] { press(Qt::Key_1); press(wrongKey()); },
         // Nothing between the verdict and the save: a wrong answer never tells which was right.
         {"Wrong. Saved by AutoBonus Mode: "}},
        {"the end of the round",
         [&] {
             f.action("autobonus").trigger();
             press(Qt::Key_1);
             press(wrongKey());
         },
         {"Game over. This round: ", "Current Rating: Not Enough Questions to Judge.", "Continue Game, or End Current Round."}},
        {"the next round bought", [&] { press(Qt::Key_G); }, {"A new round begins.", "Credit \xC2\xA3 .60."}},
    };
    for (const Case& c : cases) {
        const std::size_t from = sent.size();
        c.keys();
        for (const char* piece : c.heard)
            EXPECT_EQ(newsSince(from, piece).size(), 1u) << c.what << ": \"" << piece << "\" not told once";
    }
}

TEST_F(Accessibility, GivingTheNewsTheFocusDrawsNothing) {
    f.beginGame();
    if (QWidget* focus = QApplication::focusWidget())
        focus->clearFocus();
    press(Qt::Key_1);
    ASSERT_FALSE(newsSince(0, "A: ").empty());
    const QImage told = f.window.grab().toImage();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QApplication::focusWidget()->clearFocus();
    EXPECT_EQ(f.window.grab().toImage(), told);
}

} // namespace
} // namespace quandrix::test
