/*
 * Holds the built-in country tables, the US states and the map presets, and copies them into
 * StatisticsData. The country tables are written as "code;name;" row texts that fillTable joins
 * and splits into parallel code and name vectors. Init_Countries has to run before the lookups
 * give results, since they search those filled name vectors. On its first call each lookup builds
 * a static hash from folded name to first row of its built-in table. It uses the hash while the
 * filled vector still has the built-in number of rows and scans otherwise. Init_States and
 * Init_MapPreset copy fixed rows into their arrays.
 */
#include "analysis/geotables.h"

#include "app/core/windowtexts.h"
#include "model/text.h"

#include <QHash>
#include <QStringList>
#include <utility>

namespace Analysis {

namespace {

// Row texts "code;name;" in row order. A code beginning with "-" names a flag but
// no region of that table's map.
const char* const kWorldRows[] = {
    "ca;Canada;", "gl;Greenland;", "us;United States;", "mx;Mexico;", "ai;Anguilla;",
    "ag;Antigua and Barbuda;", "aw;Aruba;", "bb;Barbados;", "bs;Bahamas;", "bz;Belize;",
    "bm;Bermuda;", "uv;British Virgin Islands;", "cq;Cayman Islands;", "cr;Costa Rica;", "cu;Cuba;",
    "dm;Dominica;", "do;Dominican Republic;", "sv;El Salvador;", "gp;Guadeloupe;", "gt;Guatemala;",
    "gd;Grenada;", "ht;Haiti;", "hn;Honduras;", "jm;Jamaica;", "mq;Martinique;",
    "ms;Monserrat;", "an;Netherlands Antilles;", "ni;Nicaragua;", "pa;Panama;", "pr;Puerto Rico;",
    "kk;Saint Kitts and Nevis;", "lc;Saint Lucia;", "vc;St Vince Grenadines;", "tq;Turks and Caicos Islands;", "tt;Trinidad and Tobago;",
    "vi;US Virgin Islands;", "ar;Argentina;", "bo;Bolivia;", "br;Brazil;", "cl;Chile;",
    "co;Colombia;", "cw;Curacao;", "ec;Ecuador;", "fk;Falkland Islands;", "gf;French Guiana;",
    "gy;Guyana;", "py;Paraguay;", "pe;Peru;", "sr;Suriname;", "uy;Uruguay;",
    "ve;Venezuela;", "dz;Algeria;", "ao;Angola;", "bj;Benin;", "bw;Botswana;",
    "bf;Burkina Faso;", "bi;Burundi;", "cm;Cameroon;", "cv;Cape Verde;", "cf;Central African Republic;",
    "td;Chad;", "km;Comoros;", "cg;Congo;", "cd;Congo;", "dj;Djibouti;",
    "eg;Egypt;", "gq;Equatorial Guinea;", "er;Eritrea;", "et;Ethiopia;", "ga;Gabon;",
    "gm;Gambia;", "gh;Ghana;", "gw;Guinea-Bissau;", "gn;Guinea;", "ci;Ivory Coast;",
    "ke;Kenya;", "ls;Lesotho;", "lr;Liberia;", "ly;Libya;", "mg;Madagascar;",
    "mw;Malawi;", "ml;Mali;", "mr;Mauritania;", "mu;Mauritius;", "ma;Morocco;",
    "mz;Mozambique;", "na;Namibia;", "ne;Niger;", "ng;Nigeria;", "re;Reunion;",
    "rw;Rwanda;", "st;Sao Tome and Principe;", "sn;Senegal;", "sc;Seychelles;", "sl;Sierra Leone;",
    "so;Somalia;", "za;South Africa;", "sd;Sudan;", "sz;Swaziland;", "tz;Tanzania;",
    "tg;Togo;", "tn;Tunisia;", "ug;Uganda;", "eh;Western Sahara;", "zm;Zambia;",
    "zw;Zimbabwe;", "-ax;Aland Islands;", "-im;Isle Of Man;", "-fo;Faroe Islands;", "-je;Jersey;",
    "-gg;Guernsey;", "al;Albania;", "ad;Andorra;", "am;Armenia;", "at;Austria;",
    "az;Azerbaijan;", "by;Belarus;", "be;Belgium;", "ba;Bosnia and Herzegovina;", "bg;Bulgaria;",
    "hr;Croatia;", "cz;Czech Republic;", "dk;Denmark;", "ee;Estonia;", "fi;Finland;",
    "fr;France;", "ge;Georgia;", "de;Germany;", "gi;Gibraltar;", "gr;Greece;",
    "hu;Hungary;", "is;Iceland;", "ie;Ireland;", "it;Italy;", "lv;Latvia;",
    "li;Liechtenstein;", "lt;Lithuania;", "lu;Luxembourg;", "mk;Macedonia;", "mt;Malta;",
    "md;Moldovia;", "mc;Monaco;", "nl;Netherlands;", "no;Norway;", "pl;Poland;",
    "pt;Portugal;", "ro;Romania;", "ru;Russia;", "sm;San Marino;", "rs;Serbia;",
    "me;Montenegro;", "sk;Slovakia;", "si;Slovenia;", "es;Spain;", "se;Sweden;",
    "ch;Switzerland;", "ua;Ukraine;", "uk;United Kingdom;", "va;Vatican City State;", "bh;Bahrain;",
    "cy;Cyprus;", "ir;Iran;", "iq;Iraq;", "il;Israel;", "jo;Jordan;",
    "kw;Kuwait;", "lb;Lebanon;", "om;Oman;", "qa;Qatar;", "sa;Saudi Arabia;",
    "sy;Syria;", "tr;Turkey;", "ae;United Arab Emirates;", "ye;Yemen;", "-hk;Hong Kong;",
    "-mo;Macau;", "af;Afghanistan;", "bd;Bangladesh;", "bt;Bhutan;", "bn;Brunei;",
    "kh;Cambodia;", "cn;China;", "cx;Christmas Island;", "tp;East Timor;", "in;India;",
    "id;Indonesia;", "jp;Japan;", "kz;Kazakhstan;", "kg;Kyrgyzstan;", "la;Laos;",
    "my;Malaysia;", "mv;Maldives;", "mn;Mongolia;", "mm;Myanmar;", "np;Nepal;",
    "kp;North Korea;", "pk;Pakistan;", "ph;Philippines;", "sg;Singapore;", "lk;Sri Lanka;",
    "kr;South Korea;", "tw;Taiwan;", "tj;Tajikistan;", "th;Thailand;", "tm;Turkmenistan;",
    "uz;Uzbekistan;", "vn;Vietnam;", "as;American Samoa;", "au;Australia;", "fj;Fiji;",
    "pf;French Polynesia;", "gu;Guam;", "ki;Kiribati;", "mh;Marshall Islands;", "fm;Micronesia;",
    "nr;Nauru;", "nc;New Caledonia;", "nz;New Zealand;", "nu;Niue;", "nf;Norfolk Island;",
    "mp;Northern Mariana Islands;", "pw;Palau;", "pg;Papua New Guinea;", "pn;Pitcairn Islands;", "ck;Cook Islands;",
    "sb;Solomon Islands;", "to;Tonga;", "tv;Tuvalu;", "vu;Vanuatu;", "ws;Samoa;",
};

// Get_IndexOfEurope returns a row position in this table rather than a code, so a row's place
// matters as much as its code text.
const char* const kEuropeRows[] = {
    "AL;Albania;", "-;Aland Islands;", "-;Isle Of Man;", "-je;Jersey;", "-gg;Guernsey;",
    "-fo;Faroe Islands;", "-gi;Gibraltar;", "AN;Andorra;", "AR;Armenia;", "AU;Austria;",
    "AZ;Azerbaijan;", "BL;Belarus;", "BE;Belgium;", "BH;Bosnia and Herzegovina;", "BU;Bulgaria;",
    "CR;Croatia;", "CY;Cyprus;", "CZ;Czech Republic;", "DK;Denmark;", "EN;England;",
    "ES;Estonia;", "FI;Finland;", "FR;France;", "GG;Georgia;", "GE;Germany;",
    "GR;Greece;", "HU;Hungary;", "IC;Iceland;", "IE;Ireland;", "IT;Italy;",
    "LE;Latvia;", "LT;Liechtenstein;", "LI;Lithuania;", "LU;Luxembourg;", "MA;Macedonia;",
    "ML;Malta;", "MO;Moldova;", "MC;Monaco;", "NL;Netherlands;", "NO;Norway;",
    "PO;Poland;", "PT;Portugal;", "RO;Romania;", "RU;Russia;", "SA;San Marino;",
    "SC;Scotland;", "RS;Serbia;", "ME;Montenegro;", "SV;Slovakia;", "SL;Slovenia;",
    "SP;Spain;", "SE;Sweden;", "SW;Switzerland;", "TU;Turkey;", "UK;Ukraine;",
    "VC;Vatican City State;", "WA;Wales;", "ENSCWANI;United Kingdom;",
};

// One US state as a short code and a full name, both copied into QStrings from UTF-8.
struct StateRow {
    const char* code;
    const char* name;
};

// 51 rows, which Init_States copies to positions 1 to 51.
const StateRow kUSStates[] = {
    {"al", "Alabama"}, {"ak", "Alaska"}, {"az", "Arizona"},
    {"ar", "Arkansas"}, {"ca", "California"}, {"co", "Colorado"},
    {"ct", "Connecticut"}, {"de", "Delaware"}, {"dc", "District of Columbia"},
    {"fl", "Florida"}, {"ga", "Georgia"}, {"hi", "Hawaii"},
    {"id", "Idaho"}, {"il", "Illinois"}, {"in", "Indiana"},
    {"ia", "Iowa"}, {"ks", "Kansas"}, {"ky", "Kentucky"},
    {"la", "Louisiana"}, {"me", "Maine"}, {"md", "Maryland"},
    {"ma", "Massachusetts"}, {"mi", "Michigan"}, {"mn", "Minnesota"},
    {"ms", "Mississippi"}, {"mo", "Missouri"}, {"mt", "Montana"},
    {"ne", "Nebraska"}, {"nv", "Nevada"}, {"nh", "New Hampshire"},
    {"nj", "New Jersey"}, {"nm", "New Mexico"}, {"ny", "New York"},
    {"nc", "North Carolina"}, {"nd", "North Dakota"}, {"oh", "Ohio"},
    {"ok", "Oklahoma"}, {"or", "Oregon"}, {"pa", "Pennsylvania"},
    {"ri", "Rhode Island"}, {"sc", "South Carolina"}, {"sd", "South Dakota"},
    {"tn", "Tennessee"}, {"tx", "Texas"}, {"ut", "Utah"},
    {"vt", "Vermont"}, {"va", "Virginia"}, {"wa", "Washington"},
    {"wv", "West Virginia"}, {"wi", "Wisconsin"}, {"wy", "Wyoming"},
};

// Splits the joined row texts at ";" into a code array and a name array.
void fillTable(const char* const* rows, size_t rowCount, QVector<QString>& codes, QVector<QString>& names)
{
    // The rows are joined first, so the fields alternate code, name, code, name. A row missing a
    // separator would shift every later pair.
    QString joined;
    for (size_t i = 0; i < rowCount; ++i)
        joined += QString::fromUtf8(rows[i]);
    const QStringList fields = joined.split(u';');
    // Every row ends with ";", so the split leaves one empty field at the end: "a;A;b;B;" gives
    // five fields and (5 - 1) / 2 = 2 rows.
    const qsizetype count = (fields.size() - 1) / 2;
    codes.resize(count);
    names.resize(count);
    // The test k + 1 < size keeps an unpaired last field from being read as a code; field k is the
    // code and field k + 1 the name of row k / 2.
    for (qsizetype k = 0; k + 1 < fields.size(); k += 2) {
        codes[k / 2] = fields[k];
        names[k / 2] = fields[k + 1];
    }
}

// Folded name -> first row of that name in a built-in table, so that per-find
// lookups need no scan.
QHash<QString, qsizetype> firstRowIndex(const char* const* rows, size_t rowCount)
{
    QVector<QString> codes, names;
    fillTable(rows, rowCount, codes, names);
    QHash<QString, qsizetype> index;
    for (qsizetype i = 0; i < names.size(); ++i) {
        // Names are folded with textKey, the same key that findRow looks them up by.
        const QString key = textKey(names[i]);
        // Only the first row of a name is kept: "Congo" appears twice in the world table and maps
        // to its first row, whose code is "cg".
        if (!index.contains(key))
            index.insert(key, i);
    }
    return index;
}

// The first row of names equal to name: through the index when the table holds the
// built-in rows, by a scan otherwise (before the table is filled).
qsizetype findRow(const QVector<QString>& names, const QHash<QString, qsizetype>& index,
                  size_t builtInRows, const QString& name)
{
    // The index holds positions in the built-in table, so it is used only while the filled vector
    // has exactly that many rows. Any other size makes the code fall through to the scan.
    if (size_t(names.size()) == builtInRows) {
        // A name whose folded key is not in the index is absent from the built-in names, so -1
        // comes back without a scan.
        const auto it = index.constFind(textKey(name));
        if (it == index.constEnd())
            return -1;
        // The indexed row is still checked with textEquals; if that fails, the scan below decides.
        if (textEquals(names[*it], name))
            return *it;
    }
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (textEquals(names[i], name))
            return i;
    }
    return -1;
}

} // namespace

