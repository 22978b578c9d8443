#include "CategoryModel.h"

#include "EditorDocument.h"
#include "editing/FieldLimit.h"

#include <QBrush>
#include <QColor>
#include <QFont>

namespace quandrix::editor {

using editing::Field;

namespace {
QString qt(const std::string& text) { return QString::fromStdString(text); }

Field fieldOf(int column) { return editing::allFields[static_cast<std::size_t>(column)]; }
} // namespace

CategoryModel::CategoryModel(EditorDocument& document, int group) : document_(document), group_(group) {}

int CategoryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(document_.set().group(group_).size());
}

int CategoryModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QString CategoryModel::warningText(editing::QuestionId id) const {
    const auto warnings = document_.lint().warningsOn(id);
    if (warnings.empty())
        return {};
    QString text = qt(document_.lint().shown(warnings.front().message));
    if (warnings.size() > 1)
        text += tr(" (and %1 more)").arg(warnings.size() - 1);
    return text;
}

QVariant CategoryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const editing::EditedQuestion& q = document_.set().at({group_, index.row()});
    const int column = index.column();
    if (role == IdRole)
        return q.id;
    if (column <= Answer3Column) {
        const std::string& text = q.text(fieldOf(column));
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return qt(text);
        const bool wrong = !editing::fieldLimit(text, fieldOf(column)).problem.empty();
        if (role == Qt::BackgroundRole && wrong)
            return QBrush(QColor(255, 214, 214));
        if (role == Qt::ToolTipRole && wrong)
            return qt(std::string(editing::fieldName(fieldOf(column))) + " " +
                      editing::fieldLimit(text, fieldOf(column)).problem);
        if (role == Qt::FontRole && column - Answer1Column + 1 == q.right) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    }
    if (column == RightColumn && (role == Qt::DisplayRole || role == Qt::EditRole))
        return q.right >= 1 && q.right <= 3 ? QVariant(q.right) : QVariant(tr("none"));
    if (column == WarningsColumn && (role == Qt::DisplayRole || role == Qt::ToolTipRole))
        return warningText(q.id);
    if (column == WarningsColumn && role == Qt::ForegroundRole)
        return QBrush(QColor(150, 80, 0));
    return {};
}

QVariant CategoryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    static const char* const names[] = {"Question", "Answer 1", "Answer 2", "Answer 3", "Right", "Warnings"};
    return tr(names[section]);
}

Qt::ItemFlags CategoryModel::flags(const QModelIndex& index) const {
    const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    return index.column() <= RightColumn ? flags | Qt::ItemIsEditable : flags;
}

bool CategoryModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    const editing::QuestionPlace place{group_, index.row()};
    if (index.column() == RightColumn) {
        bool number = false;
        const int right = value.toInt(&number);
        if (!number || right < 1 || right > 3)
            return false;
        document_.setRight(place, right);
        return true;
    }
    if (index.column() > Answer3Column)
        return false;
    document_.setText(place, fieldOf(index.column()), value.toString().toStdString());
    return true;
}

void CategoryModel::warningsChanged() {
    if (rowCount() > 0)
        emit dataChanged(index(0, WarningsColumn), index(rowCount() - 1, WarningsColumn));
}

} // namespace quandrix::editor
