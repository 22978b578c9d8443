#include "WindowFixture.h"
#include "window/WindowLayout.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace quandrix::test {
namespace {

TEST(WindowLayout, PlacesEveryControlOfTheModelExactlyOnce) {
    WindowModel model;
    std::multiset<std::string> modelNames, layoutNames;
    for (auto& [name, control] : model.all())
        modelNames.insert(name);
    for (const ControlLayout& c : WindowLayout::controls())
        layoutNames.insert(c.name);
    EXPECT_EQ(layoutNames, modelNames);
}

TEST(WindowLayout, GivesGaugeKindsToTheTwoGaugesOnly) {
    // The gauge widgets read value and range, which only the model's gauges have.
    for (const ControlLayout& c : WindowLayout::controls()) {
        const bool gaugeKind = c.kind == ControlKind::BarGauge || c.kind == ControlKind::NeedleGauge;
        EXPECT_EQ(gaugeKind, c.name == "Gauge1" || c.name == "mhgauge1") << c.name;
    }
}

class WindowGeometry : public ::testing::Test {
protected:
    WindowFixture f;
};

TEST_F(WindowGeometry, EveryControlSitsAtItsTwipsInPixels) {
    const auto px = [](int twips) { return static_cast<int>(std::lround(twips / 15.0)); };
    for (const ControlLayout& c : WindowLayout::controls())
        EXPECT_EQ(f.widget(c.name).geometry(), QRect(px(c.left), px(c.top), px(c.width), px(c.height)))
            << c.name;
}

TEST_F(WindowGeometry, PlacesTheControlsTheScreensDependOn) {
    struct Case {
        const char* name;
        QRect pixels;
    };
    const Case cases[] = {
        {"Command3D1", {8, 8, 65, 49}},       {"Command3D6", {456, 8, 193, 49}},
        {"Text1", {8, 8, 641, 50}},           {"Command2", {8, 208, 65, 65}},
        {"Text7", {8, 64, 641, 401}},         {"Text11", {360, 216, 257, 73}},
        {"Text8", {8, 248, 641, 217}},        {"Gauge1", {632, 64, 17, 281}},
        {"mhgauge1", {435, 369, 76, 71}},     {"boxes(0)", {184, 360, 33, 25}},
        {"boxes(20)", {376, 408, 33, 25}},    {"Command3D5", {152, 408, 33, 25}},
        {"Text13", {40, 360, 104, 25}},       {"Text18", {528, 432, 89, 25}},
        {"iconarray(6)", {624, 432, 25, 25}}, {"Panel3D4", {144, 440, 273, 25}},
        {"Text21", {8, 112, 329, 353}},       {"Text22", {336, 112, 313, 353}},
        {"Command5", {40, 408, 345, 33}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(f.widget(c.name).geometry(), c.pixels) << c.name;
}

TEST_F(WindowGeometry, TheWindowHasAFixedClientAreaAndNoMaximiseButton) {
    EXPECT_EQ(f.window.client()->size(), QSize(654, 473));
    EXPECT_EQ(f.window.minimumSize(), f.window.maximumSize());
    EXPECT_EQ(f.window.pos(), QPoint(82, 84));
    EXPECT_EQ(f.window.windowTitle(), QStringLiteral("Quandrix '96 - Deluxe Edition"));
    EXPECT_FALSE(f.window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(f.window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(f.window.windowIcon().isNull());
}

} // namespace
} // namespace quandrix::test
