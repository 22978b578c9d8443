#include "AccessibleView.h"

#include "AccessibleGauge.h"
#include "controller/AccessibleText.h"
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
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != &window_) {
        if (window_.isActiveWindow() && !QApplication::activePopupWidget())
            client_.setFocus(Qt::OtherFocusReason);
        focus = &client_;
    }
    carry(*focus, text);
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
