#pragma once
// A main window on the defaults of a fresh start, for tests of its controls. Controls
// that the window's table does not hold yet (the option pages still to be laid out)
// are stood in for by plain records of the right kind on a spare page, so that every
// binding and handler can be driven; a table that holds them uses its own.

#include "app/core/language.h"
#include "app/gui/mnumain.h"
#include "model/statisticsdata.h"
#include "windows/main/controlrecords.h"
#include "windows/main/optionbindings.h"
#include "windows/main/wndstatistics.h"

#include "../core/settings_testing.h"

#include <QSet>

#include <functional>
#include <map>
#include <memory>
#include <vector>

inline std::vector<Controls::Record> tableWithStandIns()
{
    using namespace Controls;
    std::vector<Record> records = MainWindow::allControlRecords();
    QSet<QString> have;
    for (const Record& r : records)
        have.insert(QLatin1String(r.name));
    int top = 38;
    auto add = [&](Record r) {
        if (have.contains(QLatin1String(r.name)))
            return;
        have.insert(QLatin1String(r.name));
        r.parent = "PnlSectionControl";
        r.page = 8; // the page no section shows
        r.rect = QRect(284, top, 300, 20);
        top += 2;
        records.push_back(std::move(r));
    };
    for (const MainWindow::OptionBinding& b : MainWindow::optionBindings()) {
        Record r{.name = b.control};
        switch (b.kind) {
        case MainWindow::BindingKind::Check:
            r.kind = Kind::CheckBox;
            break;
        case MainWindow::BindingKind::Number:
        case MainWindow::BindingKind::Text:
            r.kind = Kind::TextField;
            break;
        case MainWindow::BindingKind::RowIndex:
            r.kind = Kind::PopupMenu;
            for (int i = 0; i <= b.upper; ++i)
                r.rows.push_back(lit(i == 0 ? "0" : i == 1 ? "1" : "n"));
            r.listIndex = 0;
            break;
        case MainWindow::BindingKind::RowCode:
            r.kind = Kind::PopupMenu;
            for (const char* code : b.codes)
                r.rows.push_back(lit(code));
            r.listIndex = 0;
            break;
        case MainWindow::BindingKind::FreeText:
            r.kind = Kind::TextArea;
            break;
        }
        // The size pop-ups that follow a switch are laid out disabled.
        for (const MainWindow::OptionBinding& other : MainWindow::optionBindings())
            if (other.enables && qstrcmp(other.enables, b.control) == 0 && r.kind == Kind::PopupMenu)
                r.enabled = false;
        add(r);
    }
    for (const char* twin : {"Chk_10_IncludeVirtual", "Chk_12_IncludeVirtual", "Chk_13_IncludeVirtual",
                             "Chk_10_IncludeLocationless", "Chk_12_IncludeLocationless", "Chk_13_IncludeLocationless"})
        add({.kind = Kind::CheckBox, .name = twin});
    for (const char* list : {"LbxTextSection", "LbxMilestones", "LbxAttributesSelected"})
        add({.kind = Kind::ListBox, .name = list});
    add({.kind = Kind::PushButton, .name = "Btn_33_SelectFile", .text = lit("Select")});
    add({.kind = Kind::Label, .name = "Stt_33_FileName", .text = lit("-")});
    add({.kind = Kind::BevelButton, .name = "BtnFilters", .text = lit("Filter ->")});
    add({.kind = Kind::Timer, .name = "TmrUpdate", .period = 500});
    return records;
}

struct MainWindowUnderTest {
    StartUp start;
    StatisticsData data;
    clLanguage language;
    ScriptedPrompt prompt;
    MnuMain* bar = new MnuMain;
    std::vector<Controls::Record> records = tableWithStandIns();
    std::unique_ptr<WndStatistics> window;

    // `stored` runs on the settings before the window opens, as a settings file would.
    explicit MainWindowUnderTest(const std::function<void(Settings&)>& stored = {})
        : MainWindowUnderTest([&stored](AppState&, Settings& settings) {
              if (stored)
                  stored(settings);
          })
    {
    }
    // `lists` also fills the user's lists, as a settings file would.
    explicit MainWindowUnderTest(const std::function<void(AppState&, Settings&)>& lists)
    {
        if (lists)
            lists(start.app, start.settings);
        window = std::make_unique<WndStatistics>(start.app, start.settings, data, language, prompt, bar, nullptr,
                                                 records);
        window->clock = [] { return QDateTime(QDate(2024, 5, 1), QTime(12, 0)); };
        window->Open();
    }
    Settings& settings() { return start.settings; }
    template <class T>
    T* control(const char* name, int index = -1) const
    {
        T* c = window->control<T>(name, index);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
};

// Every stored value of every section, to compare a store before and after a change.
using StoreImage = std::map<std::pair<int, QString>, QString>;
inline StoreImage storeImage(const Settings& settings)
{
    StoreImage image;
    for (int n = 0; n < settings.Section_Settings.size(); ++n)
        for (const auto& [k, v] : settings.Section_Settings.at(n).entries())
            image[{n, k}] = v;
    return image;
}

// The entries that differ between two images (added, removed or changed).
inline std::vector<std::pair<int, QString>> changedKeys(const StoreImage& before, const StoreImage& after)
{
    std::vector<std::pair<int, QString>> changed;
    for (const auto& [k, v] : after)
        if (auto it = before.find(k); it == before.end() || it->second != v)
            changed.push_back(k);
    for (const auto& [k, v] : before)
        if (!after.count(k))
            changed.push_back(k);
    return changed;
}
