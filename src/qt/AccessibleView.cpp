#include "AccessibleView.h"

#include "AccessibleGauge.h"
#include "controller/AccessibleText.h"
#include "state/GameContext.h"
#include "window/KeyMap.h"

#include <QAccessible>
#include <QApplication>
#include <QWidget>

namespace quandrix {

AccessibleView::AccessibleView(QWidget& window, QWidget& client,
                               std::vector<std::pair<std::string, QWidget*>> controls)
    : QObject(&window), window_(window), client_(client), controls_(std::move(controls)) {
    AccessibleGauge::install();
    window_.setAccessibleDescription(QString::fromStdString(keysDescription()));
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget*) { focusLeft(old); });
}

AccessibleView::~AccessibleView() = default;

void AccessibleView::follow(const GameContext& game) {
    // The client area takes the focus to carry news; it goes by the window's caption.
    const QString caption = QString::fromStdString(game.window.caption);
    if (client_.accessibleName() != caption)
        client_.setAccessibleName(caption);
    for (auto& [name, widget] : controls_) {
        const QString wanted = QString::fromStdString(accessibleName(game, name));
        if ((!wanted.isEmpty() || named_.count(widget)) && widget->accessibleName() != wanted) {
            widget->setAccessibleName(wanted);
            named_.insert(widget);
        }
        if (const auto value = accessibleValue(game, name))
            AccessibleGauge::setValue(*widget, *value);
    }
}

void AccessibleView::announce(const std::string& news) {
    if (news.empty())
        return;
    const QString text = QString::fromStdString(news);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(&window_, text);
    QAccessible::updateAccessibility(&event);
#else
    // Qt 6.4 sends a change of description with the object in place of the text, so Orca
    // cannot speak it; Orca speaks the name, role and description of an object the focus
    // comes to, and only when it comes from another object. A control of the client area
    // that has the focus keeps it, so that Tab and Space go on from there, and its
    // description carries the news. Otherwise the news goes to the client area and the window
    // by turns, and the focus with it: neither draws a focus frame. The menu bar, which keeps
    // the focus while a command chosen from it runs, is let go.
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus != &client_ && focus->parentWidget() == &client_) {
        carry(*focus, text);
        return;
    }
    QWidget& carrier = focus == &client_ ? window_ : client_;
    carry(carrier, text);
    if (window_.isActiveWindow() && !QApplication::activePopupWidget())
        carrier.setFocus(Qt::OtherFocusReason);
#endif
}

void AccessibleView::carry(QWidget& target, const QString& news) {
    if (carrier_ != &target) {
        focusLeft(carrier_);
        carrier_ = &target;
        own_ = target.accessibleDescription();
    } else if (target.accessibleDescription() != carried_) {
        own_ = target.accessibleDescription(); // the widget has described itself anew
    }
    carried_ = news;
    if (target.accessibleDescription() != news) {
        target.setAccessibleDescription(news);
        return;
    }
    // The same news twice, as two passes in a row can bring: said again all the same.
    QAccessibleEvent event(&target, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void AccessibleView::focusLeft(QWidget* old) {
    if (!old || old != carrier_)
        return;
    if (carrier_->accessibleDescription() == carried_)
        carrier_->setAccessibleDescription(own_);
    carrier_ = nullptr;
}

} // namespace quandrix
