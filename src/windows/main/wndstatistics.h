#pragma once
// The main window: title, the program's menu bar and the frame that its three
// wizard pages will fill. Closing it ends the program.

#include <QMainWindow>

struct AppState;
struct StatisticsData;
class MnuMain;
class Settings;

class WndStatistics : public QMainWindow {
    Q_OBJECT
public:
    // Takes the menu bar over as its own.
    WndStatistics(AppState& app, Settings& settings, StatisticsData& data, MnuMain* menu,
                  QWidget* parent = nullptr);

    MnuMain* menu() const { return m_menu; }
    StatisticsData& data() { return m_data; }

    // Size of the content area below the menu bar, as the window is first built.
    static constexpr int ContentWidth = 670;
    static constexpr int ContentHeight = 530;
    static constexpr int ContentMinHeight = 520;

    // Runs each time the menus are prepared while this window is in front.
    void Event_EnableMenuItems();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void Layout();

    AppState& m_app;
    Settings& m_settings;
    StatisticsData& m_data;
    MnuMain* m_menu;
};
