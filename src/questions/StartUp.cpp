#include "StartUp.h"

#include "QuestionSetFormat.h"
#include "controller/Form1.h"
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

void loadquestionset(Form1& form) {
    GameState& s = form.state;
    std::string error;
    auto file = BinaryFile::open(s.qsetpath, &error);
    if (!file) {
        form.dialogs.messageBox(error + "\r\nChoose another set with Change Question Set.", "Question Set",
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

    s.entnext = placeCursor(form.random, s.entcount);
    s.geonext = placeCursor(form.random, s.geocount);
    s.hisnext = placeCursor(form.random, s.hiscount);
    s.artnext = placeCursor(form.random, s.artcount);
    s.scinext = placeCursor(form.random, s.scicount);
    s.sportnext = static_cast<std::int16_t>(placeCursor(form.random, s.sportcount));
}

void startUp(Form1& form) {
    GameState& s = form.state;
    form.random.seedFromClock();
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
    form.window.Gauge1.visible = false;
    s.valuecolour[1] = colours::yellow;
    s.valuecolour[2] = colours::blue;
    s.valuecolour[3] = colours::darkGreen;
    form.window.mhgauge1.visible = false;
    if (!s.qsetpath.empty())
        loadquestionset(form);
    form.window.Text9.text = credits;
    form.window.Text8.text = s.qsetpath.empty() ? loadInstruction : statistics(s);
}

void changeQuestionSet(Form1& form) {
    if (auto chosen = form.dialogs.openFile("Select Question Set", "Question Sets|*.00?|All Files|*.*");
        chosen && !chosen->empty())
        form.state.qsetpath = *chosen;
    startUp(form);
}

} // namespace quandrix
