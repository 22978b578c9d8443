#include "EditorSupport.h"

namespace quandrix::editor::test {

QStringList bundledSources() {
    QStringList sources;
    for (const char* name : {"entertainment", "geography", "history", "art_literature", "science_nature", "sport"})
        sources << QString(QUANDRIX_QUESTIONS_DIR) + "/" + name + ".tsv";
    return sources;
}

std::string setText(const editing::EditedSet& set) {
    std::string text;
    for (int g = 0; g < editing::EditedSet::groupCount; ++g)
        for (const editing::EditedQuestion& q : set.group(g))
            text += std::to_string(g) + "|" + q.question + "|" + q.answers[0] + "|" + q.answers[1] + "|" +
                    q.answers[2] + "|" + std::to_string(q.right) + "\n";
    return text;
}

FakeEditorDialogs::Unsaved FakeEditorDialogs::askToSave(const QString& text) {
    asked.push_back(text);
    return unsaved;
}

bool FakeEditorDialogs::confirm(const QString& text) {
    asked.push_back(text);
    return confirms;
}

void FakeEditorDialogs::tell(const QString& text) { told.push_back(text); }

} // namespace quandrix::editor::test
