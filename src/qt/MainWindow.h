#pragma once

#include "ControlWidget.h"
#include "controller/Form1.h"

#include <QMainWindow>
#include <QRegion>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QAction;

namespace quandrix {

class AccessibleView;
class GameKeys;
class KeyboardReach;
class QtDisplay;
class MenuBarView;
class TimerView;

// The game's one window. It builds a widget for every control of the layout, runs the
// Load event, and from then on hands every click, pointer move, menu choice and timer tick
// to the Form1 controller and redraws everything from the model afterwards.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(Form1& form);
    ~MainWindow() override;

    // Brings every widget, the menus and the timer up to date with the model.
    void render();
    // The typewriter's display draws on this window.
    void attach(QtDisplay& display);

    QWidget* client() const { return client_; }
    QWidget* control(std::string_view name) const;
    QAction* menuAction(std::string_view itemName) const;

private:
    struct Binding {
        Control* control;
        ControlWidget* view;
    };

    void drawPicturesAhead();
    // One control brought up to date now, for the typewriter, and drawn by drawWaiting:
    // at the typewriter's next pause, or before the rest of the window is brought up to date.
    void repaintControl(const Control& control);
    void drawWaiting();
    void buildControls();
    void connectEvents(QWidget* widget, const std::string& name);
    void handle(const std::function<void()>& event);
    // A key of the key map: the control's click, when a click could reach it.
    void pressKey(const std::string& name);

    Form1& form_;
    QWidget* client_;
    std::vector<Binding> bindings_;
    std::map<std::string, QWidget*, std::less<>> widgets_;
    MenuBarView* menus_ = nullptr;
    TimerView* timer_ = nullptr;
    std::unique_ptr<KeyboardReach> keyboard_;
    AccessibleView* accessible_ = nullptr;
    GameKeys* keys_ = nullptr;
    bool busy_ = false;
    QRegion waiting_; // brought up to date by repaintControl and not yet drawn
};

} // namespace quandrix
