#include "QtDialogs.h"

#include "ColourConversion.h"
#include "TextBox.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QSettings>

namespace quandrix {

QtDialogs::QtDialogs() {
    // Qt's dialogs keep their history, sidebar and custom colours in a settings file in the
    // player's home, and read it back next time; the game keeps nothing between runs. No folder
    // can ever be made under /dev/null, so there they find nothing to read and can write nothing.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
}

MessageAnswer QtDialogs::messageBox(const std::string& text, const std::string& title, MessageButtons buttons,
                                    MessageIcon icon) {
    QMessageBox box(icon == MessageIcon::Stop ? QMessageBox::Critical : QMessageBox::Question,
                    QString::fromStdString(title), TextBox::displayText(text),
                    buttons == MessageButtons::Ok ? QMessageBox::Ok : QMessageBox::Yes | QMessageBox::No,
                    parent_);
    box.setTextFormat(Qt::PlainText);
    const int answer = box.exec();
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    return answer == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

std::optional<std::string> QtDialogs::openFile(const std::string& title, const std::string& filter) {
    QFileDialog dialog(parent_, QString::fromStdString(title), QDir::currentPath(), qtFilter(filter));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (!fileDialogState_.isEmpty()) {
        dialog.restoreState(fileDialogState_);
        dialog.setDirectory(QDir::currentPath());
    }
    const bool accepted = dialog.exec() == QDialog::Accepted;
    fileDialogState_ = dialog.saveState();
    if (!accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first().toStdString();
}

std::optional<Colour> QtDialogs::chooseColour() {
    const QColor chosen = QColorDialog::getColor(Qt::black, parent_);
    if (!chosen.isValid())
        return std::nullopt;
    return fromQColor(chosen);
}

QString QtDialogs::qtFilter(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& pattern : patterns)
            if (pattern == QLatin1String("*.*"))
                pattern = QStringLiteral("*");
        entries << QStringLiteral("%1 (%2)").arg(parts[i], patterns.join(QLatin1Char(' ')));
    }
    return entries.join(QStringLiteral(";;"));
}

} // namespace quandrix
