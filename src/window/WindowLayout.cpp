#include "WindowLayout.h"

namespace quandrix {

namespace {
using K = ControlKind;
using A = TextAlign;

const FontSpec windowFontSpec{"MS Sans Serif", 8.25, true, false};
const FontSpec titleFont{"Times New Roman", 24, true, true};
const FontSpec questionFont{"MS Serif", 18, true, false};
const Colour orange = 0x0080FF;
const Colour lightBlue = 0xFF8080;
const Colour tagYellow = 0x00C0C0;

ControlLayout place(std::string name, ControlKind kind, int left, int top, int width, int height) {
    ControlLayout c;
    c.name = std::move(name);
    c.kind = kind;
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    c.font = windowFontSpec;
    if (kind == K::Command3D || kind == K::Panel3D || kind == K::BarGauge || kind == K::NeedleGauge)
        c.fore = colours::black;
    return c;
}

ControlLayout textBox(std::string name, int left, int top, int width, int height, A align, bool multiLine,
                      bool border, Colour fore = colours::windowText, const FontSpec& font = windowFontSpec) {
    ControlLayout c = place(std::move(name), K::TextBox, left, top, width, height);
    c.align = align;
    c.multiLine = multiLine;
    c.border = border;
    c.fore = fore;
    c.font = font;
    return c;
}

ControlLayout pictureBox(std::string name, int left, int top, int width, int height, bool border) {
    ControlLayout c = place(std::move(name), K::PictureBox, left, top, width, height);
    c.border = border;
    return c;
}

ControlLayout answerButton(std::string name, int top, double points) {
    ControlLayout c = place(std::move(name), K::CommandButton, 120, top, 975, 975);
    c.font = {"Playbill", points, true, false};
    return c;
}

ControlLayout legendLabel(std::string name, int left, int top, int width, A align) {
    return textBox(std::move(name), left, top, width, 375, align, true, false);
}

std::string indexed(const char* array, int k) { return std::string(array) + "(" + std::to_string(k) + ")"; }

// The board window: box k stands in screen column k / 3 and row k % 3, neighbours
// overlapping by one pixel with the higher index in front.
void addBoardWindow(std::vector<ControlLayout>& out) {
    for (int k = 20; k >= 0; --k)
        out.push_back(
            pictureBox(indexed("boxes", k), 2760 + 480 * (k / 3), 5400 + 360 * (k % 3), 495, 375, true));
}

void addLegend(std::vector<ControlLayout>& out) {
    const auto icon = [](int k, int left, int top) {
        return pictureBox(indexed("iconarray", k), left, top, 375, 375, true);
    };
    out.push_back(legendLabel("Text19", 600, 6480, 1455, A::Left));
    out.push_back(legendLabel("Text18", 7920, 6480, 1335, A::Right));
    out.push_back(icon(7, 120, 6480));
    out.push_back(icon(6, 9360, 6480));
    out.push_back(legendLabel("Text17", 8160, 6120, 1095, A::Right));
    out.push_back(legendLabel("Text16", 8040, 5760, 1215, A::Right));
    out.push_back(legendLabel("Text15", 7920, 5400, 1335, A::Right));
    out.push_back(legendLabel("Text14", 600, 5760, 1455, A::Left));
    out.push_back(legendLabel("Text13", 600, 5400, 1565, A::Left));
    out.push_back(legendLabel("Text12", 600, 6120, 1455, A::Left));
    out.push_back(icon(2, 9360, 5400));
    out.push_back(icon(3, 120, 6120));
    out.push_back(icon(0, 9360, 6120));
    out.push_back(icon(4, 9360, 5760));
    out.push_back(icon(1, 120, 5760));
    out.push_back(icon(5, 120, 5400));
}

std::vector<ControlLayout> buildLayout() {
    std::vector<ControlLayout> out;
    for (auto [name, top] : {std::pair{"Picture8", 4200}, {"Picture7", 3120}, {"Picture6", 2040}})
        out.push_back(pictureBox(name, 120, top, 975, 975, true));
    out.push_back(place("mhgauge1", K::NeedleGauge, 6525, 5535, 1140, 1065));
    out.push_back(place("Command5", K::CommandButton, 600, 6120, 5175, 495));
    out.push_back(place("Command4", K::CommandButton, 600, 5520, 5175, 495));
    out.push_back(textBox("Text22", 5040, 1680, 4695, 5295, A::Left, true, false, orange));
    out.push_back(textBox("Text21", 120, 1680, 4935, 5295, A::Right, true, false, colours::yellow));
    out.push_back(textBox("Text20", 120, 960, 9615, 735, A::Centre, true, false, colours::yellow,
                          {"MS Sans Serif", 24, true, true}));
    out.push_back(place("Panel3D4", K::Panel3D, 2160, 6600, 4095, 375));
    out.push_back(place("Gauge1", K::BarGauge, 9480, 960, 255, 4215));
    out.push_back(pictureBox("Picture5", 7080, 120, 375, 375, false));
    out.push_back(place("Panel3D3", K::Panel3D, 2280, 120, 855, 735));
    addLegend(out);
    out.push_back(textBox("Text8", 120, 3720, 9615, 3255, A::Centre, true, false));
    ControlLayout text11 = textBox("Text11", 5400, 3240, 3855, 1095, A::Left, false, false);
    text11.editable = true;
    out.push_back(text11);
    addBoardWindow(out);
    for (auto [name, top] : {std::pair{"Picture4", 4200}, {"Picture3", 3120}, {"Picture2", 2040}})
        out.push_back(pictureBox(name, 120, top, 975, 975, true));
    out.push_back(pictureBox("Picture1", 3480, 2280, 2895, 1215, false));
    out.push_back(textBox("Text10", 120, 960, 1095, 975, A::Centre, true, true, tagYellow,
                          {"Times New Roman", 13.5, true, false}));
    out.push_back(textBox("Text9", 120, 960, 9615, 1215, A::Centre, true, false, lightBlue,
                          {"Times New Roman", 17.25, true, false}));
    out.push_back(textBox("Text7", 120, 960, 9615, 6015, A::Left, false, false));
    for (auto [name, top] : {std::pair{"Text6", 960}, {"Text5", 4200}, {"Text4", 3120}, {"Text3", 2040}})
        out.push_back(
            textBox(name, 1200, top, 8175, 975, A::Centre, true, false, colours::black, questionFont));
    out.push_back(answerButton("Command3", 4200, 29.25));
    out.push_back(answerButton("Command2", 3120, 30));
    out.push_back(answerButton("Command1", 2040, 29.25));
    out.push_back(textBox("Text1", 120, 120, 9615, 750, A::Centre, true, false, colours::yellow, titleFont));
    out.push_back(place("Command3D6", K::Command3D, 6840, 120, 2895, 735));
    for (auto [name, top] : {std::pair{"Command3D5", 6120}, {"Command3D4", 5760}, {"Command3D3", 5400}})
        out.push_back(place(name, K::Command3D, 2280, top, 495, 375));
    out.push_back(place("Command3D2", K::Command3D, 1200, 120, 975, 735));
    out.push_back(place("Command3D1", K::Command3D, 120, 120, 975, 735));
    return out;
}
} // namespace

const FontSpec& WindowLayout::windowFont() { return windowFontSpec; }

const std::vector<ControlLayout>& WindowLayout::controls() {
    static const std::vector<ControlLayout> layout = buildLayout();
    return layout;
}

const ControlLayout* WindowLayout::find(std::string_view name) {
    for (const ControlLayout& c : controls())
        if (c.name == name)
            return &c;
    return nullptr;
}

} // namespace quandrix
