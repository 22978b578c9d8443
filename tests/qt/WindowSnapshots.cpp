#include "WindowFixture.h"
#include "shell/qt/ClassicLook.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QPixmap>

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
    f.askFirstQuestion();
    save(f, dir, "question");
    f.answerWrongWithoutAutoBonus();
    save(f, dir, "gameover");
    return 0;
}
