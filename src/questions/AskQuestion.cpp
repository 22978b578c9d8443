#include "AskQuestion.h"

#include "Countdown.h"
#include "QuestionSetFormat.h"
#include "state/GameContext.h"
#include "state/NumText.h"

#include <cmath>

namespace quandrix {

namespace {
constexpr int typewriterPauseMs = 20;

// Where a category's questions live in the set.
struct GroupRef {
    const char* tag = nullptr; // nullptr: the tag keeps its text
    double countsBefore = 0;
    double count = 0;
    int* cursor = nullptr;
    std::int16_t* sportCursor = nullptr;
};

GroupRef groupOf(GameState& s, int code) {
    const double ent = s.entcount, geo = s.geocount, his = s.hiscount, art = s.artcount, sci = s.scicount;
    switch (code) {
    case category::history: return {"History", ent + geo, his, &s.hisnext};
    case category::geography: return {"Geo", ent, geo, &s.geonext};
    case category::artLiterature: return {"Art/Lit", ent + geo + his, art, &s.artnext};
    case category::sport:
        return {"Sport", ent + geo + his + art + sci, double(s.sportcount), nullptr, &s.sportnext};
    case category::entertainment: return {"Ent", 0, ent, &s.entnext};
    case category::science: return {"Sci/Nat", ent + geo + his + art, sci, &s.scinext};
    case category::words: return {"Words"};
    default: return {}; // Extra Bonus/Pass: the first record of the file
    }
}

// Sequential mode asks the record after the cursor and wraps to 1 past the count.
int nextInSequence(int cursor, double count, int& n) {
    cursor += 1;
    n = cursor;
    if (n > count) {
        cursor = 1;
        n = 1;
    }
    return cursor;
}

// Extra Bonus/Pass squares have no group and a count of 0: they ask the first record of the
// file, in both modes.
int chooseRecord(GameContext& game, GroupRef& group) {
    if (game.menu.randmode.checked)
        return 1 + static_cast<int>(std::floor(group.count * game.random.next()));
    int n = 1;
    if (group.sportCursor)
        *group.sportCursor = static_cast<std::int16_t>(nextInSequence(*group.sportCursor, group.count, n));
    else if (group.cursor)
        *group.cursor = nextInSequence(*group.cursor, group.count, n);
    return n;
}

// Each stored answer goes to a random free slot; the right one's slot becomes correctslot.
void shuffleAnswers(GameContext& game, const QuestionRecord& record) {
    GameState& s = game.state;
    bool taken[4] = {};
    int rightSlot = 0;
    for (int k = 1; k <= 3; ++k) {
        int slot;
        do
            slot = randomInt(game.random, 3);
        while (taken[slot]);
        taken[slot] = true;
        s.answerslot[slot] = record.answers[k - 1];
        if (k == s.correctslot) {
            rightSlot = slot;
            s.correctslot = 0;
        }
    }
    s.correctslot = rightSlot;
}

void setTag(GameContext& game, const GroupRef& group, int n) {
    std::string& tag = game.window.Text10.text;
    if (group.tag)
        tag = group.tag;
    const std::string number = numtext(n);
    if (game.menu.sneakymode.checked) {
        tag += "\r\n" + std::to_string(game.state.correctslot);
        if (number.size() > 2)
            tag += number.substr(2);
    } else {
        tag += "\r\n" + number;
    }
}

void typeOut(GameContext& game, Control& box, const std::string& text) {
    // one character at a time; a UTF-8 sequence counts as one character
    for (std::size_t i = 0; i < text.size();) {
        std::size_t len = 1;
        while (i + len < text.size() && (static_cast<unsigned char>(text[i + len]) & 0xC0) == 0x80)
            ++len;
        i += len;
        box.text.assign(text, 0, i); // reuses the text's storage, character after character
        game.display.sleep(typewriterPauseMs);
        game.display.repaint(box);
    }
}

void showQuestion(GameContext& game, const std::string& question, const std::array<std::string, 3>& shown) {
    WindowModel& w = game.window;
    Control* answers[] = {&w.Text3, &w.Text4, &w.Text5};
    if (game.menu.snapmode.checked) {
        w.Text6.text = question;
        for (int i = 0; i < 3; ++i)
            answers[i]->text = shown[i];
        return;
    }
    typeOut(game, w.Text6, question);
    for (int i = 0; i < 3; ++i)
        typeOut(game, *answers[i], shown[i]);
}

void armButtons(GameContext& game) {
    WindowModel& w = game.window;
    w.Command3D2.enabled = game.state.bonuses > game.state.squarevalue - 1;
    w.Command3D1.enabled = game.state.passes > 0;
    for (Control* button : {&w.Command1, &w.Command2, &w.Command3})
        button->enabled = true;
}

// The set could not be read just now: the question is given up and the round waits for a square.
void abandonQuestion(GameContext& game, const std::string& error) {
    WindowModel& w = game.window;
    w.Timer1.enabled = false;
    for (Control* button : {&w.Command1, &w.Command2, &w.Command3, &w.Command3D1, &w.Command3D2})
        button->enabled = false;
    game.state.correctslot = 0;
    for (Control* box : {&w.Text3, &w.Text4, &w.Text5})
        box->text.clear();
    w.Text6.text = "Choose a Category to Begin";
    game.dialogs.messageBox(error, "Question Set", MessageButtons::Ok, MessageIcon::Stop);
}
} // namespace

void picksquare(GameContext& game, int lane) {
    GameState& s = game.state;
    s.squarevalue = static_cast<std::int16_t>(s.boardval[s.position][lane]);
    askquestion(game, s.boardcat[s.position][lane]);
}

void askquestion(GameContext& game, int& cell) {
    GameState& s = game.state;
    WindowModel& w = game.window;
    // Opened first, so that a set that cannot be read leaves the round as it was.
    std::string error;
    auto file = BinaryFile::open(s.qsetpath, &error);
    if (!file) {
        abandonQuestion(game, error);
        return;
    }
    for (Control* marker : {&w.Picture6, &w.Picture7, &w.Picture8})
        marker->visible = false;
    s.roundasked += 1;
    s.sessionasked += 1;
    for (Control* box : {&w.Text3, &w.Text4, &w.Text5, &w.Text6})
        box->text.clear();
    if (cell == category::generalKnowledge)
        cell = randomInt(game.random, 6);
    GroupRef group = groupOf(s, cell);
    const int n = chooseRecord(game, group);
    s.recordpos = recordPosition(group.countsBefore, n);
    const QuestionRecord record = readRecord(*file, s.recordpos);
    s.correctslot = record.rightAnswer;
    file.reset();

    shuffleAnswers(game, record);
    setTag(game, group, n);
    std::array<std::string, 3> shown = {s.answerslot[1], s.answerslot[2], s.answerslot[3]};
    if (game.menu.cheatmode.checked && s.correctslot != 0)
        shown[s.correctslot - 1] = "* " + shown[s.correctslot - 1];

    for (Control* box : {&w.Text3, &w.Text4, &w.Text5, &w.Text6})
        box->text.clear();
    for (Control* box : {&w.Text3, &w.Text4, &w.Text5, &w.Text6})
        game.display.repaint(*box);
    showQuestion(game, record.question, shown);
    for (Control* marker : {&w.Picture2, &w.Picture3, &w.Picture4})
        marker->visible = false;
    startClock(game);
    armButtons(game);
}

} // namespace quandrix
