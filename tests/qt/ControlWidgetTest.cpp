#include "WindowFixture.h"
#include "qt/FontBook.h"
#include "qt/NeedleGauge.h"
#include "qt/PictureBook.h"
#include "qt/QtDisplay.h"

#include <QAccessible>
#include <QFontDatabase>
#include <QFontInfo>
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace quandrix::test {
namespace {

class ControlWidgets : public ::testing::Test {
protected:
    QLabel& label(const std::string& name) { return dynamic_cast<QLabel&>(f.widget(name)); }
    WindowFixture f;
};

TEST_F(ControlWidgets, TextBoxesShowTheGamesLineBreaksAsLines) {
    f.loadSet();
    const QString shown = label("Text8").text();
    EXPECT_FALSE(shown.contains(QLatin1Char('\r')));
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Entertainment Questions: 5\nGeography Questions: 5\n")));
}

TEST_F(ControlWidgets, CentredAnswersAreNotPulledAsideByTheirFieldsPadding) {
    f.form.window.Text3.text = "Metamorphosis" + std::string(47, ' ');
    f.form.window.Text6.text = "First line   \r\nsecond line ";
    f.window.render();
    EXPECT_EQ(label("Text3").text(), QStringLiteral("Metamorphosis"));
    EXPECT_EQ(label("Text6").text(), QStringLiteral("First line\nsecond line"));
}

TEST_F(ControlWidgets, NamedFacesFallBackToTheirLookAlikes) {
    struct Case {
        const char* control;
        std::vector<QString> families;
        int pixels;
    };
    const std::vector<Case> cases = {
        {"Text8", {"Liberation Sans"}, 11},
        {"Text20", {"Liberation Sans"}, 32},
        {"Text1", {"Liberation Serif"}, 32},
        {"Text9", {"Liberation Serif"}, 23},
        {"Text6", {"Liberation Serif"}, 24},
        {"Text10", {"Liberation Serif"}, 18},
        {"Command1",
         {"Bebas Neue", "Nimbus Sans Narrow", "DejaVu Sans Condensed", "Liberation Sans Narrow"},
         39},
        {"Command2",
         {"Bebas Neue", "Nimbus Sans Narrow", "DejaVu Sans Condensed", "Liberation Sans Narrow"},
         40},
    };
    for (const Case& c : cases) {
        const QFont font = f.widget(c.control).font();
        const QString family = QFontInfo(font).family();
        EXPECT_NE(std::find(c.families.begin(), c.families.end(), family), c.families.end())
            << c.control << " is drawn in " << family.toStdString();
        EXPECT_EQ(font.pixelSize(), c.pixels) << c.control;
        EXPECT_TRUE(font.bold()) << c.control;
    }
}

TEST_F(ControlWidgets, TheReportsTwoColumnsLineUpAndFitTheirBoxes) {
    f.loadSet();
    f.beginGame();
    f.askFirstQuestion();
    f.answerWrongWithoutAutoBonus();
    QLabel& labels = label("Text21");
    QLabel& values = label("Text22");
    ASSERT_EQ(labels.text().count(QLatin1Char('\n')), 17);
    ASSERT_EQ(values.text().count(QLatin1Char('\n')), 17);
    EXPECT_EQ(labels.font(), values.font());
    EXPECT_EQ(labels.y() + labels.contentsMargins().top(), values.y() + values.contentsMargins().top());
    EXPECT_EQ(labels.heightForWidth(labels.width()), values.heightForWidth(values.width()));
    EXPECT_LE(labels.heightForWidth(labels.width()), labels.height());
}

TEST_F(ControlWidgets, TextsFitTheirBoxesOnEveryScreen) {
    const auto expectFits = [this](std::initializer_list<const char*> names) {
        for (const char* name : names) {
            QLabel& box = label(name);
            EXPECT_LE(box.heightForWidth(box.width()), box.height())
                << name << ": " << box.text().toStdString();
        }
    };
    expectFits(
        {"Text1", "Text9", "Text8", "Text12", "Text13", "Text14", "Text15", "Text16", "Text17", "Text18", "Text19"});
    f.loadSet();
    expectFits({"Text8"});
    f.beginGame();
    f.askFirstQuestion();
    expectFits({"Text6", "Text3", "Text4", "Text5", "Text10"});
}

TEST_F(ControlWidgets, ScreenReadersGetRoleTextAndState) {
    struct Case {
        const char* control;
        QAccessible::Role role;
        const char* name;
        bool disabled;
    };
    const Case cases[] = {
        {"Text1", QAccessible::StaticText, "Quandrix", true},
        {"Text13", QAccessible::StaticText, "Science & Nature", true},
        {"Command1", QAccessible::Button, "A", false},
        {"Command3D6", QAccessible::Button,
         "COLLECT \xC2\xA3"
         "0.00",
         false},
        {"iconarray(0)", QAccessible::Client, "History: space shuttle", false},
        {"Picture1", QAccessible::Client, "computer chip", false},
        {"mhgauge1", QAccessible::ProgressBar, "", false},
    };
    for (const Case& c : cases) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&f.widget(c.control));
        ASSERT_NE(face, nullptr) << c.control;
        EXPECT_EQ(face->role(), c.role) << c.control;
        if (*c.name) {
            EXPECT_EQ(face->text(QAccessible::Name).toStdString(), c.name) << c.control;
        }
        EXPECT_EQ(face->state().disabled, c.disabled) << c.control;
    }
}

