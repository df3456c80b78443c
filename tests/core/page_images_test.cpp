/*
 * Tests PageContext's image helpers: the image URL prefix derived from the own-domain settings,
 * country flag tags and cache-type icon tags. Each tag joins a prefix, a path and fixed size
 * attributes. A tag comes back empty when the calling section has that kind of image switched off.
 * Settings are kept per section number, so the section passed to each getter decides which
 * switches apply.
 */
#include "analysis/geotables.h"
#include "page_testing.h"

TEST(PageImages, DomainPrefix)
{
    PageFixture f;
    Settings& s = f.settings();
    // The built-in prefix is checked only by its shape: an http scheme and a trailing "/images/".
    const QString fallback = Page::DefaultImagePrefix();
    EXPECT_TRUE(fallback.startsWith(QLatin1String("http://")));
    EXPECT_TRUE(fallback.endsWith(QLatin1String("/images/")));

    struct Case {
        bool enabled;
        const char16_t* prefix;
        QString expected;
    };
    // Cases, in order. When the own domain is disabled, its prefix is ignored. A missing trailing
    // slash is added, and an existing one is not doubled. An empty prefix falls back to the
    // default.
    const Case cases[] = {
        {false, u"http://my.example/pics/", fallback},
        {true, u"http://my.example/pics", u"http://my.example/pics/"_qs},
        {true, u"http://my.example/pics/", u"http://my.example/pics/"_qs},
        {true, u"", fallback},
        // nothing typed there may end the attribute the prefix is written into
        {true, u"http://my.example/a'b c\"<d>", u"http://my.example/a%27b%20c%22%3Cd%3E/"_qs},
    };
    // Both settings are written for every case, so nothing carries over from the previous row.
    for (const Case& c : cases) {
        s.Settings_Set_Boolean(0, QStringLiteral("OwnDomainEnabled"), c.enabled);
        s.Settings_Set_String(0, QStringLiteral("OwnDomainPrefix"), QString::fromUtf16(c.prefix));
        EXPECT_EQ(f.page.DomainPrefix(), c.expected) << QString::fromUtf16(c.prefix).toStdString();
    }
}

TEST(PageImages, CountryFlags)
{
    PageFixture f;
    f.addFinds();
    // The fixture's three countries stay at indices 0 to 2. The two appended names make index 3 a
    // country the map does not draw and index 4 an unknown one.
    Analysis::Init_Countries(f.data);
    f.data.ArrayFoundCountry.append(QStringLiteral("Aland Islands"));
    f.data.ArrayFoundCountry.append(QStringLiteral("Atlantis"));
    f.settings().Settings_Set_Boolean(4, QStringLiteral("ShowFlags"), true);
    // Flags are on in section 4 and off in section 37, so the same country gives a tag in one
    // section and nothing in the other.
    f.settings().Settings_Set_Boolean(37, QStringLiteral("ShowFlags"), false);
    const QString prefix = Page::DefaultImagePrefix();

    // Index 0 is Germany, giving the code "de" in both the file name and the alt text.
    EXPECT_EQ(f.page.Get_IMGCountryFlag(4, 0),
              QStringLiteral("<img src='") + prefix
                  + QStringLiteral("countryflags/16x16/de.png' vspace='1' width='16' height='16' align='top' alt='de'/>&nbsp;"));
    // Countries the world map does not draw lose the leading "-".
    EXPECT_EQ(f.page.Get_IMGCountryFlag(4, 3),
              QStringLiteral("<img src='") + prefix
                  + QStringLiteral("countryflags/16x16/ax.png' vspace='1' width='16' height='16' align='top' alt='ax'/>&nbsp;"));
    // Unknown country: an empty code.
    EXPECT_EQ(f.page.Get_IMGCountryFlag(4, 4),
              QStringLiteral("<img src='") + prefix
                  + QStringLiteral("countryflags/16x16/.png' vspace='1' width='16' height='16' align='top' alt=''/>&nbsp;"));
    // A lookup by name yields the same tag as the lookup by find index for the same country, here
    // index 1, Austria.
    EXPECT_EQ(f.page.Get_IMGCountryNameFlag(4, QStringLiteral("Austria")), f.page.Get_IMGCountryFlag(4, 1));
    EXPECT_TRUE(f.page.Get_IMGCountryNameFlag(4, QStringLiteral("Austria")).contains(QLatin1String("/at.png'")));
    // Flags off in the calling section: nothing, whatever the country.
    EXPECT_EQ(f.page.Get_IMGCountryFlag(37, 0), QString());
    EXPECT_EQ(f.page.Get_IMGCountryFlag(37, 4), QString());
    EXPECT_EQ(f.page.Get_IMGCountryNameFlag(37, QStringLiteral("Germany")), QString());
}

TEST(PageImages, CacheTypeIcons)
{
    PageFixture f;
    f.addFinds(); // types 0 (Traditional), 16 (Lab), 2
    Settings& s = f.settings();
    s.Settings_Set_Boolean(15, QStringLiteral("ShowIcons"), true);
    // Size 0 selects the 16x16 folder with width 16. Sizes 1 and 7 below both select the 24x24
    // folder with width 20.
    s.Settings_Set_Integer(15, QStringLiteral("IconSize"), 0);
    s.Settings_Set_Boolean(18, QStringLiteral("ShowIcons"), true);
    s.Settings_Set_Integer(18, QStringLiteral("IconSize"), 1);
    s.Settings_Set_Boolean(39, QStringLiteral("ShowIcons"), true);
    s.Settings_Set_Integer(39, QStringLiteral("IconSize"), 7);
    s.Settings_Set_Boolean(4, QStringLiteral("ShowIcons"), false);
    const QString prefix = Page::DefaultImagePrefix();
    const QString small = QStringLiteral(".png' vspace='1' width='16' height='16' align='top' alt=''/>&nbsp;");
    const QString large = QStringLiteral(".png' vspace='1' width='20' height='20' align='top' alt=''/>&nbsp;");

    // The second argument is a find index. The file number is the find's type plus one, in two
    // digits: type 0 gives icon01, 16 gives icon17 and 2 gives icon03.
    EXPECT_EQ(f.page.Get_IMGCacheIcon(15, 0),
              QStringLiteral("<img src='") + prefix + QStringLiteral("geocaching/cachetypes/16x16/icon01") + small);
    EXPECT_EQ(f.page.Get_IMGCacheIcon(15, 1),
              QStringLiteral("<img src='") + prefix + QStringLiteral("geocaching/cachetypes/16x16/icon17") + small);
    EXPECT_EQ(f.page.Get_IMGCacheIcon(18, 1),
              QStringLiteral("<img src='") + prefix + QStringLiteral("geocaching/cachetypes/24x24/icon17") + large);
    EXPECT_EQ(f.page.Get_IMGCacheIcon(39, 2),
              QStringLiteral("<img src='") + prefix + QStringLiteral("geocaching/cachetypes/24x24/icon03") + large);
    // Section 4 has icons off, so the result is empty.
    EXPECT_EQ(f.page.Get_IMGCacheIcon(4, 0), QString());
}
