// The window system's metrics on this platform: each metric index answered from the nearest
// source (the primary screen, the style, the input devices, the style hints, the locale); a
// metric with no counterpart answers 0.
#pragma once

#include <functional>

namespace tn::ui {

// GetSystemMetrics: the current value of a metric index.
int GetSystemMetrics(int index);

// What the dialog and the window selector read the metrics through; tests pass their own.
using MetricSource = std::function<int(int index)>;

} // namespace tn::ui
