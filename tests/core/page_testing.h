#pragma once
// Shared pieces of the page tests: a fresh start (built-in colours, every section's
// defaults, the English page texts), a small import, a fixed clock, and the golden
// pages under fixtures/page.

#include "app/core/language.h"
#include "model/hosts.h"
#include "model/statisticsdata.h"
#include "model/text.h"
#include "page/images.h"
#include "page/pagecontext.h"
#include "settings_testing.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

struct PageFixture {
    StartUp start;
    StatisticsData data;
    clLanguage language;
    ScriptedPrompt prompt;
    double clockNow = 0.0;
    PageContext page;

    PageFixture()
        : page(start.settings, start.app, data, language, prompt)
    {
        Languages_Init(language, QString());
        page.clock = [this] { return clockNow; };
        data.DateToday = QDate(2024, 3, 5);
        data.DateGPXFile = QDate(2024, 3, 1);
    }

    Settings& settings() { return start.settings; }
    AppState& app() { return start.app; }
    QString buffer() const { return start.app.StatisticBuffer.toString(); }

    // Three finds by "Fizzy Bear" on three caches, the first on 1 February 2018.
    void addFinds()
    {
        app().GCNickname = QStringLiteral("Fizzy Bear");
        data.CountFounds = 3;
        data.CountCaches = 3;
        // Every per-find array holds the three finds, as after an import; the
        // attribute table keeps its own shape.
        data.forEachFindArray([this](auto& array) {
            if (static_cast<const void*>(&array) != static_cast<const void*>(&data.ArrayFoundAttributes))
                array.resize(3);
        });
        data.CachingPoints = 123.5;
        data.ArrayFoundDate = {QStringLiteral("2019-07-14"), QStringLiteral("2018-02-01"),
                               QStringLiteral("2020-01-01")};
        data.ArrayFoundCountry = {QStringLiteral("Germany"), QStringLiteral("Austria"),
                                  QStringLiteral("Germany")};
        data.ArrayFoundType = {0, 16, 2};
    }
};

// The lines of a text, each of which must end in CR LF; a stray CR or LF fails.
inline QStringList pageLines(const QString& text)
{
    QStringList lines;
    qsizetype from = 0;
    while (from < text.size()) {
        const qsizetype end = text.indexOf(QLatin1String("\r\n"), from);
        if (end < 0) {
            ADD_FAILURE() << "text after the last CR LF: " << text.mid(from).toStdString();
            break;
        }
        const QString line = text.mid(from, end - from);
        EXPECT_FALSE(line.contains(u'\r') || line.contains(u'\n')) << "bare line break in: " << line.toStdString();
        lines << line;
        from = end + 2;
    }
    return lines;
}

// A golden file of a fixture folder: stored with LF line ends, compared with CR LF
// after every line. "{WEB}" stands for the maker's web host and "{IMAGES}" for the
// default image prefix.
inline QString goldenIn(const QString& folder, const QString& name)
{
    QFile file(QStringLiteral(CACHELEDGER_FIXTURES "/") + folder + u'/' + name);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "missing golden file " << name.toStdString();
        return QString();
    }
    QString text = QString::fromUtf8(file.readAll());
    text.remove(u'\r');
    text.replace(u'\n', QLatin1String("\r\n"));
    text.replace(QLatin1String("{WEB}"), QLatin1String(Hosts::MakerWebHost));
    text.replace(QLatin1String("{IMAGES}"), Page::DefaultImagePrefix());
    return text;
}

// A golden page of the page assembly's fixtures.
inline QString golden(const QString& name)
{
    return goldenIn(QStringLiteral("page"), name);
}

#define EXPECT_PAGE(actual, goldenName) EXPECT_EQ((actual).toStdString(), golden(goldenName).toStdString())
