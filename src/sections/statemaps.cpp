#include "sections/statemaps.h"

#include "model/text.h"

#include <array>

namespace Sections {

namespace {

// Lookups and writers stay empty until the map family fills them in: such a country
// then shows no state flags and its map part no map rows.
const std::array<StateMapCountry, 8> kStateMaps{{
    {u"Austria", u"stateflags/at/20x12/", nullptr, nullptr},
    {u"Canada", u"stateflags/ca/20x12/", nullptr, nullptr},
    {u"Czech Republic", u"stateflags/cz/20x12/", nullptr, nullptr},
    {u"France", u"stateflags/fr/20x12/", nullptr, nullptr},
    {u"Germany", u"stateflags/de/20x12/", nullptr, nullptr},
    {u"Netherlands", u"stateflags/nl/20x12/", nullptr, nullptr},
    {u"Sweden", u"stateflags/se/20x12/", nullptr, nullptr},
    {u"United States", u"stateflags/us/20x12/", nullptr, nullptr},
}};

} // namespace

const StateMapCountry* StateMapOf(const QString& country)
{
    for (const StateMapCountry& entry : kStateMaps) {
        if (textEquals(country, QStringView(entry.country)))
            return &entry;
    }
    return nullptr;
}

} // namespace Sections
