#include "StartUp.h"

#include "QuestionSetFormat.h"
#include "state/GameContext.h"
#include "state/NumText.h"

#include <cmath>

namespace quandrix {

namespace {
const char* const crlf = "\r\n";

const char* const credits = "Quandrix '96 - Deluxe Edition\r\n"
                            "Programme Design and SourceCode\r\n"
                            "by the Quandrix developers";

const char* const loadInstruction = "Welcome to Quandrix!\r\n\r\n"
                                    "No question set is loaded yet.\r\n"
                                    "Choose Change Question Set on the Game menu to load one.";

int placeCursor(RandomSource& random, double count) {
    return 1 + static_cast<int>(std::floor(count * random.next()));
}

std::string statistics(const GameState& s) {
    const double total = s.entcount + s.geocount + s.hiscount + s.artcount + s.scicount + s.sportcount;
    std::string text;
    text += "Entertainment Questions:" + numtext(s.entcount) + crlf;
    text += "Geography Questions:" + numtext(s.geocount) + crlf;
    text += "History Questions:" + numtext(s.hiscount) + crlf;
    text += "Art & Literature Questions:" + numtext(s.artcount) + crlf;
    text += "Science & Nature Questions:" + numtext(s.scicount) + crlf;
    text += "Sport Questions:" + numtext(static_cast<int>(s.sportcount)) + crlf;
    text += crlf;
    text += "Total Questions in Database:" + numtext(total) + crlf;
    text += crlf;
    return text;
}
} // namespace

void loadquestionset(GameContext& game) {
    GameState& s = game.state;
    std::string error;
    auto file = BinaryFile::open(s.qsetpath, &error);
    if (!file) {
        game.dialogs.messageBox(error + "\r\nChoose another set with Change Question Set.", "Question Set",
                                MessageButtons::Ok, MessageIcon::Stop);
        s.qsetpath.clear();
        return;
    }
    const auto counts = readHeaderCounts(*file);
    s.entcount = counts[qsetformat::Entertainment];
    s.geocount = counts[qsetformat::Geography];
    s.hiscount = counts[qsetformat::History];
    s.artcount = counts[qsetformat::ArtLiterature];
    s.scicount = counts[qsetformat::Science];
    s.sportcount = roundToInt16(counts[qsetformat::Sport]);

    s.entnext = placeCursor(game.random, s.entcount);
    s.geonext = placeCursor(game.random, s.geocount);
    s.hisnext = placeCursor(game.random, s.hiscount);
    s.artnext = placeCursor(game.random, s.artcount);
    s.scinext = placeCursor(game.random, s.scicount);
    s.sportnext = static_cast<std::int16_t>(placeCursor(game.random, s.sportcount));
}

void startUp(GameContext& game) {
    GameState& s = game.state;
    game.random.seedFromClock();
    if (s.loadedonce == 0) {
        s.loadedonce = 1;
        s.qsetpath.clear();
    }
    s.credit = 0.8f;
    s.sessionright = 0;
    s.sessionwrong = 0;
    s.sessionasked = 0;
    s.sessionpasses = 0;
    s.sessionbonuses = 0;
    game.window.Gauge1.visible = false;
    s.valuecolour[1] = colours::yellow;
    s.valuecolour[2] = colours::blue;
    s.valuecolour[3] = colours::darkGreen;
    game.window.mhgauge1.visible = false;
    if (!s.qsetpath.empty())
        loadquestionset(game);
    game.window.Text9.text = credits;
    game.window.Text8.text = s.qsetpath.empty() ? loadInstruction : statistics(s);
}

void changeQuestionSet(GameContext& game) {
    if (auto chosen = game.dialogs.openFile("Select Question Set", "Question Sets|*.00?|All Files|*.*");
        chosen && !chosen->empty())
        game.state.qsetpath = *chosen;
    startUp(game);
}

} // namespace quandrix
