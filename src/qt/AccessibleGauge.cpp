#include "AccessibleGauge.h"

#include "controller/AccessibleText.h"

#include <QWidget>

#include <utility>

namespace quandrix {

namespace {
// The value rides on the gauge widget itself, so that the interface, which Qt makes and
// drops as it pleases, holds nothing of its own.
constexpr const char* valueKey = "quandrixValue";
constexpr const char* minimumKey = "quandrixMinimum";
constexpr const char* maximumKey = "quandrixMaximum";
constexpr const char* textKey = "quandrixValueText";

QAccessibleInterface* makeGauge(const QString& className, QObject* object) {
    if ((className == QLatin1String("quandrix::NeedleGauge") || className == QLatin1String("quandrix::BarGauge")) &&
        object && object->isWidgetType())
        return new AccessibleGauge(static_cast<QWidget*>(object));
    return nullptr;
}
} // namespace

AccessibleGauge::AccessibleGauge(QWidget* gauge) : QAccessibleWidget(gauge, QAccessible::ProgressBar) {}

void AccessibleGauge::install() {
    static bool installed = false;
    if (!std::exchange(installed, true))
        QAccessible::installFactory(makeGauge);
}

void AccessibleGauge::setValue(QWidget& gauge, const AccessibleValue& value) {
    const QString text = QString::fromStdString(value.text);
    if (gauge.property(valueKey) == QVariant(value.value) && gauge.property(textKey) == QVariant(text))
        return;
    gauge.setProperty(valueKey, value.value);
    gauge.setProperty(minimumKey, value.minimum);
    gauge.setProperty(maximumKey, value.maximum);
    gauge.setProperty(textKey, text);
    QAccessibleValueChangeEvent event(&gauge, value.value);
    QAccessible::updateAccessibility(&event);
}

void* AccessibleGauge::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString AccessibleGauge::text(QAccessible::Text t) const {
    if (t == QAccessible::Value)
        return widget()->property(textKey).toString();
    return QAccessibleWidget::text(t);
}

QVariant AccessibleGauge::currentValue() const { return widget()->property(valueKey); }
QVariant AccessibleGauge::maximumValue() const { return widget()->property(maximumKey); }
QVariant AccessibleGauge::minimumValue() const { return widget()->property(minimumKey); }

} // namespace quandrix
