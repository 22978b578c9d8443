#include "WindowFixture.h"

#include <QAction>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include <gtest/gtest.h>

namespace quandrix::test {
namespace {

// The menu tree as a person sees it: one line an item, indented under its menu, with its
// check mark and whether it can be chosen.
void describe(const QList<QAction*>& actions, int depth, std::string& out) {
    for (QAction* action : actions) {
        out += std::string(2 * depth, ' ');
        if (action->isSeparator()) {
            out += "---\n";
            continue;
        }
        out += action->text().toStdString();
        if (action->isCheckable())
            out += action->isChecked() ? " [x]" : " [ ]";
        if (!action->isEnabled())
            out += " (disabled)";
        out += '\n';
        if (action->menu())
            describe(action->menu()->actions(), depth + 1, out);
    }
}

std::string menuTree(const WindowFixture& f) {
    std::string out;
    describe(f.window.menuBar()->actions(), 0, out);
    return out;
}

class Menus : public ::testing::Test {
protected:
    WindowFixture f;
};

TEST_F(Menus, StartWithEveryCaptionMarkAndEnabledState) {
    EXPECT_EQ(menuTree(f), "Game\n"
                           "  Begin New Game\n"
                           "  Abort Game (disabled)\n"
                           "  ---\n"
                           "  Change Question Set\n"
                           "  ---\n"
                           "  Rules\n"
                           "Configure\n"
                           "  AutoBonus Mode [x]\n"
                           "  Random Mode [x]\n"
                           "  Snap Questions [x]\n"
                           "  Cheat Mode\n"
                           "    Its Cool! [ ]\n"
                           "    Sneaky Git [ ]\n"
                           "  ---\n"
                           "  Board Layout\n"
                           "    Random Categories by Squares [x]\n"
                           "    Random Categories by Columns [ ]\n"
                           "    History Board [ ]\n"
                           "    Geography Board [ ]\n"
                           "    Art and Literature Board [ ]\n"
                           "    Sports Board [ ]\n"
                           "    Entertainment Board [ ]\n"
                           "    Science and Nature Board [ ]\n"
                           "    General Knowledge Board [ ]\n"
                           "  Game Level\n"
                           "    Moron [ ]\n"
                           "    Neophyte [ ]\n"
                           "    Sunday Driver [x]\n"
                           "    Intermediate [ ]\n"
                           "    Scholar [ ]\n"
                           "    Challanger [ ]\n"
                           "    Master [ ]\n"
                           "    God of Trivia [ ]\n"
                           "    Lying through my Teeth [ ]\n"
                           "  ---\n"
                           "  Background Colour\n");
}

TEST_F(Menus, HaveNoShortcutOrAccessKeys) {
    for (MenuItem* item : f.form.menu.all()) {
        QAction& action = f.action(item->name);
        EXPECT_TRUE(action.shortcut().isEmpty()) << item->name;
        EXPECT_TRUE(QKeySequence::mnemonic(action.text()).isEmpty()) << item->name;
    }
}

TEST_F(Menus, OptionItemsToggleTheirOwnMarkOnly) {
    for (const char* name : {"autobonus", "randmode", "snapmode", "cheatmode", "sneakymode"}) {
        const std::string before = menuTree(f);
        QAction& option = f.action(name);
        const bool was = option.isChecked();
        option.trigger();
        EXPECT_EQ(option.isChecked(), !was) << name;
        EXPECT_EQ(f.form.menu.find(name)->checked, !was) << name;
        option.trigger();
        EXPECT_EQ(menuTree(f), before) << name;
    }
}

TEST_F(Menus, RadioGroupsKeepExactlyOneItemChecked) {
    struct Case {
        const char* choice;
        const char* group;
    };
    for (const Case& c : {Case{"hisboard", "boardmenu"}, Case{"godlevel", "levelmenu"}}) {
        for (int time = 0; time < 2; ++time) { // choosing the checked item keeps it checked
            f.action(c.choice).trigger();
            std::vector<std::string> checked;
            for (QAction* member : f.action(c.group).menu()->actions())
                if (member->isChecked())
                    checked.push_back(member->objectName().toStdString());
            EXPECT_EQ(checked, std::vector<std::string>{c.choice})
                << c.choice << " chosen " << time + 1 << " times";
        }
    }
}

TEST_F(Menus, DuringAGameTheBoardLayoutCannotBeOpenedButTheGameLevelCan) {
    f.loadSet();
    f.beginGame();
    EXPECT_FALSE(f.action("boardmenu").isEnabled());
    EXPECT_TRUE(f.action("levelmenu").isEnabled());
    EXPECT_FALSE(f.action("newgame").isEnabled());
    EXPECT_FALSE(f.action("changeset").isEnabled());
    EXPECT_TRUE(f.action("abortgame").isEnabled());
    f.action("abortgame").trigger();
    EXPECT_TRUE(f.action("boardmenu").isEnabled());
    EXPECT_FALSE(f.action("abortgame").isEnabled());
}

// What a person sees of a control's back colour: one pixel inside its lower left corner,
// clear of border, text and picture.
QColor backSeen(const WindowFixture& f, const std::string& name) {
    const QImage image = f.widget(name).grab().toImage();
    return image.pixelColor(3, image.height() - 4);
}

class BackgroundColour : public Menus {
protected:
    const std::vector<std::string> targets = {"Text1",  "Text20", "Text21", "Text22", "Text8",   "Text7",
                                              "Text12", "Text13", "Text14", "Text15", "Text16",  "Text17",
                                              "Text18", "Text19", "Text11", "Text9",  "Picture1"};
    void expectTargets(const QColor& colour) {
        EXPECT_EQ(f.window.client()->grab().toImage().pixelColor(2, 2), colour) << "the window";
        for (const std::string& name : targets)
            EXPECT_EQ(backSeen(f, name), colour) << name;
    }
};

TEST_F(BackgroundColour, PaintsTheChosenColourOnTheColourTargetsOnly) {
    const std::vector<std::pair<std::string, QColor>> keepers = {{"Text6", QColor(0x80, 0x00, 0x80)},
                                                                 {"Text3", QColor(0x80, 0x00, 0x00)},
                                                                 {"Text10", QColor(0x80, 0x00, 0x80)},
                                                                 {"Command1", Qt::white},
                                                                 {"iconarray(0)", Qt::white},
                                                                 {"Gauge1", Qt::yellow},
                                                                 {"boxes(0)", Qt::white}};
    f.dialogs.colourToChoose = 0x00FF00; // green
    f.action("backcolor").trigger();
    expectTargets(QColor(0x00, 0xFF, 0x00));
    for (const auto& [name, colour] : keepers)
        EXPECT_EQ(backSeen(f, name), colour) << name;
}

TEST_F(BackgroundColour, CancelPaintsTheColourTheDialogHeldBefore) {
    f.dialogs.colourToChoose.reset();
    f.action("backcolor").trigger();
    expectTargets(Qt::black);

    f.dialogs.colourToChoose = 0xFF0000; // blue
    f.action("backcolor").trigger();
    f.dialogs.colourToChoose.reset();
    f.action("backcolor").trigger();
    expectTargets(Qt::blue);
}

} // namespace
} // namespace quandrix::test
