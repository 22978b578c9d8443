// quandrix-editor: the window in which quiz authors write, check and save question sets.
#include "editor/EditorWindow.h"
#include "platform/ClockSeededRandom.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("quandrix-editor");
    QApplication::setApplicationVersion(QUANDRIX_VERSION);
    QApplication::setDesktopFileName(QUANDRIX_EDITOR_ID);
    QCommandLineParser options;
    options.setApplicationDescription(QObject::tr("Writes, checks and saves question sets for Quandrix."));
    options.addHelpOption();
    options.addVersionOption();
    options.addPositionalArgument(QObject::tr("files"),
                                  QObject::tr("A question set, one or more tab-separated sources, or an Open Trivia "
                                              "Database export (.json) to open."),
                                  QObject::tr("[FILE...]"));
    options.process(app);

    quandrix::ClockSeededRandom random;
    random.seedFromClock();
    quandrix::editor::EditorWindow window(nullptr, random);
    window.show();
    if (!options.positionalArguments().isEmpty())
        window.openPaths(options.positionalArguments());
    return QApplication::exec();
}
