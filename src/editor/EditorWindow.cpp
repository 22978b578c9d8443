#include "EditorWindow.h"

#include "CategoryModel.h"
#include "FindProxy.h"
#include "QuestionPanel.h"
#include "authoring/Categories.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStringListModel>
#include <QMenuBar>
#include <QMimeData>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace quandrix::editor {

using editing::QuestionPlace;

namespace {
QString qt(const std::string& text) { return QString::fromStdString(text); }
QString category(int group) { return qt(std::string(qset::categoryNames[static_cast<std::size_t>(group)])); }
// The name as a tab or menu item shows it: "&" there marks the key letter.
QString menuText(int group) { return category(group).replace("&", "&&"); }
QString count(std::size_t n, const char* one, const char* many) {
    return QString::number(n) + " " + (n == 1 ? one : many);
}
// A set just opened is on screen before the lint reads it all.
constexpr int firstLintDelay = 100;
} // namespace

EditorWindow::EditorWindow(EditorDialogs* dialogs, RandomSource& random, QWidget* parent)
    : QMainWindow(parent), ownDialogs_(dialogs ? nullptr : std::make_unique<QtEditorDialogs>(this)),
      dialogs_(dialogs ? dialogs : ownDialogs_.get()), random_(random) {
    setAcceptDrops(true);
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    auto* findRow = new QHBoxLayout;
    auto* findLabel = new QLabel(tr("&Find:"), central);
    find_ = new QLineEdit(central);
    find_->setPlaceholderText(tr("Type to find questions and answers"));
    find_->setClearButtonEnabled(true);
    find_->setAccessibleName(tr("Find"));
    find_->setAccessibleDescription(tr("Shows only the questions whose text or answers hold what is typed"));
    findLabel->setBuddy(find_);
    findRow->addWidget(findLabel);
    findRow->addWidget(find_);
    layout->addLayout(findRow);
    connect(find_, &QLineEdit::textChanged, this, &EditorWindow::find);

    auto* splitter = new QSplitter(Qt::Vertical, central);
    tabs_ = new QTabWidget(splitter);
    tabs_->setAccessibleName(tr("Categories"));
    for (int g = 0; g < editing::EditedSet::groupCount; ++g)
        tabs_->addTab(buildTable(g), menuText(g));
    panel_ = new QuestionPanel(document_, splitter);
    splitter->addWidget(tabs_);
    splitter->addWidget(panel_);
    splitter->setStretchFactor(0, 3);
    layout->addWidget(splitter);
    setCentralWidget(central);
    connect(tabs_, &QTabWidget::currentChanged, this, [this] {
        filterShown();
        showChosen();
    });

    auto* dock = new QDockWidget(tr("All Warnings"), this);
    dock->setObjectName("warnings");
    allWarnings_ = new QListView(dock);
    warningTexts_ = new QStringListModel(allWarnings_);
    allWarnings_->setModel(warningTexts_);
    allWarnings_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    allWarnings_->setAccessibleName(tr("All warnings"));
    allWarnings_->setWordWrap(true);
    allWarnings_->setUniformItemSizes(false);
    dock->setWidget(allWarnings_);
    addDockWidget(Qt::RightDockWidgetArea, dock);
    connect(allWarnings_, &QListView::activated, this, &EditorWindow::goToWarning);
    connect(allWarnings_, &QListView::clicked, this, &EditorWindow::goToWarning);

    status_ = new QLabel(this);
    status_->setAccessibleName(tr("Status"));
    statusBar()->addWidget(status_, 1);
    warningsLater_ = new QTimer(this);
    warningsLater_->setSingleShot(true);
    warningsLater_->setInterval(200); // the whole list waits for a pause in typing
    connect(warningsLater_, &QTimer::timeout, this, &EditorWindow::refreshWarnings);

    connect(&document_, &EditorDocument::linted, this, [this] {
        panel_->refresh();
        warningsLater_->start();
        showTitle();
    });
    connect(&document_, &EditorDocument::reloaded, this, [this] {
        refreshWarnings();
        showTitle();
        choose({0, 0});
        QTimer::singleShot(firstLintDelay, &document_, &EditorDocument::relint);
    });
    connect(&document_, &EditorDocument::questionPlaced, this, &EditorWindow::choose);
    connect(&document_.undoStack(), &QUndoStack::cleanChanged, this, &EditorWindow::showTitle);
    buildMenus();
    resize(1200, 760);
    refreshWarnings();
    showTitle();
}

EditorWindow::~EditorWindow() = default;

