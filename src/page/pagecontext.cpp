/*
 * Implements the context that every part of the page writes through. Output goes straight to
 * app.StatisticBuffer, which lives in AppState and so outlives the context; page texts go through
 * data.LanguageBuffer, one shared buffer that LanguageQuery fills, LanguageReplace rewrites and
 * LanguageBuffer reads, in that order. Colour, image and setting helpers forward to the Page
 * functions with the context's settings and data. Two country queries are built on first use and
 * kept for the context's life, and yield services the event loop at most every few milliseconds.
 */
#include "page/pagecontext.h"

#include "analysis/findqueries.h"
#include "analysis/specialcountries.h"
#include "app/core/language.h"
#include "model/appstate.h"
#include "model/largetext.h"
#include "model/statisticsdata.h"
#include "model/text.h"
#include "model/tools.h"
#include "page/colors.h"
#include "page/headerfooter.h"
#include "page/images.h"
#include "page/sectionregistry.h"
#include "settings/settings.h"

namespace {

// Longest stretch between two services of the event loop.
constexpr qint64 kYieldIntervalMs = 5;

double monotonicMicroseconds()
{
    // The timer starts on the first call and is shared by every context, so only differences mean
    // anything; nanoseconds divided by 1000 give microseconds.
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return double(timer.nsecsElapsed()) / 1000.0;
}

} // namespace

// The section order is copied now, from the data's list or the default order, so later changes to
// data.SectionOrder do not reach this generation.
PageContext::PageContext(Settings& settings_, AppState& app_, StatisticsData& data_,
                         const clLanguage& language_, Prompt& prompt_)
    : settings(settings_)
    , app(app_)
    , data(data_)
    , language(language_)
    , prompt(prompt_)
    , registry(&SectionRegistry::standard())
    , sectionOrder(data_.SectionOrder.isEmpty() ? SectionRegistry::defaultOrder() : data_.SectionOrder)
    , clock(&monotonicMicroseconds)
{
    // Started here, so the first yield waits a full interval after construction.
    m_sinceYield.start();
}

void PageContext::Statistic_AddLine(QStringView text)
{
    app.StatisticBuffer.appendLine(text);
}

void PageContext::Statistic_AddText(QStringView text)
{
    app.StatisticBuffer.append(text);
}

char* PageContext::Statistic_AddRoom(qsizetype n)
{
    return app.StatisticBuffer.appendRoom(n);
}

void PageContext::Statistic_SectionHeader(const QString& anchor, const QString& title, quint16 width)
{
    Statistic_AddLine(QStringLiteral("<div style='width:") + numberText(width, 0)
                      + QStringLiteral("px; background: #") + Get_Color(u"B_Title")
                      + QStringLiteral("; color: #") + Get_Color(u"T_Title")
                      + QStringLiteral("; font-weight: bold; line-height: 20px; font-size: 13px; "
                                       "border: 1px solid #000000; text-align: center;'>"));
    Statistic_AddLine(QStringLiteral("<span style='font-family: Tahoma, Arial, sans-serif; "
                                     "font-size: 14px; font-weight: bold;'><a name='")
                      + anchor + QStringLiteral("' style='color: #") + Get_Color(u"T_Title")
                      + QStringLiteral(";'>") + title + QStringLiteral("</a></span>"));
    Statistic_AddLine(u"</div>");
}

void PageContext::LanguageQuery(const QString& key)
{
    // Overwrites the shared buffer, so earlier text not yet written to the page is lost.
    data.LanguageBuffer = ::LanguageQuery(language, key);
}

void PageContext::LanguageQueryPlural(const QString& key)
{
    // The plural choice is a global setting (section 0), the same for every key.
    const bool plural = settings.Settings_Get_Boolean(0, QStringLiteral("UnitPlural"));
    data.LanguageBuffer = ::LanguageQuery(language, key, plural);
}

void PageContext::LanguageReplace(const PagePlaceholders& values)
{
    data.LanguageBuffer = ::LanguageReplace(data.LanguageBuffer, values);
}

const QString& PageContext::LanguageBuffer() const
{
    return data.LanguageBuffer;
}

std::pair<QString, QString> PageContext::nicknameValue() const
{
    // Escaped here, so callers that take the nickname from this pair never write it raw.
    return {QStringLiteral("NICKNAME"), Page::escapeText(app.GCNickname)};
}

QString PageContext::Get_Color(QStringView role) const
{
    return Page::Get_Color(app, role);
}

QString PageContext::Calc_Gradient(const QString& start, const QString& end, quint16 steps,
                                   quint16 position)
{
    return Page::Calc_Gradient(start, end, steps, position);
}

QString PageContext::DomainPrefix() const
{
    return Page::DomainPrefix(settings);
}

QString PageContext::Get_IMGCountryFlag(quint8 section, quint32 index) const
{
    return Page::Get_IMGCountryFlag(settings, data, section, index);
}

QString PageContext::Get_IMGCountryNameFlag(quint8 section, const QString& country) const
{
    return Page::Get_IMGCountryNameFlag(settings, data, section, country);
}

QString PageContext::Get_IMGCacheIcon(quint8 section, quint32 index) const
{
    return Page::Get_IMGCacheIcon(settings, data, section, index);
}

QString PageContext::alignment() const
{
    const QString align = settings.Settings_Get_String(0, QStringLiteral("Align"));
    // Returns the allowed spelling rather than the stored text, so only these three words reach
    // the markup; an empty or unknown value gives center.
    for (const char16_t* allowed : {u"left", u"center", u"right"}) {
        if (textEquals(align, QStringView(allowed)))
            return QString::fromUtf16(allowed);
    }
    return QStringLiteral("center");
}

QString PageContext::dateFormat() const
{
    return settings.Settings_Get_String(0, QStringLiteral("DateFormat"));
}

QString PageContext::dateText(const QDate& date) const
{
    return Tools::Conv_DateToString(date, dateFormat());
}

const Analysis::CountryFinds& PageContext::countryFinds()
{
    // Built from data once, on first use, and then reused; changes to data after that are not seen
    // by this context.
    if (!m_countryFinds)
        m_countryFinds = std::make_shared<const Analysis::CountryFinds>(data);
    return *m_countryFinds;
}

const Analysis::SpecialCountryEntries& PageContext::specialCountryEntries()
{
    // Built from app rather than data, and likewise kept for the rest of the context's life.
    if (!m_specialCountryEntries)
        m_specialCountryEntries = std::make_shared<const Analysis::SpecialCountryEntries>(app);
    return *m_specialCountryEntries;
}

void PageContext::yield()
{
    // Without processEvents, as in a run with no window, yield does nothing; with it, a call
    // within 5 ms of the last service returns at once, so a tight loop pays only the elapsed-time
    // check.
    if (!processEvents || m_sinceYield.elapsed() < kYieldIntervalMs)
        return;
    processEvents();
    // Restarted after servicing, so the time spent inside processEvents does not count toward the
    // next interval.
    m_sinceYield.restart();
}
