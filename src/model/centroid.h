#pragma once
// Mean position of the finds a section lists. A section owns one accumulator,
// resets it, adds every find it shows and asks for the mean at the end.

#include "model/statisticsdata.h"

#include <array>
#include <optional>

namespace CacheLedger {

class Centroid {
public:
    // Latitude and longitude in degrees.
    using Position = std::array<double, 2>;

    void Init_Centroid();
    // Adds the position of a find; an index at or beyond CountFounds is ignored.
    void Add_Centroid(const StatisticsData& data, quint32 index);
    void Add_Centroid(double latitude, double longitude);

    // The mean latitude and longitude, longitude in -180..180 (±180 itself
    // kept); nothing when no position was added, so no caller prints NaN.
    // Reading it changes nothing: it may be asked any number of times.
    std::optional<Position> Get_Centroid() const;

    bool isEmpty() const { return m_count == 0; }
    quint32 count() const { return m_count; }

private:
    // Longitudes are summed unwrapped: each one is shifted by ±360 when it lies
    // more than 180 degrees from the mean so far, so a set of finds around the
    // date line does not average to the other side of the globe.
    double m_latitudeSum = 0.0;
    double m_longitudeSum = 0.0;
    quint32 m_count = 0;
};

} // namespace CacheLedger
