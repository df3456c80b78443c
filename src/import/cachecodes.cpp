#include "import/cachecodes.h"

#include "model/text.h"

#include <array>

namespace Import {

namespace {

struct TypeText {
    QStringView text;
    quint8 code;
};

// "Event Cache" is handled apart: it depends on the description.
constexpr std::array<TypeText, 17> kTypeTexts{{
    {u"Traditional Cache", 0},
    {u"Multi-cache", 1},
    {u"Letterbox Hybrid", 2},
    {u"Earthcache", 4},
    {u"Unknown Cache", 5},
    {u"Mystery Cache", 5},
    {u"Webcam Cache", 6},
    {u"Virtual Cache", 7},
    {u"Locationless (Reverse) Cache", 8},
    {u"Mega-Event Cache", 9},
    {u"Cache In Trash Out Event", 10},
    {u"Wherigo Cache", 11},
    {u"GPS Adventures Exhibit", 12},
    {u"Lost and Found Event Cache", 13},
    {u"Project APE Cache", 14},
    {u"Giga-Event Cache", 15},
    {u"Lab Cache", 16},
}};

constexpr std::array<const char16_t*, 17> kTypeDisplay{{
    u"Traditional", u"Multi", u"Letterbox", u"Event", u"Earth", u"Mystery", u"Webcam",
    u"Virtual", u"Locationless", u"MegaEvent", u"CITO", u"Wherigo", u"GPS Adventures Exhibit",
    u"Lost and Found", u"Project APE Cache", u"GigaEvent", u"Lab",
}};

constexpr std::array<QStringView, 8> kContainers{{
    u"", u"Micro", u"Small", u"Regular", u"Large", u"Virtual", u"Not chosen", u"Other",
}};

} // namespace

quint8 Get_CacheType(QStringView typeText, bool lostAndFound)
{
    if (textEquals(typeText, u"Event Cache"))
        return lostAndFound ? 13 : 3;
    if (textEquals(typeText, u"Lab-Cache"))
        return 16;
    for (const TypeText& entry : kTypeTexts) {
        if (textEquals(typeText, entry.text))
            return entry.code;
    }
    return 0;
}

quint8 Get_CacheContainer(QStringView containerText)
{
    for (quint8 code = 1; code < kContainers.size(); ++code) {
        if (textEquals(containerText, kContainers[code]))
            return code;
    }
    return 0;
}

QString Get_CacheTypeDisplay(quint8 typeCode)
{
    if (typeCode >= kTypeDisplay.size())
        return QString();
    return QString::fromUtf16(kTypeDisplay[typeCode]);
}

QString Get_CacheContainerStr(quint8 containerCode)
{
    if (containerCode >= kContainers.size())
        return QString();
    return kContainers[containerCode].toString();
}

} // namespace Import
