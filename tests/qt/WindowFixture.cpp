#include "WindowFixture.h"

#include "window/WindowLayout.h"

#include <QAction>
#include <QTest>
#include <QWindow>

#include <stdexcept>

namespace quandrix::test {

WindowFixture::WindowFixture() {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        throw std::runtime_error("the window was never shown");
}

QWidget& WindowFixture::widget(const std::string& name) const {
    QWidget* found = window.control(name);
    if (!found)
        throw std::invalid_argument("no widget for " + name);
    return *found;
}

QAction& WindowFixture::action(const std::string& itemName) const {
    QAction* found = window.menuAction(itemName);
    if (!found)
        throw std::invalid_argument("no menu item " + itemName);
    return *found;
}

std::string WindowFixture::controlAt(int leftTwips, int topTwips) const {
    const QPoint point(leftTwips / WindowLayout::twipsPerPixel, topTwips / WindowLayout::twipsPerPixel);
    QWidget* top = window.client()->childAt(point);
    while (top && top->parentWidget() != window.client())
        top = top->parentWidget();
    return top ? top->objectName().toStdString() : std::string("Form1");
}

void WindowFixture::clickAt(int leftTwips, int topTwips) {
    const QPoint point(leftTwips / WindowLayout::twipsPerPixel, topTwips / WindowLayout::twipsPerPixel);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, window.client()->mapTo(&window, point));
}

void WindowFixture::loadSet(int perCategory) {
    dialogs.fileToChoose = dir.write("QSET.001", questionSetWithCounts(std::vector<int>(6, perCategory)));
    action("changeset").trigger();
}

void WindowFixture::beginGame() {
    action("newgame").trigger();
}

void WindowFixture::askFirstQuestion() {
    QTest::mouseClick(&widget("Command3D3"), Qt::LeftButton);
}

void WindowFixture::answerWrongWithoutAutoBonus() {
    if (form.menu.autobonus.checked)
        action("autobonus").trigger();
    const int wrong = form.state.correctslot == 1 ? 2 : 1;
    QTest::mouseClick(&widget("Command" + std::to_string(wrong)), Qt::LeftButton);
}

} // namespace quandrix::test
