#include "WindowModel.h"

namespace quandrix {

namespace {
void hide(std::initializer_list<Control*> controls) {
    for (Control* c : controls)
        c->visible = false;
}
} // namespace

WindowModel::WindowModel() {
    using namespace colours;
    Command3D1.text = "PASS";
    Command3D1.picture = Picture::Bolt;
    Command3D2.text = "BONUS";
    Command3D2.picture = Picture::Bolt;
    Panel3D3.backColour = buttonFace;
    Panel3D4.backColour = buttonFace;
    Command3D6.text = "COLLECT \xC2\xA3"
                      "0.00";
    Picture5.picture = Picture::Bolt;
    Text1.text = "Quandrix";
    Text1.backColour = red;

    Text10.backColour = purple;
    Text6.backColour = purple;
    Text3.backColour = darkRed;
    Text4.backColour = darkBlue;
    Text5.backColour = yellow;
    Command1.text = "A";
    Command2.text = "B";
    Command3.text = "C";
    for (Control* marker : {&Picture2, &Picture3, &Picture4})
        marker->picture = Picture::Pound;
    for (Control* marker : {&Picture6, &Picture7, &Picture8}) {
        marker->picture = Picture::Splash;
        marker->backColour = markerRed;
    }
    Gauge1.backColour = yellow;
    mhgauge1.backColour = red;
    mhgauge1.picture = Picture::ClockFace;

    for (Control* c : {&Text7, &Text9, &Picture1, &Text11, &Text8, &Text20, &Text21, &Text22})
        c->backColour = red;
    Picture1.picture = Picture::Chip;
    Text20.text = "* Game Over *  ";
    Command4.text = "Continue Game";
    Command5.text = "End Current Round";

    for (std::size_t k = 0; k < iconarray.size(); ++k)
        iconarray[k].picture = static_cast<Picture>(static_cast<int>(Picture::IconHistory) + k);
    const std::pair<Control*, const char*> labels[] = {{&Text13, "Science & Nature"},
                                                       {&Text15, "Art & Literature"},
                                                       {&Text14, "Geography"},
                                                       {&Text16, "Entertainment"},
                                                       {&Text12, "Sport"},
                                                       {&Text17, "History"},
                                                       {&Text19, "Language"},
                                                       {&Text18, "Gen Knowledge"}};
    for (auto [label, text] : labels) {
        label->text = text;
        label->backColour = red;
    }

    // Text boxes are display-only, all but the title screen's Text11.
    for (Control* box :
         {&Text1,  &Text10, &Text6,  &Text3,  &Text4,  &Text5,  &Text7,  &Text9,  &Text8,  &Text20,
          &Text21, &Text22, &Text12, &Text13, &Text14, &Text15, &Text16, &Text17, &Text18, &Text19})
        box->enabled = false;

    hide({&Command3D1, &Command3D2, &Command3D6, &Panel3D3, &Panel3D4, &Picture5, &Picture2, &Picture3,
          &Picture4, &Picture6, &Picture7, &Picture8, &Text10, &Text20, &Text21, &Text22, &Command4,
          &Command5});
}

std::vector<std::pair<std::string, Control*>> WindowModel::listControls() {
    std::vector<std::pair<std::string, Control*>> out = {
        {"Command3D1", &Command3D1}, {"Command3D2", &Command3D2}, {"Panel3D3", &Panel3D3},
        {"Command3D6", &Command3D6}, {"Picture5", &Picture5},     {"Text1", &Text1},
        {"Text10", &Text10},         {"Text6", &Text6},           {"Text3", &Text3},
        {"Text4", &Text4},           {"Text5", &Text5},           {"Command1", &Command1},
        {"Command2", &Command2},     {"Command3", &Command3},     {"Picture2", &Picture2},
        {"Picture3", &Picture3},     {"Picture4", &Picture4},     {"Picture6", &Picture6},
        {"Picture7", &Picture7},     {"Picture8", &Picture8},     {"Gauge1", &Gauge1},
        {"Text7", &Text7},           {"Text9", &Text9},           {"Picture1", &Picture1},
        {"Text11", &Text11},         {"Text8", &Text8},           {"Text20", &Text20},
        {"Text21", &Text21},         {"Text22", &Text22},         {"Command4", &Command4},
        {"Command5", &Command5},     {"Command3D3", &Command3D3}, {"Command3D4", &Command3D4},
        {"Command3D5", &Command3D5}, {"Panel3D4", &Panel3D4},     {"mhgauge1", &mhgauge1},
        {"Text12", &Text12},         {"Text13", &Text13},         {"Text14", &Text14},
        {"Text15", &Text15},         {"Text16", &Text16},         {"Text17", &Text17},
        {"Text18", &Text18},         {"Text19", &Text19}};
    for (std::size_t k = 0; k < boxes.size(); ++k)
        out.emplace_back("boxes(" + std::to_string(k) + ")", &boxes[k]);
    for (std::size_t k = 0; k < iconarray.size(); ++k)
        out.emplace_back("iconarray(" + std::to_string(k) + ")", &iconarray[k]);
    return out;
}

Control* WindowModel::find(std::string_view name) {
    if (byName_.empty())
        for (auto& [n, c] : named_)
            byName_.emplace(n, c);
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

std::string WindowModel::nameOf(const Control& control) {
    for (auto& [n, c] : all())
        if (c == &control)
            return n;
    return {};
}

} // namespace quandrix