TEST_F(ControlWidgets, PointerMovesWithoutAButtonDescribeTheSquares) {
    f.loadSet();
    f.beginGame();
    QTest::mouseMove(&f.widget("boxes(4)"));
    EXPECT_TRUE(label("Panel3D4").text().startsWith(QStringLiteral("Look Ahead: ")))
        << f.form.window.Panel3D4.text;
    QTest::mouseMove(&f.widget("Command3D4"));
    EXPECT_FALSE(label("Panel3D4").text().isEmpty());
    EXPECT_FALSE(label("Panel3D4").text().startsWith(QStringLiteral("Look Ahead: ")));
}

TEST_F(ControlWidgets, TheNeedleSweepsOnceRoundTheFace) {
    auto& needle = dynamic_cast<NeedleGauge&>(f.widget("mhgauge1"));
    for (auto [value, degrees] : {std::pair{0, 0.0}, {15, 90.0}, {30, 180.0}, {45, 270.0}}) {
        f.form.window.mhgauge1.setValue(static_cast<std::int16_t>(value));
        f.window.render();
        EXPECT_DOUBLE_EQ(needle.needleAngle(), degrees) << value;
    }
}

TEST_F(ControlWidgets, TheDialShowsEveryValueAsSoonAsItChanges) {
    f.loadSet();
    f.beginGame();
    QApplication::processEvents();
    auto& dial = dynamic_cast<NeedleGauge&>(f.widget("mhgauge1"));
    ASSERT_TRUE(dial.isVisible());
    const QRect onWindow(dial.mapTo(&f.window, QPoint(0, 0)), dial.size());
    // What the window last put on screen, not what the dial would draw if asked now.
    auto onScreen = [&] {
        return f.window.screen()
            ->grabWindow(f.window.winId(), onWindow.x(), onWindow.y(), onWindow.width(), onWindow.height())
            .toImage();
    };
    QImage before = onScreen();
    double angleBefore = -1;
    for (int value = 0; value <= 60; ++value) {
        f.form.window.mhgauge1.setValue(static_cast<std::int16_t>(value));
        f.window.render();
        QApplication::processEvents();
        const QImage shown = onScreen();
        if (value > 0) {
            EXPECT_TRUE(shown != before) << "the dial still shows " << value - 1 << " at " << value;
        }
        EXPECT_GT(dial.needleAngle(), angleBefore) << value;
        before = shown;
        angleBefore = dial.needleAngle();
    }
}

// Counts the paint events one widget receives.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

TEST_F(ControlWidgets, AMovedGaugeIsDrawnWithTheRestOfTheWindowNotOnItsOwn) {
    // A widget that painted itself while the window is brought up to date would put the
    // window on screen twice for one click.
    f.loadSet();
    f.beginGame();
    QApplication::processEvents();
    auto& bar = dynamic_cast<QProgressBar&>(f.widget("Gauge1"));
    PaintCounter counter;
    bar.installEventFilter(&counter);
    f.form.window.Gauge1.setValue(static_cast<std::int16_t>(f.form.window.Gauge1.value() + 7));
    f.window.render();
    EXPECT_EQ(counter.paints, 0);
    EXPECT_EQ(bar.value(), f.form.window.Gauge1.value());
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, 1);
}

TEST_F(ControlWidgets, TheTimerFollowsTheCountdownPrecisely) {
    auto* timer = f.window.findChild<QTimer*>(QStringLiteral("Timer1"));
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->isActive());
    f.loadSet();
    f.beginGame();
    f.action("moronlevel").trigger();
    f.askFirstQuestion();
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->timerType(), Qt::PreciseTimer);
    EXPECT_EQ(timer->interval(), f.form.window.Timer1.interval);
    f.action("abortgame").trigger();
    EXPECT_FALSE(timer->isActive());
}

TEST_F(ControlWidgets, TheTypewritersStepIsDrawnBeforeItsPauseAndOnlyThatControl) {
    f.loadSet();
    f.beginGame();
    QApplication::processEvents();
    QtDisplay display;
    f.window.attach(display);
    PaintCounter question, answer;
    label("Text6").installEventFilter(&question);
    label("Text3").installEventFilter(&answer);
    f.form.window.Text6.text = "Typed so f";
    f.form.window.Text3.text = "not yet shown";
    display.repaint(f.form.window.Text6);
    EXPECT_EQ(label("Text6").text(), QStringLiteral("Typed so f"));
    EXPECT_EQ(label("Text3").text(), QString());
    // Several controls brought up to date with no pause between go on screen together.
    EXPECT_EQ(question.paints, 0);
    display.sleep(0);
    EXPECT_EQ(question.paints, 1);
    EXPECT_EQ(answer.paints, 0);
    display.sleep(0);
    EXPECT_EQ(question.paints, 1);
}

