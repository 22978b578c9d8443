#include "Form1.h"

#include "board/BoardView.h"
#include "game/Advancement.h"
#include "game/Answering.h"
#include "game/Menus.h"
#include "game/RoundLifecycle.h"
#include "questions/AskQuestion.h"
#include "questions/Countdown.h"
#include "questions/StartUp.h"

#include <charconv>
#include <map>
#include <utility>

namespace quandrix {

namespace {
// The lane of a lane button, 0 for any other control.
int laneOfButton(std::string_view controlName) {
    const std::string_view lanes[] = {"Command3D3", "Command3D4", "Command3D5"};
    for (int lane = 1; lane <= 3; ++lane)
        if (controlName == lanes[lane - 1])
            return lane;
    return 0;
}
} // namespace

Form1::Form1(RandomSource& random, Dialogs& dialogs, Display& display)
    : random(random), dialogs(dialogs), display(display) {
    window.mhgauge1.onChange = [this] { countdownChanged(context); };
}

void Form1::load() { startUp(context); }

void Form1::narrated(int lane, const std::function<void()>& event) {
    narrator_.before(context);
    event();
    std::string news = narrator_.after(context, lane);
    if (!news.empty())
        news_ = std::move(news);
}

std::string Form1::takeNews() { return std::exchange(news_, {}); }

void Form1::menuClick(MenuItem& item) { narrated(0, [&] { menuCommand(item); }); }

void Form1::menuCommand(MenuItem& item) {
    if (&item == &menu.newgame)
        roundStart(context);
    else if (&item == &menu.abortgame)
        abortGame(context);
    else if (&item == &menu.changeset)
        changeQuestionSet(context);
    else if (&item == &menu.rules)
        showRules(context);
    else if (&item == &menu.backcolor)
        chooseBackgroundColour(context);
    else if (item.kind == MenuKind::Option)
        toggleOption(item);
    else if (item.kind == MenuKind::Radio)
        chooseRadio(context, item);
}

bool Form1::click(std::string_view controlName) {
    bool handled = false;
    narrated(laneOfButton(controlName), [&] { handled = controlClick(controlName); });
    return handled;
}

bool Form1::controlClick(std::string_view controlName) {
    static const std::map<std::string_view, void (Form1::*)()> handlers = {
        {"Command1", &Form1::Command1_Click},     {"Command2", &Form1::Command2_Click},
        {"Command3", &Form1::Command3_Click},     {"Command3D1", &Form1::Command3D1_Click},
        {"Command3D2", &Form1::Command3D2_Click}, {"Command3D6", &Form1::Command3D6_Click},
        {"Command4", &Form1::Command4_Click},     {"Command5", &Form1::Command5_Click}};
    if (auto it = handlers.find(controlName); it != handlers.end()) {
        (this->*it->second)();
        return true;
    }
    if (const int lane = laneOfButton(controlName)) {
        picksquare(lane);
        return true;
    }
    return false;
}

void Form1::mouseMove(std::string_view controlName) {
    if (const int lane = laneOfButton(controlName))
        laneMouseMove(context, lane);
    constexpr std::string_view boxPrefix = "boxes(";
    if (controlName.starts_with(boxPrefix)) {
        const std::string_view digits = controlName.substr(boxPrefix.size());
        int box = -1;
        std::from_chars(digits.data(), digits.data() + digits.size(), box);
        if (box >= 0 && box < 21)
            boxesMouseMove(context, box);
    }
}

void Form1::Timer1_Timer() {
    narrated(0, [this] { countdownTick(context); });
}

void Form1::Command1_Click() { answerClick(context, 1); }
void Form1::Command2_Click() { answerClick(context, 2); }
void Form1::Command3_Click() { answerClick(context, 3); }
void Form1::Command3D1_Click() { passClick(context); }
void Form1::Command3D2_Click() { bonusClick(context); }
void Form1::Command3D6_Click() { collect(context); }
void Form1::Command4_Click() { continueGame(context); }
void Form1::Command5_Click() { endCurrentRound(context); }
void Form1::picksquare(int lane) { quandrix::picksquare(context, lane); }

} // namespace quandrix
