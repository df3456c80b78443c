#include "model/mercator.h"

#include <cmath>

// The order of the operations is kept as it is: the pixel values of static
// maps must come out identical to the last bit.
namespace Mercator {

double LToX(double lon)
{
    return std::round(kOffset + ((kRadius * lon) * kPi) / 180.0);
}

double LToY(double lat)
{
    const double t = std::sin((lat * kPi) / 180.0);
    return std::round(kOffset - kRadius * (std::log((1.0 + t) / (1.0 - t)) / 2.0));
}

double XToL(double x)
{
    const double xr = std::round(x);
    return (((xr - kOffset) / kRadius) * 180.0) / kPi;
}

double YToL(double y)
{
    const double yr = std::round(y);
    return ((kHalfPi - 2.0 * std::atan(std::exp((yr - kOffset) / kRadius))) * 180.0) / kPi;
}

} // namespace Mercator
