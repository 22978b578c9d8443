#pragma once

#include "editing/QuestionFinder.h"

#include <QSortFilterProxyModel>

namespace quandrix::editor {

class EditorDocument;

// One category's table as find-as-you-type leaves it: the questions whose text or answers
// hold what was typed.
class FindProxy : public QSortFilterProxyModel {
    Q_OBJECT
public:
    FindProxy(EditorDocument& document, QObject* parent);
    void find(const QString& typed);

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override;

private:
    EditorDocument& document_;
    editing::QuestionFinder finder_{""};
};

} // namespace quandrix::editor