// The window as the game runs it: the typewriter's display draws on it.
struct DrawnWindow {
    DrawnWindow() {
        window.attach(display);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            throw std::runtime_error("the window was never shown");
        dialogs.fileToChoose = dir.write("QSET.001", questionSetWithCounts(std::vector<int>(6, 5)));
        window.menuAction("changeset")->trigger();
        window.menuAction("newgame")->trigger();
    }
    void askQuestion() {
        QTest::mouseClick(window.control("Command3D3"), Qt::LeftButton);
        QApplication::processEvents();
    }

    TempDir dir;
    SteadyRandom random;
    FakeDialogs dialogs;
    QtDisplay display;
    Form1 form{random, dialogs, display};
    MainWindow window{form};
};

// Records the text a box shows each time it is painted.
struct PaintedTexts : QObject {
    std::vector<std::string> texts;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            texts.push_back(static_cast<QLabel*>(watched)->text().toStdString());
        return false;
    }
};

TEST(SnappedQuestion, TheClearedBoxesReachTheScreenBeforeTheNewQuestion) {
    DrawnWindow w;
    ASSERT_TRUE(w.form.menu.snapmode.checked);
    w.askQuestion();
    for (const char* box : {"Text6", "Text3", "Text4", "Text5"}) {
        SCOPED_TRACE(box);
        auto& label = dynamic_cast<QLabel&>(*w.window.control(box));
        ASSERT_FALSE(label.text().isEmpty());
        PaintedTexts painted;
        label.installEventFilter(&painted);
        w.askQuestion(); // a second press of the lane button replaces the question on show
        EXPECT_EQ(painted.texts, (std::vector<std::string>{"", label.text().toStdString()}));
        label.removeEventFilter(&painted);
    }
}

TEST(FontBook, NamesTheFaceThatIsInstalled) {
    FontBook::registerSubstitutes();
    if (QFontDatabase::hasFamily(QStringLiteral("Times New Roman")))
        GTEST_SKIP() << "this machine has the named face itself";
    struct Case {
        QString named, installed;
    };
    const Case cases[] = {
        {"Times New Roman", "Liberation Serif"}, // missing: its first installed look-alike
        {"Liberation Sans", "Liberation Sans"},  // installed: itself
        {"No Such Face", "No Such Face"},        // missing and no look-alikes: left to Qt
    };
    // Qt keeps look-alikes in lower case and matches families whatever their case.
    for (const Case& c : cases)
        EXPECT_EQ(FontBook::installedFamily(c.named).toLower(), c.installed.toLower()) << c.named.toStdString();
}

TEST(PictureBook, DrawsEveryPictureWithItsDescription) {
    for (int p = static_cast<int>(Picture::LightBulb); p <= static_cast<int>(Picture::IconWords); ++p) {
        const auto picture = static_cast<Picture>(p);
        const QImage image = PictureBook::fitted(picture, QSize(32, 32), 2.0).toImage();
        ASSERT_FALSE(image.isNull()) << p;
        EXPECT_EQ(image.deviceIndependentSize().toSize().boundedTo(QSize(32, 32)),
                  image.deviceIndependentSize().toSize());
        int opaque = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                opaque += image.pixelColor(x, y).alpha() > 0;
        EXPECT_GT(opaque, image.width() * image.height() / 10) << p;
        EXPECT_FALSE(PictureBook::description(picture).isEmpty()) << p;
    }
}

TEST(PictureBook, TakesAPictureBakedForItsBoxAndDrawsEveryOtherAsEver) {
    // One red pixel, baked for a box no control has, so that no other test meets it.
    const unsigned char red[] = {0x00, 0x00, 0xFF, 0xFF}; // B, G, R, A in memory order
    PictureBook::useBaked({{Picture::Bolt, 7, 9, 1, 1, red}});
    const QImage baked = PictureBook::fitted(Picture::Bolt, QSize(7, 9), 1.0).toImage();
    const QImage sharper = PictureBook::fitted(Picture::Bolt, QSize(7, 9), 2.0).toImage();
    const QImage larger = PictureBook::fitted(Picture::Bolt, QSize(8, 9), 1.0).toImage();
    PictureBook::useBaked({});
    EXPECT_EQ(baked.size(), QSize(1, 1));
    EXPECT_EQ(baked.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(sharper, PictureBook::drawn(Picture::Bolt, QSize(7, 9), 2.0));
    EXPECT_EQ(larger, PictureBook::drawn(Picture::Bolt, QSize(8, 9), 1.0));
}

} // namespace
} // namespace quandrix::test
