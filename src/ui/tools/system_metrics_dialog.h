// The System Metrics dialog (340): the metric names, and for the selected one its description
// and its current value.
#pragma once

#include "ui/tools/system_metrics_source.h"

#include <QDialog>

class QLabel;
class QListWidget;

namespace tn::ui {

class CSystemMetricsDialog final : public QDialog {
    Q_OBJECT
public:
    enum Control : int {
        kClose = 2,
        kDescription = 221,
        kValue = 222,
        kNames = 231,
    };

    // `metrics` answers each metric when it is shown (GetSystemMetrics unless a test gives one).
    explicit CSystemMetricsDialog(MetricSource metrics, QWidget* parent = nullptr);

    QListWidget* Names() const { return names_; }
    QLabel* Description() const { return description_; }
    QLabel* Value() const { return value_; }

    // The entry's description and its value read now.
    void ShowMetric(int entry);

private:
    MetricSource metrics_;
    QListWidget* names_ = nullptr;
    QLabel* description_ = nullptr;
    QLabel* value_ = nullptr;
};

} // namespace tn::ui
