#include "model/centroid.h"

namespace CacheLedger {

void Centroid::Init_Centroid()
{
    m_latitudeSum = 0.0;
    m_longitudeSum = 0.0;
    m_count = 0;
}

void Centroid::Add_Centroid(const StatisticsData& data, quint32 index)
{
    if (index >= data.CountFounds || qsizetype(index) >= data.ArrayFoundLatitude.size()
        || qsizetype(index) >= data.ArrayFoundLongitude.size())
        return;
    Add_Centroid(data.ArrayFoundLatitude[index], data.ArrayFoundLongitude[index]);
}

void Centroid::Add_Centroid(double latitude, double longitude)
{
    m_latitudeSum = latitude + m_latitudeSum;
    if (m_count == 0) {
        m_longitudeSum = longitude;
    } else {
        const double mean = m_longitudeSum / double(m_count);
        if (longitude - mean > 180.0)
            m_longitudeSum = (m_longitudeSum - 180.0) - (180.0 - longitude);
        else if (longitude - mean < -180.0)
            m_longitudeSum = (longitude + 180.0) + (m_longitudeSum + 180.0);
        else
            m_longitudeSum = longitude + m_longitudeSum;
    }
    ++m_count;
}

std::optional<Centroid::Position> Centroid::Get_Centroid() const
{
    if (m_count == 0)
        return std::nullopt;
    Position mean{m_latitudeSum / double(m_count), m_longitudeSum / double(m_count)};
    for (double& value : mean) {
        if (value > 180.0)
            value -= 360.0;
        else if (value < -180.0)
            value += 360.0;
    }
    return mean;
}

} // namespace CacheLedger
