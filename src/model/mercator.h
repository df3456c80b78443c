#pragma once
// Spherical Mercator at zoom level 21: x runs from 0 at longitude -180 to 2^29
// at +180, y is 2^28 at the equator and grows towards the south. Static maps
// are laid out in this plane.

namespace Mercator {

inline constexpr double kOffset = 268435456.0;         // 2^28
inline constexpr double kRadius = 85445659.44705395;   // 2^28 / pi
inline constexpr double kPi = 3.141592653589793;
inline constexpr double kHalfPi = 1.5707963267948966;

// Degrees to whole zoom-21 pixels.
double LToX(double lon);
double LToY(double lat);
// Zoom-21 pixels (brought to a whole pixel first) back to degrees.
double XToL(double x);
double YToL(double y);

} // namespace Mercator
