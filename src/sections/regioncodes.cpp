/*
 * Turns a state name into the short code a state map uses. US names are matched against the state
 * tables held in StatisticsData. Every other country has a fixed table here, which lookUp searches
 * in order and compares with textEquals. The table keys carry the same HTML entities as the stored
 * names, so a name matches only in that form.
 */
#include "sections/regioncodes.h"

#include "model/statisticsdata.h"
#include "model/text.h"

#include <span>

namespace Sections {

namespace {

// A row of a country table: the stored state name and its map code, both pointing at string
// literals that live for the whole program.
struct RegionCode {
    const char16_t* name;
    const char16_t* code;
};

// A linear scan: an empty name returns before the scan, and if a name appears twice the earlier
// row wins. A name with no row gives the same empty string as an empty name.
QString lookUp(std::span<const RegionCode> table, const QString& name)
{
    if (name.isEmpty())
        return QString();
    for (const RegionCode& row : table) {
        if (textEquals(name, QStringView(row.name)))
            return QString::fromUtf16(row.code);
    }
    return QString();
}

// The provinces come before the territories.
constexpr RegionCode kCanada[] = {
    {u"Alberta", u"al"},
    {u"British Columbia", u"bc"},
    {u"Manitoba", u"ma"},
    {u"New Brunswick", u"nb"},
    {u"Newfoundland and Labrador", u"nl"},
    {u"Nova Scotia", u"ns"},
    {u"Ontario", u"on"},
    {u"Prince Edward Island", u"pe"},
    {u"Quebec", u"qu"},
    {u"Saskatchewan", u"sa"},
    {u"Northwest Territories", u"nt"},
    {u"Nunavut", u"nu"},
    {u"Yukon Territory", u"yu"},
};

// Codes here differ in length (b, nds, nrw), so a caller cannot assume two letters.
constexpr RegionCode kGermany[] = {
    {u"Baden-W&uuml;rttemberg", u"bw"},
    {u"Bayern", u"by"},
    {u"Berlin", u"b"},
    {u"Brandenburg", u"bb"},
    {u"Bremen", u"hb"},
    {u"Hamburg", u"hh"},
    {u"Hessen", u"he"},
    {u"Mecklenburg-Vorpommern", u"mv"},
    {u"Niedersachsen", u"nds"},
    {u"Nordrhein-Westfalen", u"nrw"},
    {u"Rheinland-Pfalz", u"rp"},
    {u"Saarland", u"sl"},
    {u"Sachsen", u"sn"},
    {u"Sachsen-Anhalt", u"sa"},
    {u"Schleswig-Holstein", u"sh"},
    {u"Th&uuml;ringen", u"th"},
};

// Keys use both named and numeric entities; each key must take the exact form of the stored name,
// because the texts are compared whole.
constexpr RegionCode kSweden[] = {
    {u"Blekinge", u"bl"},
    {u"Dalarna", u"da"},
    {u"G&auml;vleborg", u"gb"},
    {u"Gotland", u"gl"},
    {u"Halland", u"ha"},
    {u"J&auml;mtland", u"jl"},
    {u"J&ouml;nk&ouml;ping", u"jk"},
    {u"Kalmar", u"ka"},
    {u"Kronoberg", u"kr"},
    {u"Norrbotten", u"nb"},
    {u"&Ouml;rebro", u"ob"},
    {u"&Ouml;sterg&ouml;tland", u"og"},
    {u"Sk&#229;ne", u"sk"},
    {u"S&ouml;dermanland", u"sm"},
    {u"Stockholm", u"st"},
    {u"Uppsala", u"up"},
    {u"V&auml;rmland", u"vl"},
    {u"V&auml;sterbotten", u"vb"},
    {u"V&auml;sternorrland", u"vn"},
    {u"V&auml;stmanland", u"vm"},
    {u"V&auml;stra G&ouml;taland", u"vg"},
};

// Two rows share the code pa, so either stored spelling of that region gives the same code.
constexpr RegionCode kFrance[] = {
    {u"Alsace", u"al"},
    {u"Aquitaine", u"aq"},
    {u"Auvergne", u"au"},
    {u"Basse-Normandie", u"bn"},
    {u"Bourgogne", u"bo"},
    {u"Bretagne", u"br"},
    {u"Centre", u"ce"},
    {u"Champagne-Ardenne", u"ca"},
    {u"Corse", u"co"},
    {u"Franche-Comt&#233;", u"fc"},
    {u"Haute-Normandie", u"hn"},
    {u"&#206;le-de-France", u"il"},
    {u"Languedoc-Roussillon", u"lr"},
    {u"Limousin", u"li"},
    {u"Lorraine", u"lo"},
    {u"Midi-Pyr&#233;n&#233;es", u"mp"},
    {u"Nord-Pas-de-Calais", u"nc"},
    {u"Pays de la Loire", u"pl"},
    {u"Picardie", u"pi"},
    {u"Poitou-Charentes", u"pc"},
    // The import stores "ô" as "&#244;"; the older spelling with "&#195;" stays a key.
    {u"Provence-Alpes-C&#244;te d'Azur", u"pa"},
    {u"Provence-Alpes-C&#195;te d'Azur", u"pa"},
    {u"Rh&#244;ne-Alpes", u"ra"},
};

// Codes repeat across countries (ka appears here, for Sweden and for the Czech Republic), so a
// code means something only together with its table.
constexpr RegionCode kAustria[] = {
    {u"Burgenland", u"bl"},
    {u"K&auml;rnten", u"ka"},
    {u"Nieder&ouml;sterreich", u"no"},
    {u"Ober&ouml;sterreich", u"oo"},
    {u"Salzburg", u"sb"},
    {u"Steiermark", u"sm"},
    {u"Tirol", u"ti"},
    {u"Vorarlberg", u"va"},
    {u"Wien", u"wi"},
};

// These keys are plain ASCII with no entities, so only that spelling matches.
constexpr RegionCode kCzechRepublic[] = {
    {u"Hlavni mesto Praha", u"pr"},
    {u"Jihocesky kraj", u"ji"},
    {u"Jihomoravsky kraj", u"jm"},
    {u"Karlovarsky kraj", u"ka"},
    {u"Kralovehradecky kraj", u"kr"},
    {u"Liberecky kraj", u"li"},
    {u"Moravskoslezsky kraj", u"mo"},
    {u"Olomoucky kraj", u"ol"},
    {u"Pardubicky kraj", u"pa"},
    {u"Plzensky kraj", u"pl"},
    {u"Stredocesky kraj", u"st"},
    {u"Ustecky kraj", u"us"},
    {u"Vysocina", u"vy"},
    {u"Zlinsky kraj", u"zl"},
};

constexpr RegionCode kNetherlands[] = {
    {u"Drenthe", u"dr"},
    {u"Flevoland", u"fl"},
    {u"Friesland", u"fr"},
    {u"Gelderland", u"ge"},
    {u"Groningen", u"gr"},
    {u"Limburg", u"li"},
    {u"Noord-Brabant", u"nb"},
    {u"Noord-Holland", u"nh"},
    {u"Overijssel", u"ov"},
    {u"Utrecht", u"ut"},
    {u"Zeeland", u"ze"},
    {u"Zuid-Holland", u"zh"},
};

} // namespace

// Walks StateUSLong and returns the entry at the same index of StateUSShort, so the two arrays
// must stay parallel. The first equal name wins.
QString Get_World66_USCode(const StatisticsData& data, const QString& name)
{
    if (name.isEmpty())
        return QString();
    for (size_t i = 0; i < data.StateUSLong.size(); ++i) {
        if (textEquals(data.StateUSLong[i], name))
            return data.StateUSShort[i];
    }
    return QString();
}

// Each country wrapper only picks its table for lookUp.
QString Get_World66_CACode(const QString& name)
{
    return lookUp(kCanada, name);
}

QString Get_WorldCL_DECode(const QString& name)
{
    return lookUp(kGermany, name);
}

QString Get_WorldCL_SECode(const QString& name)
{
    return lookUp(kSweden, name);
}

QString Get_WorldCL_FRCode(const QString& name)
{
    return lookUp(kFrance, name);
}

QString Get_WorldCL_ATCode(const QString& name)
{
    return lookUp(kAustria, name);
}

QString Get_WorldCL_CZCode(const QString& name)
{
    return lookUp(kCzechRepublic, name);
}

QString Get_WorldCL_NLCode(const QString& name)
{
    return lookUp(kNetherlands, name);
}

} // namespace Sections
