#include "EditorDialogs.h"

#include <QFileDialog>
#include <QMessageBox>

namespace quandrix::editor {

namespace {
const QString title = QObject::tr("Quandrix Question Editor");
const QString openFilter = QObject::tr("Question sets and sources (*.00? *.tsv *.csv *.txt *.json);;"
                                       "Question Sets (*.00?);;Sources (*.tsv *.csv *.txt);;"
                                       "Open Trivia Database exports (*.json);;All Files (*)");
const QString saveFilter = QObject::tr("Question Sets (*.00?);;Sources (*.tsv)");
} // namespace

EditorDialogs::Unsaved QtEditorDialogs::askToSave(const QString& text) {
    switch (QMessageBox::question(parent_, title, text, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                                  QMessageBox::Save)) {
    case QMessageBox::Save: return Unsaved::Save;
    case QMessageBox::Discard: return Unsaved::Discard;
    default: return Unsaved::Cancel;
    }
}

bool QtEditorDialogs::confirm(const QString& text) {
    return QMessageBox::warning(parent_, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

void QtEditorDialogs::tell(const QString& text) { QMessageBox::warning(parent_, title, text); }

QStringList QtEditorDialogs::filesToOpen() {
    return QFileDialog::getOpenFileNames(parent_, QObject::tr("Open Question Set or Sources"), {}, openFilter);
}

QString QtEditorDialogs::fileToSave(const QString& suggested) {
    return QFileDialog::getSaveFileName(parent_, QObject::tr("Save Question Set As"), suggested, saveFilter);
}

} // namespace quandrix::editor
