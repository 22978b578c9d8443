#include "FindProxy.h"

#include "CategoryModel.h"
#include "EditorDocument.h"

namespace quandrix::editor {

FindProxy::FindProxy(EditorDocument& document, QObject* parent) : QSortFilterProxyModel(parent), document_(document) {}

void FindProxy::find(const QString& typed) {
    finder_ = editing::QuestionFinder(typed.toStdString());
    invalidate(); // one layout change, where a new filter would remove rows in thousands of runs
}

bool FindProxy::filterAcceptsRow(int row, const QModelIndex&) const {
    const int group = static_cast<const CategoryModel*>(sourceModel())->group();
    return finder_.matches(document_.set().at({group, row}));
}

} // namespace quandrix::editor