void Init_Countries(StatisticsData& data)
{
    // The world and Europe tables each fill their own code and name vectors, with codes and names
    // at the same row positions.
    fillTable(kWorldRows, std::size(kWorldRows), data.CountryWorldShort, data.CountryWorldLong);
    fillTable(kEuropeRows, std::size(kEuropeRows), data.CountryEuropeShort, data.CountryEuropeLong);
}

QString GetCountryWorldCode(const StatisticsData& data, const QString& name)
{
    // Built on the first call and kept for the rest of the run; it covers the built-in rows, not
    // the filled vector.
    static const QHash<QString, qsizetype> index = firstRowIndex(kWorldRows, std::size(kWorldRows));
    if (name.isEmpty())
        return QString();
    const qsizetype row = findRow(data.CountryWorldLong, index, std::size(kWorldRows), name);
    // The row comes from the name vector, so it is checked against the code vector's size as well
    // before indexing it.
    if (row < 0 || row >= data.CountryWorldShort.size())
        return QString();
    return data.CountryWorldShort[row];
}

qint64 Get_IndexOfEurope(const StatisticsData& data, const QString& name)
{
    static const QHash<QString, qsizetype> index = firstRowIndex(kEuropeRows, std::size(kEuropeRows));
    if (name.isEmpty())
        return -1;
    // Returns the row position of the first matching name, or -1 when none matches.
    return findRow(data.CountryEuropeLong, index, std::size(kEuropeRows), name);
}

