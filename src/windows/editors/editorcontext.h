#pragma once
// What every list editor of the main window works with: its controls, found by record
// name, and the program's state that it edits in place (nothing is confirmed; the
// settings file receives the lists when the program ends).

#include <QObject>

#include <functional>

class Prompt;
class Settings;
struct AppState;
struct StatisticsData;

namespace Editors {

struct EditorContext {
    std::function<QObject*(const char* name)> control;
    AppState& app;
    Settings& settings;
    StatisticsData& data;
    Prompt& prompt;

    template <class T>
    T* get(const char* name) const
    {
        return qobject_cast<T*>(control(name));
    }
};

// Registers what a control does when the window opens (in creation order).
using OpenRegistrar = std::function<void(QObject* control, std::function<void()> behaviour)>;

} // namespace Editors
