// Loaded into an installed copy of the game with LD_PRELOAD (scripts/check-package.sh): once
// the game's event loop runs, it checks that the window shows the title screen and that the
// game runs in its own folder, reports on standard output and ends the game with the result.
// QUANDRIX_PROBE_PNG names a file to keep a picture of the window in.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>

namespace {

QMainWindow* shownMainWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<QMainWindow*>(widget); window && window->isVisible())
            return window;
    return nullptr;
}

QString shownText(QWidget& window, const char* name) {
    const auto* label = window.findChild<QLabel*>(QLatin1String(name));
    return label && label->isVisible() ? label->text() : QString();
}

int failures = 0;

void expect(bool ok, const QString& what) {
    std::printf("%s: %s\n", ok ? "ok" : "FAILED", qPrintable(what));
    failures += ok ? 0 : 1;
}

void inspectTitleScreen() {
    QMainWindow* window = shownMainWindow();
    expect(window != nullptr, QStringLiteral("a main window is shown"));
    if (window) {
        expect(window->windowTitle() == QStringLiteral("Quandrix '96 - Deluxe Edition"),
               QStringLiteral("its title is \"%1\"").arg(window->windowTitle()));
        expect(shownText(*window, "Text9").contains(QStringLiteral("Programme Design and SourceCode")),
               QStringLiteral("the title screen shows the credits"));
        expect(shownText(*window, "Text8").contains(QStringLiteral("Change Question Set")),
               QStringLiteral("the title screen asks for a question set"));
        expect(!window->windowIcon().isNull(), QStringLiteral("the window has its icon"));
        if (const QByteArray png = qgetenv("QUANDRIX_PROBE_PNG"); !png.isEmpty())
            window->grab().save(QString::fromLocal8Bit(png));
    }
    expect(QGuiApplication::desktopFileName() == QStringLiteral(QUANDRIX_APP_ID),
           QStringLiteral("the desktop file name is \"%1\"").arg(QGuiApplication::desktopFileName()));
    expect(QDir::currentPath() == QCoreApplication::applicationDirPath(),
           QStringLiteral("the game runs in its own folder, %1").arg(QDir::currentPath()));
    expect(QFile::exists(QStringLiteral("QSET.001")) && QFile::exists(QStringLiteral("RULES.DOC")),
           QStringLiteral("QSET.001 and RULES.DOC lie beside it"));
    std::fflush(stdout);
    QCoreApplication::exit(failures == 0 ? 0 : 1);
}

// Runs as the game creates its application object; the window is shown before the event loop
// starts, so the first pass of the loop finds it.
void probe() { QTimer::singleShot(0, inspectTitleScreen); }

} // namespace

Q_COREAPP_STARTUP_FUNCTION(probe)
