#pragma once

#include "controller/Form1.h"

#include <deque>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace quandrix::test {

// Hands out the draws it was given, in order; taking one more than scripted fails the test.
class ScriptedRandom : public RandomSource {
public:
    void seedFromClock() override { ++seeds; }
    double next() override;
    void script(std::initializer_list<double> draws) { draws_.insert(draws_.end(), draws); }
    void script(const std::vector<double>& draws) { draws_.insert(draws_.end(), draws.begin(), draws.end()); }
    // A draw that yields k from 1 to n.
    static double pick(int k, int n) { return (k - 0.5) / n; }
    std::size_t left() const { return draws_.size(); }
    int seeds = 0;
    std::size_t taken = 0;

private:
    std::deque<double> draws_;
};

// A real generator standing in for the clock-seeded one, seeded for repeatable runs.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    void seedFromClock() override {}
    double next() override { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 engine_;
};

struct Message {
    std::string text, title;
    MessageButtons buttons;
    MessageIcon icon;
};

class FakeDialogs : public Dialogs {
public:
    MessageAnswer messageBox(const std::string& text, const std::string& title, MessageButtons buttons,
                             MessageIcon icon) override;
    std::optional<std::string> openFile(const std::string& title, const std::string& filter) override;
    std::optional<Colour> chooseColour() override;

    std::vector<Message> messages;
    MessageAnswer answer = MessageAnswer::Yes; // to Yes/No questions
    std::optional<std::string> fileToChoose;
    std::optional<Colour> colourToChoose;
    std::string lastTitle, lastFilter;
};

class FakeDisplay : public Display {
public:
    void sleep(int milliseconds) override { sleeps.push_back(milliseconds); }
    void repaint(const Control& control) override { repaints.push_back(&control); }
    std::vector<int> sleeps;
    std::vector<const Control*> repaints;
};

// Dialog answers chosen at random too: Yes or No, one of the given files or cancel, a colour
// or cancel.
class RandomDialogs : public Dialogs {
public:
    RandomDialogs(std::mt19937_64& choices, std::vector<std::string> files)
        : choices_(choices), files_(std::move(files)) {}
    MessageAnswer messageBox(const std::string& text, const std::string& title, MessageButtons buttons,
                             MessageIcon icon) override;
    std::optional<std::string> openFile(const std::string& title, const std::string& filter) override;
    std::optional<Colour> chooseColour() override;

private:
    std::mt19937_64& choices_;
    std::vector<std::string> files_;
};

// What must hold whatever happened before: holdings and money in range, the right answer's slot
// and the question cursors within bounds, and every text the window and menus show valid UTF-8.
// Empty when all holds, otherwise what broke.
std::string invariantBreach(Form1& form);

// One question of a test set, written as the game's files hold it.
struct TestQuestion {
    std::string question, a1, a2, a3;
    char digit = '1';
};

// Bytes of a question set: the header fields as given, then the records in order.
std::string questionSetBytes(const std::vector<std::string>& countFields,
                             const std::vector<TestQuestion>& records);
// A header with right-justified counts and generated records "<Group> question n".
std::string questionSetWithCounts(const std::vector<int>& counts);

// A folder of its own for each test, removed afterwards.
class TempDir {
public:
    TempDir();
    ~TempDir();
    std::filesystem::path path;
    std::string write(const std::string& name, const std::string& bytes) const;
};

// A main window controller with fakes behind it, already through its Load event.
struct FormFixture {
    FormFixture() : form(random, dialogs, display) { form.load(); }
    // Loads a set as Change Question Set does, with the cursor draws scripted.
    void loadSet(const std::string& path, std::vector<double> cursorDraws = std::vector<double>(6, 0.0));
    // Scripts the draws of a round start under Random Categories by Squares: every square
    // gets `square`(column, lane) as {code, value}, Extra Bonus/Pass squares go to `extras`
    // (lane 1), then the passes and bonuses.
    using SquareFn = std::pair<int, int> (*)(int column, int lane);
    static std::pair<int, int> plainSquare(int column, int lane);
    void scriptRound(int passes, int bonuses, SquareFn square = plainSquare,
                     std::vector<int> extras = {40, 50, 60, 70});
    // A loaded set with five records in every group, and a round begun on it.
    void beginRound(int passes = 2, int bonuses = 3, SquareFn square = plainSquare);
    TempDir dir;
    ScriptedRandom random;
    FakeDialogs dialogs;
    FakeDisplay display;
    Form1 form;
};

} // namespace quandrix::test
