#pragma once

#include "editing/EditedSet.h"

#include <QWidget>

#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QRadioButton;

namespace quandrix::editor {

class EditorDocument;

// The question in hand: its text and answers to type into, each with the characters it still
// holds and the characters the code page cannot hold; which answer is right; the lint's
// warnings on it.
class QuestionPanel : public QWidget {
    Q_OBJECT
public:
    explicit QuestionPanel(EditorDocument& document, QWidget* parent = nullptr);

    // Shows the question at `place`, or nothing.
    void showQuestion(std::optional<editing::QuestionPlace> place);
    std::optional<editing::QuestionPlace> place() const { return place_; }
    // Brings texts, limits and warnings up to date after a change of the set.
    void refresh();
    QLineEdit* field(editing::Field field) { return edits_[static_cast<std::size_t>(field)]; }
    QListWidget* warnings() { return warnings_; }

private:
    void typed(editing::Field field, const QString& text);
    void showLimit(editing::Field field, const std::string& text);

    EditorDocument& document_;
    std::optional<editing::QuestionPlace> place_;
    QLabel* heading_;
    std::array<QLineEdit*, 4> edits_{};
    std::array<QLabel*, 4> limits_{};
    std::array<QRadioButton*, 3> rights_{};
    QListWidget* warnings_;
};

} // namespace quandrix::editor
