#include "AccessibleText.h"

#include "board/BoardView.h"
#include "questions/Countdown.h"
#include "state/GameContext.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <vector>

namespace quandrix {

namespace {
constexpr int ticksAllowed = 60;

std::vector<std::string_view> lines(std::string_view text) {
    std::vector<std::string_view> out;
    while (true) {
        const std::size_t end = text.find("\r\n");
        out.push_back(text.substr(0, end));
        if (end == std::string_view::npos)
            return out;
        text.remove_prefix(end + 2);
    }
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// "Questions Asked: 3", one pair a line, the blank lines of the two columns left out.
std::string reportPairs(const WindowModel& w) {
    const auto labels = lines(w.Text21.text);
    const auto values = lines(w.Text22.text);
    std::string out;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const std::string_view value = i < values.size() ? trimmed(values[i]) : std::string_view();
        if (trimmed(labels[i]).empty() && value.empty())
            continue;
        if (!out.empty())
            out += '\n';
        out += trimmed(labels[i]);
        if (!value.empty())
            out += std::string(" ") + std::string(value);
    }
    return out;
}

int laneOfButton(std::string_view control) {
    const std::string_view lanes[] = {"Command3D3", "Command3D4", "Command3D5"};
    for (int lane = 1; lane <= 3; ++lane)
        if (control == lanes[lane - 1])
            return lane;
    return 0;
}

int slotOfButton(std::string_view control) {
    const std::string_view buttons[] = {"Command1", "Command2", "Command3"};
    for (int slot = 1; slot <= 3; ++slot)
        if (control == buttons[slot - 1])
            return slot;
    return 0;
}

int boxIndex(std::string_view control) {
    constexpr std::string_view prefix = "boxes(";
    if (!control.starts_with(prefix))
        return -1;
    int box = -1;
    control.remove_prefix(prefix.size());
    std::from_chars(control.data(), control.data() + control.size(), box);
    return box >= 0 && box < 21 ? box : -1;
}

std::string answerName(const WindowModel& w, int slot) {
    const Control* texts[] = {&w.Text3, &w.Text4, &w.Text5};
    const std::string letter(1, static_cast<char>('A' + slot - 1));
    const std::string answer = spokenText(texts[slot - 1]->text);
    return answer.empty() ? letter : letter + ": " + answer;
}

std::string seconds(int milliseconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", milliseconds / 1000.0);
    std::string out = text;
    if (out.ends_with(".0"))
        out.resize(out.size() - 2);
    return out;
}
} // namespace

std::string spokenText(std::string_view text) {
    std::string out;
    for (std::string_view line : lines(text)) {
        line = trimmed(line);
        if (line.empty())
            continue;
        if (!out.empty())
            out += ". ";
        out += line;
    }
    return out;
}

std::string accessibleName(const GameContext& game, std::string_view control) {
    const WindowModel& w = game.window;
    if (const int lane = laneOfButton(control)) {
        const std::string square = squareCaption(game.state, game.state.position, lane, "");
        return square.empty() ? "Lane " + std::to_string(lane) : square;
    }
    if (const int slot = slotOfButton(control))
        return answerName(w, slot);
    if (const int box = boxIndex(control); box >= 0) {
        const std::string square =
            squareCaption(game.state, columnOfBox(game.state, box), laneOfBox(box), "Look Ahead: ");
        return square.empty() ? "Beyond the board" : square;
    }
    if (control == "Panel3D3")
        return "Credit " + w.Panel3D3.text;
    if (control == "Gauge1")
        return "Progress";
    if (control == "mhgauge1")
        return "Countdown";
    if (control == "Text21")
        return reportPairs(w);
    return {};
}

std::optional<AccessibleValue> accessibleValue(const GameContext& game, std::string_view control) {
    const WindowModel& w = game.window;
    if (control == "Gauge1") {
        const int column = w.Gauge1.value();
        return AccessibleValue{column, w.Gauge1.minimum(), w.Gauge1.maximum(),
                               "column " + std::to_string(column) + " of " + std::to_string(w.Gauge1.maximum())};
    }
    if (control == "mhgauge1") {
        const int left = std::max(0, ticksAllowed - w.mhgauge1.value());
        const int interval = levelInterval(game.menu, w.Timer1.interval);
        return AccessibleValue{left, 0, ticksAllowed,
                               std::to_string(left) + " ticks left, " + seconds(left * interval) + " seconds"};
    }
    return std::nullopt;
}

} // namespace quandrix
