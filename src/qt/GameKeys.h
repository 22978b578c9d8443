#pragma once

#include <QObject>

#include <functional>
#include <string>

class QWidget;

namespace quandrix {

// The keys of the key map on the window: each hands the name of its control on, and the
// window presses that control as a click would, if a click could reach it. The keys take no
// modifier and never repeat while held; a text box with the focus keeps them for typing.
class GameKeys : public QObject {
    Q_OBJECT
public:
    GameKeys(QWidget& window, std::function<void(const std::string&)> pressed);
};

} // namespace quandrix
