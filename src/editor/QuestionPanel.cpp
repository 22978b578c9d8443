#include "QuestionPanel.h"

#include "EditorDocument.h"
#include "editing/FieldLimit.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace quandrix::editor {

using editing::Field;

namespace {
QString qt(const std::string& text) { return QString::fromStdString(text); }

QString limitText(const editing::FieldLimit& limit) {
    const auto characters = [](int n) { return QString::number(n) + (n == 1 ? " character" : " characters"); };
    QString text = limit.left >= 0 ? QObject::tr("%1 left").arg(characters(limit.left))
                                   : QObject::tr("%1 too many: the set cannot be saved so, and is never saved cut")
                                         .arg(characters(-limit.left));
    if (limit.marks.empty() && limit.left >= 0 && !limit.problem.empty())
        text += QObject::tr(": it %1, and the set cannot be saved so").arg(QString::fromStdString(limit.problem));
    for (const editing::CodePageMark& mark : limit.marks)
        text += QObject::tr("; \u201C%1\u201D (character %2) is not in the set's code page: use %3 instead")
                    .arg(qt(mark.shown))
                    .arg(mark.character)
                    .arg(qt(mark.instead));
    return text;
}
} // namespace

QuestionPanel::QuestionPanel(EditorDocument& document, QWidget* parent) : QWidget(parent), document_(document) {
    auto* grid = new QGridLayout(this);
    heading_ = new QLabel(this);
    heading_->setAccessibleName(tr("Question in hand"));
    heading_->setWordWrap(true);
    grid->addWidget(heading_, 0, 0, 1, 3);
    auto* group = new QButtonGroup(this);
    static const char* const labels[] = {"&Question:", "Answer &1:", "Answer &2:", "Answer &3:"};
    for (std::size_t f = 0; f < 4; ++f) {
        const Field field = editing::allFields[f];
        const int row = 1 + static_cast<int>(f) * 2;
        auto* label = new QLabel(tr(labels[f]), this);
        edits_[f] = new QLineEdit(this);
        label->setBuddy(edits_[f]);
        edits_[f]->setAccessibleName(f == 0 ? tr("Question") : tr("Answer %1").arg(f));
        limits_[f] = new QLabel(this);
        limits_[f]->setWordWrap(true);
        limits_[f]->setAccessibleName(tr("Limit of %1").arg(edits_[f]->accessibleName()));
        grid->addWidget(label, row, 0);
        grid->addWidget(edits_[f], row, 1);
        grid->addWidget(limits_[f], row + 1, 1);
        connect(edits_[f], &QLineEdit::textEdited, this, [this, field](const QString& text) { typed(field, text); });
        if (f > 0) {
            auto* right = rights_[f - 1] = new QRadioButton(tr("Right"), this);
            right->setAccessibleName(tr("Answer %1 is right").arg(f));
            group->addButton(right, static_cast<int>(f));
            grid->addWidget(right, row, 2);
        }
    }
    connect(group, &QButtonGroup::idClicked, this, [this](int answer) {
        if (place_)
            document_.setRight(*place_, answer);
    });
    auto* warningsLabel = new QLabel(tr("&Warnings on this question:"), this);
    warnings_ = new QListWidget(this);
    warnings_->setAccessibleName(tr("Warnings on this question"));
    warnings_->setMaximumHeight(80);
    warningsLabel->setBuddy(warnings_);
    grid->addWidget(warningsLabel, 9, 0, 1, 3);
    grid->addWidget(warnings_, 10, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    showQuestion(std::nullopt);
}

void QuestionPanel::showQuestion(std::optional<editing::QuestionPlace> place) {
    place_ = place;
    setEnabled(place.has_value());
    refresh();
}

void QuestionPanel::refresh() {
    if (place_ && place_->row >= static_cast<int>(document_.set().group(place_->group).size()))
        place_.reset();
    if (!place_) {
        heading_->setText(tr("No question chosen. Edit \u2192 Add Question (Ctrl+Enter) writes a new one in the "
                             "category shown; File \u2192 Open (Ctrl+O) opens a set or its sources."));
        for (std::size_t f = 0; f < 4; ++f) {
            edits_[f]->clear();
            limits_[f]->clear();
        }
        warnings_->clear();
        return;
    }
    const editing::EditedQuestion& q = document_.set().at(*place_);
    heading_->setText(qt(editing::EditedSet::label(*place_)));
    for (std::size_t f = 0; f < 4; ++f) {
        const std::string& text = q.text(editing::allFields[f]);
        if (edits_[f]->text().toStdString() != text)
            edits_[f]->setText(qt(text)); // never while it is being typed into, which keeps the cursor
        showLimit(editing::allFields[f], text);
    }
    for (int a = 0; a < 3; ++a)
        rights_[static_cast<std::size_t>(a)]->setChecked(q.right == a + 1);
    warnings_->clear();
    for (const auto& warning : document_.lint().warningsOn(q.id))
        warnings_->addItem(qt(document_.lint().shown(warning.message)));
    warnings_->setAccessibleDescription(QString::number(warnings_->count()) +
                                        (warnings_->count() == 1 ? " warning" : " warnings"));
    if (warnings_->count() == 0)
        warnings_->addItem(tr("None"));
}

void QuestionPanel::typed(Field field, const QString& text) {
    if (place_)
        document_.setText(*place_, field, text.toStdString());
}

void QuestionPanel::showLimit(Field field, const std::string& text) {
    const editing::FieldLimit limit = editing::fieldLimit(text, field);
    QLabel* label = limits_[static_cast<std::size_t>(field)];
    label->setText(limitText(limit));
    label->setStyleSheet(limit.problem.empty() ? QString() : QStringLiteral("color: #b00000"));
    edits_[static_cast<std::size_t>(field)]->setAccessibleDescription(label->text());
}

} // namespace quandrix::editor
