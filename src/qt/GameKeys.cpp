#include "GameKeys.h"

#include "window/KeyMap.h"

#include <QShortcut>
#include <QWidget>

namespace quandrix {

GameKeys::GameKeys(QWidget& window, std::function<void(const std::string&)> pressed) : QObject(&window) {
    for (const KeyBinding& binding : keyMap()) {
        auto* shortcut = new QShortcut(QKeySequence(QString(QLatin1Char(binding.key))), &window);
        shortcut->setContext(Qt::WindowShortcut);
        shortcut->setAutoRepeat(false);
        shortcut->setObjectName(QString::fromLatin1(binding.control.data(), binding.control.size()));
        connect(shortcut, &QShortcut::activated, this,
                [pressed, control = std::string(binding.control)] { pressed(control); });
    }
}

} // namespace quandrix
