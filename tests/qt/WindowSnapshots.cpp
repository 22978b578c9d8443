#include "WindowFixture.h"
#include "qt/ClassicLook.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QPixmap>
#include <QTest>

#include <cstdlib>
#include <iostream>

using quandrix::test::WindowFixture;

namespace {
void save(WindowFixture& f, const QString& dir, const char* name) {
    const QString path = QDir(dir).filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
    f.window.grab().save(path);
    std::cout << path.toStdString() << '\n';
}
void saveMenu(WindowFixture& f, const QString& dir, const char* item) {
    QMenu* menu = f.action(item).menu();
    menu->popup(f.window.mapToGlobal(QPoint(0, 0)));
    const QString path = QDir(dir).filePath(QString::fromLatin1(item) + QStringLiteral(".png"));
    menu->grab().save(path);
    menu->hide();
    std::cout << path.toStdString() << '\n';
}
void saveBoardStrip(WindowFixture& f, const QString& dir) {
    // the lane buttons and the board window: eight columns of three squares
    const QRect strip = QRect(f.widget("Command3D3").geometry().topLeft(), f.widget("boxes(20)").geometry().bottomRight());
    const QString path = QDir(dir).filePath(QStringLiteral("board-strip.png"));
    f.window.client()->grab(strip.adjusted(-4, -4, 4, 4)).scaled(strip.size() * 2).save(path);
    std::cout << path.toStdString() << '\n';
}

void press(WindowFixture& f, const std::string& name) { QTest::mouseClick(&f.widget(name), Qt::LeftButton); }

std::string answerButton(int slot) { return "Command" + std::to_string(slot); }
std::string wrongButton(WindowFixture& f) { return answerButton(f.form.state.correctslot == 1 ? 2 : 1); }
} // namespace

// Draws the window offscreen on each of its screens, for looking at: window_snapshots OUTDIR [SET]
int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: window_snapshots OUTDIR [QUESTION-SET]\n";
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    quandrix::ClassicLook::apply(app);
    const QString dir = QString::fromLocal8Bit(argv[1]);

    WindowFixture f;
    save(f, dir, "title");
    saveMenu(f, dir, "gamemenu");
    saveMenu(f, dir, "configuremenu");
    saveMenu(f, dir, "levelmenu");
    if (argc > 2) {
        f.dialogs.fileToChoose = argv[2];
        f.action("changeset").trigger();
    } else {
        f.loadSet();
    }
    save(f, dir, "title-loaded");
    f.beginGame();
    save(f, dir, "play");
    saveBoardStrip(f, dir);
    f.askFirstQuestion();
    save(f, dir, "question");
    press(f, answerButton(f.form.state.correctslot));
    save(f, dir, "right-answer");
    f.askFirstQuestion();
    press(f, wrongButton(f));
    save(f, dir, "autobonus-save");
    // right answers up to the first award, then collect the pot
    while (f.form.state.pot == 0) {
        f.askFirstQuestion();
        press(f, answerButton(f.form.state.correctslot));
    }
    f.askFirstQuestion();
    save(f, dir, "pot-to-collect");
    press(f, "Command3D6");
    save(f, dir, "collected");
    press(f, "Command4");
    f.askFirstQuestion();
    f.answerWrongWithoutAutoBonus();
    save(f, dir, "gameover");
    return 0;
}
