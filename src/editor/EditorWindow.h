#pragma once

#include "EditorDialogs.h"
#include "EditorDocument.h"
#include "platform/Platform.h"

#include <QMainWindow>

#include <array>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QListView;
class QStringListModel;
class QTabWidget;
class QTableView;
class QTimer;

namespace quandrix::editor {

class FindProxy;
class QuestionPanel;

// The question editor's window: the six categories as tables, the question in hand below
// them, the find field above, and every warning of the lint beside them. It shows the
// document and forwards what the author does; every rule lives in the model.
class EditorWindow : public QMainWindow {
    Q_OBJECT
public:
    EditorWindow(EditorDialogs* dialogs, RandomSource& random, QWidget* parent = nullptr);
    ~EditorWindow() override;

    EditorDocument& document() { return document_; }
    // Opens files in place of the set shown, after offering to save it; false when nothing was opened.
    bool openPaths(const QStringList& paths);
    bool save();
    bool saveAs();
    // Offers to save unsaved changes: false when the author cancels.
    bool maybeSave(const QString& before);

    void setDialogs(EditorDialogs* dialogs) { dialogs_ = dialogs; }
    QLineEdit* findField() { return find_; }
    QTableView* table(int group) { return tables_[static_cast<std::size_t>(group)]; }
    QTabWidget* categories() { return tabs_; }
    QuestionPanel* panel() { return panel_; }
    QListView* allWarnings() { return allWarnings_; }
    void choose(editing::QuestionPlace place);
    std::optional<editing::QuestionPlace> chosen() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildMenus();
    QTableView* buildTable(int group);
    void showChosen();
    void showTitle();
    void refreshWarnings();
    void find(const QString& typed);
    void filterShown();
    void goToWarning(const QModelIndex& index);
    void nextWarning(int step);
    void moveChosen(int rows);
    void moveChosenTo(int group);
    bool writeTo(const QString& path);

    std::unique_ptr<EditorDialogs> ownDialogs_;
    EditorDialogs* dialogs_;
    RandomSource& random_;
    EditorDocument document_;
    QLineEdit* find_;
    QTabWidget* tabs_;
    std::array<QTableView*, editing::EditedSet::groupCount> tables_{};
    std::array<FindProxy*, editing::EditedSet::groupCount> proxies_{};
    std::array<bool, editing::EditedSet::groupCount> staleFinds_{}; // filtered for an older find
    QuestionPanel* panel_;
    QListView* allWarnings_;
    QStringListModel* warningTexts_;
    std::vector<std::optional<editing::QuestionPlace>> warningPlaces_; // by row of the list
    QLabel* status_;
    QTimer* warningsLater_;
};

} // namespace quandrix::editor