void Init_States(StatisticsData& data)
{
    // Rows start at 1, so position 0 of both state arrays is left as it was. The arrays need at
    // least 52 places.
    size_t row = 1;
    for (const StateRow& state : kUSStates) {
        data.StateUSShort[row] = QString::fromUtf8(state.code);
        data.StateUSLong[row] = QString::fromUtf8(state.name);
        ++row;
    }
}

void Init_MapPreset(StatisticsData& data)
{
    using namespace WndStatisticsTexts;
    // Label (the preset menu's entry), name, centre latitude and longitude, zoom,
    // width and height; the numbers stay texts, exactly as the editor fills them in.
    const QString presets[] = {
        Loc_GUI_MapAT() + QStringLiteral("@Austria@47.7@13.6@7@640@384"),
        Loc_GUI_MapCA() + QStringLiteral("@Canada@62@-97@3@512@384"),
        Loc_GUI_MapCH() + QStringLiteral("@Swiss@46.8@8.3@7@448@288"),
        Loc_GUI_MapCY() + QStringLiteral("@Cypern@35.1@33.4@8@512@384"),
        Loc_GUI_MapDE() + QStringLiteral("@Germany@51.2@10.3@6@448@576"),
        Loc_GUI_MapES() + QStringLiteral("@Spain@40@-3@6@576@480"),
        Loc_GUI_MapFR() + QStringLiteral("@France@46.9@1.8@6@608@608"),
        Loc_GUI_MapHU() + QStringLiteral("@Hungary@47.2@19.5@7@640@416"),
        Loc_GUI_MapJP() + QStringLiteral("@Japan@38@137@5@416@480"),
        QStringLiteral("PT - Portugal@Portugal@39.6@-8@7@352@640"),
        Loc_GUI_MapSE() + QStringLiteral("@Sweden@63.0@16.4@4@192@384"),
        Loc_GUI_MapUK() + QStringLiteral("@United Kingdom@54.2@-4.4@6@576@640"),
        QStringLiteral("US - USA@USA@38@-97@4@640@384"),
    };
    // The count comes from the array's length and Map_Preset is resized to it, replacing any
    // earlier presets. Split at "@", the Austria entry gives its label, Austria, 47.7, 13.6, 7,
    // 640 and 384.
    data.Map_PresetCount = quint32(std::size(presets));
    data.Map_Preset.resize(qsizetype(data.Map_PresetCount));
    for (size_t i = 0; i < std::size(presets); ++i)
        data.Map_Preset[qsizetype(i)] = presets[i];
}

} // namespace Analysis