QTableView* EditorWindow::buildTable(int group) {
    auto* view = new QTableView(this);
    auto* proxy = proxies_[static_cast<std::size_t>(group)] = new FindProxy(document_, view);
    proxy->setSourceModel(&document_.model(group));
    view->setModel(proxy);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
    view->setWordWrap(false);
    // Rows of one height, so that a category of thousands is laid out without measuring each.
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 10);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    view->setColumnWidth(CategoryModel::QuestionColumn, 340);
    for (int c = CategoryModel::Answer1Column; c <= CategoryModel::Answer3Column; ++c)
        view->setColumnWidth(c, 150);
    view->setColumnWidth(CategoryModel::RightColumn, 50);
    view->horizontalHeader()->setStretchLastSection(true);
    view->setAccessibleName(tr("%1 questions").arg(category(group)));
    view->setAccessibleDescription(tr("One row a question; type to edit the chosen cell"));
    connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this, &EditorWindow::showChosen);
    tables_[static_cast<std::size_t>(group)] = view;
    return view;
}

void EditorWindow::buildMenus() {
    const auto add = [this](QMenu* menu, const QString& text, const QKeySequence& key, auto slot) {
        QAction* action = menu->addAction(text);
        action->setShortcut(key);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    QMenu* file = menuBar()->addMenu(tr("&File"));
    add(file, tr("&New Set"), QKeySequence::New, [this] {
        if (maybeSave(tr("before starting a new set")))
            document_.load({}, {});
    });
    add(file, tr("&Open..."), QKeySequence::Open, [this] {
        if (maybeSave(tr("before opening another set"))) {
            const QStringList paths = dialogs_->filesToOpen();
            if (!paths.isEmpty())
                openPaths(paths);
        }
    });
    add(file, tr("&Save"), QKeySequence::Save, [this] { save(); });
    add(file, tr("Save &As..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] { saveAs(); });
    file->addSeparator();
    add(file, tr("&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { close(); });

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    QAction* undo = document_.undoStack().createUndoAction(this, tr("&Undo"));
    undo->setShortcut(QKeySequence::Undo);
    QAction* redo = document_.undoStack().createRedoAction(this, tr("&Redo"));
    redo->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    edit->addAction(undo);
    edit->addAction(redo);
    edit->addSeparator();
    add(edit, tr("&Add Question"), QKeySequence(Qt::CTRL | Qt::Key_Return), [this] {
        document_.add(tabs_->currentIndex());
        panel_->field(editing::Field::Question)->setFocus();
    });
    add(edit, tr("D&uplicate Question"), QKeySequence(Qt::CTRL | Qt::Key_D), [this] {
        if (const auto place = chosen())
            document_.duplicate(*place);
    });
    add(edit, tr("&Delete Question"), QKeySequence(Qt::CTRL | Qt::Key_Delete), [this] {
        if (const auto place = chosen())
            document_.remove(*place);
    });
    add(edit, tr("Move &Up"), QKeySequence(Qt::ALT | Qt::Key_Up), [this] { moveChosen(-1); });
    add(edit, tr("Move Do&wn"), QKeySequence(Qt::ALT | Qt::Key_Down), [this] { moveChosen(1); });
    QMenu* moveTo = edit->addMenu(tr("&Move to Category"));
    for (int g = 0; g < editing::EditedSet::groupCount; ++g)
        add(moveTo, menuText(g), QKeySequence(Qt::CTRL | Qt::SHIFT | (Qt::Key_1 + g)), [this, g] { moveChosenTo(g); });
    QMenu* right = edit->addMenu(tr("Mark &Right Answer"));
    for (int a = 1; a <= 3; ++a)
        add(right, tr("Answer &%1").arg(a), QKeySequence(Qt::CTRL | Qt::ALT | (Qt::Key_0 + a)), [this, a] {
            if (const auto place = chosen())
                document_.setRight(*place, a);
        });
    edit->addSeparator();
    add(edit, tr("&Find"), QKeySequence::Find, [this] {
        find_->setFocus();
        find_->selectAll();
    });
    add(edit, tr("S&pread the Right Answers"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R),
        [this] { document_.spreadRightAnswers(random_); });

    QMenu* go = menuBar()->addMenu(tr("&Go"));
    for (int g = 0; g < editing::EditedSet::groupCount; ++g)
        add(go, menuText(g), QKeySequence(Qt::CTRL | (Qt::Key_1 + g)), [this, g] {
            tabs_->setCurrentIndex(g);
            table(g)->setFocus();
        });
    go->addSeparator();
    add(go, tr("&Next Warning"), QKeySequence(Qt::Key_F8), [this] { nextWarning(1); });
    add(go, tr("&Previous Warning"), QKeySequence(Qt::SHIFT | Qt::Key_F8), [this] { nextWarning(-1); });
    add(go, tr("The &Question in Hand"), QKeySequence(Qt::Key_F2),
        [this] { panel_->field(editing::Field::Question)->setFocus(); });
    add(go, tr("All &Warnings"), QKeySequence(Qt::Key_F6), [this] { allWarnings_->setFocus(); });

    QMenu* view = menuBar()->addMenu(tr("&View"));
    QAction* warnings = findChild<QDockWidget*>("warnings")->toggleViewAction();
    warnings->setText(tr("Show &All Warnings"));
    warnings->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W));
    view->addAction(warnings);
}

std::optional<QuestionPlace> EditorWindow::chosen() const {
    const int group = tabs_->currentIndex();
    const QModelIndex current = tables_[static_cast<std::size_t>(group)]->currentIndex();
    if (!current.isValid())
        return std::nullopt;
    return QuestionPlace{group, proxies_[static_cast<std::size_t>(group)]->mapToSource(current).row()};
}

void EditorWindow::choose(QuestionPlace place) {
    if (place.row >= static_cast<int>(document_.set().group(place.group).size())) {
        tabs_->setCurrentIndex(place.group);
        showChosen();
        return;
    }
    tabs_->setCurrentIndex(place.group);
    FindProxy* proxy = proxies_[static_cast<std::size_t>(place.group)];
    filterShown();
    QModelIndex at = proxy->mapFromSource(document_.model(place.group).index(place.row, 0));
    if (!at.isValid()) { // hidden by the find field: show everything again
        find_->clear();
        at = proxy->mapFromSource(document_.model(place.group).index(place.row, 0));
    }
    QTableView* view = table(place.group);
    view->setCurrentIndex(at);
    view->scrollTo(at);
    showChosen();
}

void EditorWindow::showChosen() { panel_->showQuestion(chosen()); }

void EditorWindow::showTitle() {
    const std::string path = document_.savePath();
    const QString name = !path.empty()                ? QFileInfo(qt(path)).fileName()
                         : document_.paths().empty() ? tr("New set")
                                                     : count(document_.paths().size(), "source", "sources");
    setWindowTitle(tr("%1%2 - Quandrix Question Editor").arg(name, document_.modified() ? "*" : ""));
    const editing::QuestionFinder finder(find_->text().toStdString());
    for (int g = 0; g < editing::EditedSet::groupCount; ++g) {
        const std::size_t all = document_.set().group(g).size();
        const std::size_t shown = finder.empty() ? all : std::size_t(std::count_if(
            document_.set().group(g).begin(), document_.set().group(g).end(),
            [&](const editing::EditedQuestion& q) { return finder.matches(q); }));
        tabs_->setTabText(g, find_->text().isEmpty() ? tr("%1 (%2)").arg(menuText(g)).arg(all)
                                                     : tr("%1 (%2 of %3)").arg(menuText(g)).arg(shown).arg(all));
        tabs_->setTabToolTip(g, tabs_->tabText(g).replace("&&", "&"));
    }
    status_->setText(count(document_.set().size(), "question", "questions") + ", " +
                     count(document_.lint().questionsWarned(), "with warnings", "with warnings") + ", " +
                     count(document_.lint().setWarnings().size(), "warning on the whole set", "warnings on the whole set") +
                     (document_.modified() ? tr("; not saved") : QString()));
}

// A list model rather than one widget item a warning: a full set may have thousands.
void EditorWindow::refreshWarnings() {
    const auto& lint = document_.lint();
    QStringList texts;
    warningPlaces_.clear();
    for (int g = 0; g < editing::EditedSet::groupCount; ++g)
        if (document_.set().group(g).empty() && document_.set().size() > 0) {
            texts << tr("the set has no %1 questions: the game would ask another category's on its squares")
                         .arg(category(g));
            warningPlaces_.emplace_back(QuestionPlace{g, 0});
        }
    for (const auto& warning : lint.setWarnings()) {
        texts << qt(warning.message);
        warningPlaces_.emplace_back();
    }
    std::vector<std::pair<QuestionPlace, std::string>> onQuestions;
    for (const auto& warning : lint.warnings())
        if (const auto id = editing::LiveLint::idIn(warning.where))
            if (const auto place = lint.placeOf(*id))
                onQuestions.emplace_back(*place, lint.shown(warning.where) + ": " + lint.shown(warning.message));
    std::sort(onQuestions.begin(), onQuestions.end(), [](const auto& a, const auto& b) {
        return std::tie(a.first.group, a.first.row) < std::tie(b.first.group, b.first.row);
    });
    for (const auto& [place, text] : onQuestions) {
        texts << qt(text);
        warningPlaces_.emplace_back(place);
    }
    allWarnings_->setAccessibleDescription(count(static_cast<std::size_t>(texts.size()), "warning", "warnings"));
    if (texts.isEmpty()) {
        texts << tr("No warnings: the lint finds nothing to improve.");
        warningPlaces_.emplace_back();
    }
    warningTexts_->setStringList(texts);
}

void EditorWindow::goToWarning(const QModelIndex& index) {
    if (index.isValid() && warningPlaces_[static_cast<std::size_t>(index.row())])
        choose(*warningPlaces_[static_cast<std::size_t>(index.row())]);
}

void EditorWindow::nextWarning(int step) {
    const int count = warningTexts_->rowCount();
    if (count == 0)
        return;
    const int row = (allWarnings_->currentIndex().row() + step + count) % count;
    const QModelIndex next = warningTexts_->index(row);
    allWarnings_->setCurrentIndex(next);
    goToWarning(next);
}

void EditorWindow::find(const QString& typed) {
    staleFinds_.fill(true);
    filterShown();
    showTitle();
}

void EditorWindow::filterShown() {
    const int group = tabs_->currentIndex();
    if (group < 0 || !staleFinds_[static_cast<std::size_t>(group)])
        return;
    staleFinds_[static_cast<std::size_t>(group)] = false;
    proxies_[static_cast<std::size_t>(group)]->find(find_->text());
    showChosen();
}

void EditorWindow::moveChosen(int rows) {
    const auto place = chosen();
    if (!place)
        return;
    const int to = place->row + rows;
    if (to < 0 || to >= static_cast<int>(document_.set().group(place->group).size()))
        return;
    document_.move(*place, {place->group, to});
}

void EditorWindow::moveChosenTo(int group) {
    const auto place = chosen();
    if (place && place->group != group)
        document_.move(*place, {group, static_cast<int>(document_.set().group(group).size())});
}

bool EditorWindow::openPaths(const QStringList& paths) {
    std::vector<std::string> files;
    for (const QString& path : paths)
        files.push_back(path.toStdString());
    editing::OpenedSet opened;
    std::string error;
    if (!editing::openSetFiles(files, opened, error)) {
        dialogs_->tell(tr("The set could not be opened: %1").arg(qt(error)));
        return false;
    }
    if (!opened.problems.empty()) {
        QString text = tr("Some rows could not be read and were left out:\n");
        for (std::size_t n = 0; n < opened.problems.size() && n < 10; ++n)
            text += "\n" + qt(opened.problems[n]);
        if (opened.problems.size() > 10)
            text += tr("\n... and %1 more").arg(opened.problems.size() - 10);
        dialogs_->tell(text);
    }
    document_.load(std::move(opened), files);
    return true;
}

bool EditorWindow::save() {
    const std::string path = document_.savePath();
    return path.empty() ? saveAs() : writeTo(qt(path));
}

bool EditorWindow::saveAs() {
    const std::string path = document_.savePath();
    const QString chosen = dialogs_->fileToSave(path.empty() ? tr("QSET.001") : qt(path));
    return !chosen.isEmpty() && writeTo(chosen);
}

bool EditorWindow::writeTo(const QString& path) {
    for (const std::string& changed : document_.changedOnDisk())
        if (changed == path.toStdString() &&
            !dialogs_->confirm(tr("%1 was changed by another program since it was opened here. Replace it with the set "
                                  "shown, losing those changes?").arg(qt(changed))))
            return false;
    std::string error;
    if (!document_.saveAs(path.toStdString(), error)) {
        dialogs_->tell(tr("The set was not saved: %1").arg(qt(error)));
        return false;
    }
    showTitle();
    statusBar()->showMessage(tr("Saved %1").arg(path), 5000);
    return true;
}

bool EditorWindow::maybeSave(const QString& before) {
    if (!document_.modified())
        return true;
    switch (dialogs_->askToSave(tr("The set has changes that are not saved. Save them %1?").arg(before))) {
    case EditorDialogs::Unsaved::Save: return save();
    case EditorDialogs::Unsaved::Discard: return true;
    default: return false;
    }
}

void EditorWindow::closeEvent(QCloseEvent* event) {
    if (maybeSave(tr("before closing")))
        event->accept();
    else
        event->ignore();
}

void EditorWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void EditorWindow::dropEvent(QDropEvent* event) {
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile())
            paths << url.toLocalFile();
    if (!paths.isEmpty() && maybeSave(tr("before opening another set")))
        openPaths(paths);
    event->acceptProposedAction();
}

} // namespace quandrix::editor
