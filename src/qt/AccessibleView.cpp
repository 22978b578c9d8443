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
    // The news rides on a control of the window's client area, or on the client area itself;
    // the menu bar, which keeps the focus while a command chosen from it runs, is let go.
    QWidget* focus = QApplication::focusWidget();
    if (focus && (focus == &client_ || focus->parentWidget() == &client_)) {
        carry(*focus, text);
        return;
    }
    carry(client_, text);
    // Orca speaks the description of the object the focus comes to, so the news is in place
    // before the focus moves.
    if (window_.isActiveWindow() && !QApplication::activePopupWidget())
        client_.setFocus(Qt::OtherFocusReason);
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
