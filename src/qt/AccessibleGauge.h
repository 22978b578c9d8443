#pragma once

#include <QAccessibleWidget>

namespace quandrix {

struct AccessibleValue;

// A gauge as a screen reader meets it: a progress bar whose value is the one the game
// gives it (the ticks left on the countdown, the column reached on the progress gauge),
// with that value in words, rather than the raw position of its needle or bar.
class AccessibleGauge : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleGauge(QWidget* gauge);

    // Makes every gauge of the window answer through this interface.
    static void install();
    // Gives a gauge widget the value to report; a change is sent on to the screen reader.
    static void setValue(QWidget& gauge, const AccessibleValue& value);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant&) override {} // read only: the game sets it
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override { return 1; }
};

} // namespace quandrix
