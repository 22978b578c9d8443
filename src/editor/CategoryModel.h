#pragma once

#include "editing/EditedSet.h"

#include <QAbstractTableModel>

namespace quandrix::editor {

class EditorDocument;

// The questions of one category as a table: the question, its three answers, which is right,
// and the lint's warnings on it. Edits made in the table go to the document as undo commands.
class CategoryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { QuestionColumn, Answer1Column, Answer2Column, Answer3Column, RightColumn, WarningsColumn, ColumnCount };
    // The question's id, for the find filter and the window.
    static constexpr int IdRole = Qt::UserRole + 1;

    CategoryModel(EditorDocument& document, int group);

    int group() const { return group_; }
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // What the document calls around each change of the set.
    void beginInsert(int row) { beginInsertRows({}, row, row); }
    void endInsert() { endInsertRows(); }
    void beginRemove(int row) { beginRemoveRows({}, row, row); }
    void endRemove() { endRemoveRows(); }
    void beginReset() { beginResetModel(); }
    void endReset() { endResetModel(); }
    void rowChanged(int row) { emit dataChanged(index(row, 0), index(row, ColumnCount - 1)); }
    void warningsChanged();
    void warningChanged(int row) { emit dataChanged(index(row, WarningsColumn), index(row, WarningsColumn)); }

private:
    QString warningText(editing::QuestionId id) const;

    EditorDocument& document_;
    int group_;
};

} // namespace quandrix::editor
