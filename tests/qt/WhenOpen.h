#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>

namespace quandrix::test {

// Runs `act` on the dialog once it is open. A dialog of another kind is closed, so that a
// failing run never hangs; `missed` hears of it.
template <typename Dialog> void whenOpen(std::function<void(Dialog&)> act, std::function<void()> missed) {
    QTimer::singleShot(0, [act, missed] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            act(*dialog);
            return;
        }
        missed();
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* other = qobject_cast<QDialog*>(window))
                other->reject();
    });
}

} // namespace quandrix::test
