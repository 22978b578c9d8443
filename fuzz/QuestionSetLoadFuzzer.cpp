// A question set of arbitrary bytes, loaded through the controller as Change Question Set
// loads it, its statistics read, then a round played on it by a few presses, all decided by
// the input. After every step the game's invariants must hold: cursors within their groups,
// `correctslot` 0 to 3, holdings and money in range, every text valid UTF-8, and the set itself
// never changed.
//
// Input layout, from the end: a 4-byte seed for the game's random draws, a byte of options,
// a press count and that many presses; everything before them is the question set.
#include "FuzzCheck.h"
#include "ScratchFile.h"
#include "TestSupport.h"
#include "platform/NoScreen.h"
#include "window/WindowHitTest.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstring>

namespace {
using namespace quandrix;

constexpr int maxPresses = 12;

struct Script {
    std::uint32_t seed;
    std::uint8_t options;
    std::vector<std::uint8_t> presses;
    std::string set;
};

Script readScript(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    Script script;
    script.seed = input.ConsumeIntegral<std::uint32_t>();
    script.options = input.ConsumeIntegral<std::uint8_t>();
    const int presses = input.ConsumeIntegralInRange(0, maxPresses);
    for (int i = 0; i < presses; ++i)
        script.presses.push_back(input.ConsumeIntegral<std::uint8_t>());
    script.set = input.ConsumeRemainingBytesAsString();
    return script;
}

// The game's invariants, as the soak and monkey tests check them, and once a set is loaded
// every cursor on a record of its group.
void checkInvariants(Form1& form) {
    if (const std::string breach = test::invariantBreach(form); !breach.empty())
        fuzz::broken("a game invariant broke", breach);
    const GameState& s = form.state;
    for (double cursor : {double(s.entnext), double(s.geonext), double(s.hisnext), double(s.artnext),
                          double(s.scinext), double(s.sportnext)})
        fuzz::require(cursor >= 1, "a cursor of a loaded set stands before its group's first record");
}

// The statistics the title screen shows: nine lines, a count on each of the first six.
void readStatistics(const Form1& form) {
    const std::string& text = form.window.Text8.text;
    static const char* const labels[] = {
        "Entertainment Questions:",    "Geography Questions:",        "History Questions:",
        "Art & Literature Questions:", "Science & Nature Questions:", "Sport Questions:"};
    std::size_t at = 0;
    for (const char* label : labels) {
        fuzz::require(text.compare(at, std::strlen(label), label) == 0, "a statistics line is missing",
                      label);
        at = text.find("\r\n", at);
        fuzz::require(at != std::string::npos, "a statistics line has no end", text);
        at += 2;
    }
    fuzz::require(text.ends_with("\r\n\r\n"), "the statistics do not end in an empty line", text);
}

// Turns the options byte into menu choices made on the title screen.
void chooseOptions(Form1& form, std::uint8_t options) {
    MenuModel& m = form.menu;
    MenuItem* toggles[] = {&m.autobonus, &m.randmode, &m.snapmode, &m.cheatmode, &m.sneakymode};
    for (int bit = 0; bit < 5; ++bit)
        if (options & (1 << bit))
            form.menuClick(*toggles[bit]);
    form.menuClick(*m.layoutGroup()[(options >> 5) % m.layoutGroup().size()]);
}

// One press a person could make now, chosen by a byte; nothing when it is out of reach.
void press(Form1& form, std::uint8_t byte) {
    static const char* const buttons[] = {"Command3D3", "Command3D4", "Command3D5", "Command1",
                                          "Command2",   "Command3",   "Command3D1", "Command3D2",
                                          "Command3D6", "Command4",   "Command5"};
    constexpr int buttonCount = sizeof buttons / sizeof *buttons;
    const int action = byte % (buttonCount + 3), amount = byte / (buttonCount + 3);
    if (action < buttonCount) {
        if (reachable(form.window, buttons[action]))
            form.click(buttons[action]);
    } else if (action == buttonCount) {
        for (int tick = 0; tick < 1 + amount * 4 && form.window.Timer1.enabled; ++tick)
            form.Timer1_Timer();
    } else if (action == buttonCount + 1) {
        form.mouseMove("boxes(" + std::to_string(amount % 21) + ")");
    } else {
        MenuItem& item = form.menu.newgame.enabled ? form.menu.newgame : form.menu.abortgame;
        if (item.enabled)
            form.menuClick(item);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::ScratchFile setFile("QSET.001");
    const Script script = readScript(data, size);
    const std::string& path = setFile.write(script.set);

    test::SeededRandom random(script.seed);
    test::FakeDialogs dialogs;
    NoScreen display;
    Form1 form(random, dialogs, display);
    form.load();
    dialogs.fileToChoose = path;
    form.menuClick(form.menu.changeset);
    fuzz::require(form.state.qsetpath == path, "a set that exists was not loaded");
    checkInvariants(form);
    readStatistics(form);

    chooseOptions(form, script.options);
    form.menuClick(form.menu.newgame);
    checkInvariants(form);
    for (std::uint8_t byte : script.presses) {
        press(form, byte);
        checkInvariants(form);
    }
    for (const test::Message& message : dialogs.messages)
        fuzz::require(fuzz::isValidUtf8(message.text), "a message is not valid UTF-8", message.text);
    fuzz::require(setFile.holds(script.set), "the game changed its question set");
    return 0;
}
