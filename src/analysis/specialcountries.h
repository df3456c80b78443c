#pragma once
// The rows of section 22's country list: every country of the current finds with its
// count and the special-country entry it edits, if the user has switched something on
// for it (a country never configured has none, and so no block in the settings file).
// A state map is offered for eight countries and only while the user's own image
// domain is set up.

#include "model/appstate.h"
#include "model/statisticsdata.h"

#include <QHash>
#include <QString>
#include <QVector>

class Settings;

namespace Analysis {

struct SpecialCountryRow {
    QString name;
    qint64 index = -1;    // into the special-country arrays; -1: none yet
    quint32 finds = 0;    // under section 22's include switches
    bool mapOffered = false; // one of the eight state-map countries
};

// Every special country's entry found by its name in one lookup, letter case ignored;
// of two entries of one name the last wins, as AppState::SpecialCountries_GetIndex has it.
class SpecialCountryEntries {
public:
    explicit SpecialCountryEntries(const AppState& app);
    // The entry of the country; -1 for one the list does not hold.
    qint64 of(const QString& name) const;

private:
    QHash<QString, qint64> m_entryOf;
};

// The countries of the finds in ascending order, each counted once per call; without
// an own image domain the map switch of every listed state-map country is turned off.
// Adds no special country.
QVector<SpecialCountryRow> Fill_SpecialCountryRows(AppState& app, const StatisticsData& data,
                                                   const Settings& settings);
bool IsStateMapCountry(const QString& name);
// (0, "OwnDomainEnabled") is on and (0, "OwnDomainPrefix") is not empty.
bool OwnDomainReady(const Settings& settings);
// The count right-aligned in five characters.
QString CountryFindsText(quint32 finds);

} // namespace Analysis
