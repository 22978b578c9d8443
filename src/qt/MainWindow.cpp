#include "MainWindow.h"

#include "AccessibleView.h"
#include "Button3D.h"
#include "ColourConversion.h"
#include "CommandButton.h"
#include "ControlFactory.h"
#include "GameKeys.h"
#include "KeyboardReach.h"
#include "MenuBarView.h"
#include "PictureBook.h"
#include "PictureBox.h"
#include "QtDisplay.h"
#include "TimerView.h"

#include <QApplication>
#include <QLayout>
#include <QMenuBar>

#include <utility>

namespace quandrix {

namespace {
// Clears the busy mark however the handler leaves.
class BusyMark {
public:
    explicit BusyMark(bool& busy) : busy_(busy) { busy_ = true; }
    ~BusyMark() { busy_ = false; }
    BusyMark(const BusyMark&) = delete;
    BusyMark& operator=(const BusyMark&) = delete;

private:
    bool& busy_;
};
} // namespace

MainWindow::MainWindow(Form1& form) : QMainWindow(nullptr), form_(form), client_(new QWidget(this)) {
    // The Load event fills the model first, so that the pictures of the first screen are
    // drawn on another thread while the widgets are built.
    form_.load();
    drawPicturesAhead();
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(PictureBook::windowIcon());
    client_->setObjectName(QStringLiteral("Form1"));
    client_->setAutoFillBackground(true);
    client_->setFixedSize(WindowLayout::pixels(WindowLayout::clientWidth),
                          WindowLayout::pixels(WindowLayout::clientHeight));
    setCentralWidget(client_);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(WindowLayout::pixels(WindowLayout::screenLeft), WindowLayout::pixels(WindowLayout::screenTop));

    buildControls();
    menus_ = new MenuBarView(form_.menu, *menuBar(),
                             [this](MenuItem& item) { handle([&] { form_.menuClick(item); }); });
    keys_ = new GameKeys(*this, [this](const std::string& name) { pressKey(name); });
    timer_ = new TimerView(this);
    connect(timer_, &TimerView::tick, this, [this] { handle([this] { form_.Timer1_Timer(); }); });

    render();
}

MainWindow::~MainWindow() = default;

void MainWindow::drawPicturesAhead() {
    PictureBook::drawAhead(PictureBox::shownOn(form_.window), qApp->devicePixelRatio());
}

void MainWindow::buildControls() {
    const auto& layouts = WindowLayout::controls();
    std::vector<QWidget*> made;
    // Made from the back forwards, so that each new widget lies in front of the ones before.
    for (auto it = layouts.rbegin(); it != layouts.rend(); ++it) {
        Control* control = form_.window.find(it->name);
        if (!control)
            continue;
        ControlWidget* view = ControlFactory::create(*it, client_);
        QWidget* widget = view->widget();
        widget->raise();
        bindings_.push_back({control, view});
        widgets_[it->name] = widget;
        made.push_back(widget);
        connectEvents(widget, it->name);
    }
    keyboard_ = std::make_unique<KeyboardReach>(made);
    std::vector<std::pair<std::string, QWidget*>> named(widgets_.begin(), widgets_.end());
    accessible_ = new AccessibleView(*this, *client_, std::move(named));
}

void MainWindow::pressKey(const std::string& name) {
    // A key reaches only what a click could: a control in view, enabled and uncovered.
    QWidget* widget = control(name);
    if (widget && widget->isVisible() && widget->isEnabled() && KeyboardReach::inFront(*client_, *widget))
        handle([&] { form_.click(name); });
}

void MainWindow::connectEvents(QWidget* widget, const std::string& name) {
    if (auto* button = qobject_cast<Button3D*>(widget)) {
        connect(button, &Button3D::clicked, this, [this, name] { handle([&] { form_.click(name); }); });
        connect(button, &Button3D::pointerMoved, this,
                [this, name] { handle([&] { form_.mouseMove(name); }); });
    } else if (auto* button = qobject_cast<CommandButton*>(widget)) {
        connect(button, &CommandButton::clicked, this, [this, name] { handle([&] { form_.click(name); }); });
    } else if (auto* box = qobject_cast<PictureBox*>(widget)) {
        connect(box, &PictureBox::pointerMoved, this,
                [this, name] { handle([&] { form_.mouseMove(name); }); });
    }
}

void MainWindow::handle(const std::function<void()>& event) {
    // A tick or a click that arrives while a handler waits in a modal dialog waits no
    // further: it is dropped, as one handler must finish before the next begins.
    if (busy_)
        return;
    {
        BusyMark mark(busy_);
        event();
    }
    render();
    accessible_->announce(form_.takeNews());
}

void MainWindow::render() {
    setWindowTitle(QString::fromStdString(form_.window.caption));
    QPalette palette = client_->palette();
    const QColor back = toQColor(form_.window.backColour);
    if (palette.color(QPalette::Window) != back) {
        palette.setColor(QPalette::Window, back);
        client_->setPalette(palette);
    }
    // Whatever repaintControl left waiting reaches the screen as it stood then, before the
    // handler's later changes are shown: the question boxes cleared before a snapped question.
    drawWaiting();
    for (const Binding& binding : bindings_)
        binding.view->showControl(*binding.control);
    menus_->follow();
    timer_->follow(form_.window.Timer1);
    keyboard_->follow(*client_);
    accessible_->follow(form_.context);
}

void MainWindow::repaintControl(const Control& control) {
    for (const Binding& binding : bindings_)
        if (binding.control == &control) {
            binding.view->showControl(control);
            const QWidget* widget = binding.view->widget();
            waiting_ += QRect(widget->mapTo(this, QPoint(0, 0)), widget->size());
        }
}

void MainWindow::drawWaiting() {
    if (!waiting_.isEmpty())
        repaint(std::exchange(waiting_, QRegion()));
}

void MainWindow::attach(QtDisplay& display) {
    display.showOn([this](const Control& control) { repaintControl(control); }, [this] { drawWaiting(); });
}

QWidget* MainWindow::control(std::string_view name) const {
    auto it = widgets_.find(name);
    return it == widgets_.end() ? nullptr : it->second;
}

QAction* MainWindow::menuAction(std::string_view itemName) const {
    return menus_->action(itemName);
}

} // namespace quandrix
