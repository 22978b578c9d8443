#include "../TestSupport.h"
#include "WhenOpen.h"
#include "qt/ColourConversion.h"
#include "qt/QtDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <functional>

namespace quandrix::test {
namespace {

template <typename Dialog> void whenOpen(std::function<void(Dialog&)> act) {
    test::whenOpen<Dialog>(act, [] { ADD_FAILURE() << "the expected dialog is not open"; });
}

TEST(QtDialogs, WritesFileFiltersAsQtDoes) {
    const std::pair<const char*, const char*> cases[] = {
        {"Question Sets|*.00?|All Files|*.*", "Question Sets (*.00?);;All Files (*)"},
        {"Documents|*.txt;*.doc", "Documents (*.txt *.doc)"},
        {"", ""},
    };
    for (auto [filter, expected] : cases)
        EXPECT_EQ(QtDialogs::qtFilter(filter).toStdString(), expected) << filter;
}

TEST(QtDialogs, OpenFileAcceptsTheNameOfAFileThatDoesNotExistYet) {
    TempDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(dir.path.string()));
    whenOpen<QFileDialog>([](QFileDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Select Question Set"));
        EXPECT_EQ(dialog.fileMode(), QFileDialog::AnyFile);
        EXPECT_EQ(dialog.directory().canonicalPath(), QDir::current().canonicalPath());
        EXPECT_EQ(dialog.selectedNameFilter(), QStringLiteral("Question Sets (*.00?)"));
        dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("NEW.001"));
        QMetaObject::invokeMethod(&dialog, "accept");
    });
    QtDialogs dialogs;
    const auto chosen = dialogs.openFile("Select Question Set", "Question Sets|*.00?|All Files|*.*");
    QDir::setCurrent(previous);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(QFileInfo(QString::fromStdString(*chosen)).fileName(), QStringLiteral("NEW.001"));
}

TEST(QtDialogs, OpenFileCancelledChoosesNothing) {
    whenOpen<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
    QtDialogs dialogs;
    EXPECT_FALSE(dialogs.openFile("Select Question Set", "All Files|*.*").has_value());
}

TEST(QtDialogs, TheFileDialogKeepsItsHistoryForTheRunAndStillOpensInTheGamesFolder) {
    TempDir visited;
    const QString visitedPath = QString::fromStdString(visited.path.string());
    QtDialogs dialogs;
    whenOpen<QFileDialog>([&](QFileDialog& dialog) {
        dialog.setDirectory(visitedPath);
        dialog.reject();
    });
    dialogs.openFile("Select Question Set", "All Files|*.*");
    whenOpen<QFileDialog>([&](QFileDialog& dialog) {
        EXPECT_TRUE(dialog.history().contains(visitedPath)) << dialog.history().join(u' ').toStdString();
        EXPECT_EQ(dialog.directory().canonicalPath(), QDir::current().canonicalPath());
        dialog.reject();
    });
    dialogs.openFile("Select Question Set", "All Files|*.*");
}

TEST(QtDialogs, MessageBoxesShowTheirIconAndButtons) {
    struct Case {
        MessageButtons buttons;
        MessageIcon icon;
        QMessageBox::Icon qtIcon;
        QMessageBox::StandardButtons qtButtons;
        QMessageBox::StandardButton press;
        MessageAnswer answer;
    };
    const Case cases[] = {
        {MessageButtons::Ok, MessageIcon::Stop, QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok,
         MessageAnswer::Ok},
        {MessageButtons::YesNo, MessageIcon::Question, QMessageBox::Question,
         QMessageBox::Yes | QMessageBox::No, QMessageBox::No, MessageAnswer::No},
        {MessageButtons::YesNo, MessageIcon::Question, QMessageBox::Question,
         QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, MessageAnswer::Yes},
    };
    for (const Case& c : cases) {
        whenOpen<QMessageBox>([c](QMessageBox& box) {
            EXPECT_EQ(box.icon(), c.qtIcon);
            EXPECT_EQ(box.standardButtons(), c.qtButtons);
            EXPECT_EQ(box.windowTitle(), QStringLiteral("End Round"));
            EXPECT_EQ(box.text(), QStringLiteral("Line one\nline two"));
            box.button(c.press)->click();
        });
        QtDialogs dialogs;
        EXPECT_EQ(dialogs.messageBox("Line one\r\nline two", "End Round", c.buttons, c.icon), c.answer);
    }
}

TEST(ColourConversion, ReadsTheGamesBlueGreenRedOrderAndTheSystemColours) {
    const std::pair<Colour, QColor> cases[] = {
        {0x0000FF, Qt::red},
        {0x00FFFF, Qt::yellow},
        {0xFF0000, Qt::blue},
        {0x563412, QColor(0x12, 0x34, 0x56)},
        {colours::windowBackground, Qt::white},
        {colours::windowText, Qt::black},
        {colours::buttonFace, QColor(0xC0, 0xC0, 0xC0)},
    };
    for (auto [colour, expected] : cases) {
        EXPECT_EQ(toQColor(colour), expected) << std::hex << colour;
        if (!colours::isSystem(colour)) {
            EXPECT_EQ(fromQColor(expected), colour) << std::hex << colour;
        }
    }
}

} // namespace
} // namespace quandrix::test
