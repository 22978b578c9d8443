#pragma once

#include "editing/EditedSet.h"
#include "editor/EditorDialogs.h"

#include <string>
#include <vector>

namespace quandrix::editor::test {

// The bundled set's six sources.
QStringList bundledSources();

// Every question of the set, one line each, to compare whole sets.
std::string setText(const editing::EditedSet& set);

// Answers the editor's questions as the test says, and keeps what it was told.
class FakeEditorDialogs : public EditorDialogs {
public:
    Unsaved askToSave(const QString& text) override;
    bool confirm(const QString& text) override;
    void tell(const QString& text) override;
    QStringList filesToOpen() override { return open; }
    QString fileToSave(const QString&) override { return saveAs; }

    Unsaved unsaved = Unsaved::Cancel;
    bool confirms = false;
    QStringList open;
    QString saveAs;
    std::vector<QString> asked, told;
};

} // namespace quandrix::editor::test
