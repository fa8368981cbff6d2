#pragma once

// Whether a writer of a measure or a dimension sends the modify-model event, which has the feature
// redrawn before the writer returns.
enum class ZORNotify { No = 0, Yes = 1 };
