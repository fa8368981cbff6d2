#pragma once

// Angles in degrees, the unit in which measures give them.
inline constexpr double kRightAngle = 90.0;
inline constexpr double kHalfTurn = 180.0;
inline constexpr double kFullTurn = 360.0;
