#include "windows/main/wndstatistics.h"

#include "app/core/exitcodes.h"
#include "app/core/windowtexts.h"
#include "app/gui/mnumain.h"
#include "model/appstate.h"
#include "model/statisticsdata.h"
#include "settings/settings.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>

WndStatistics::WndStatistics(AppState& app, Settings& settings, StatisticsData& data, MnuMain* menu,
                             QWidget* parent)
    : QMainWindow(parent), m_app(app), m_settings(settings), m_data(data), m_menu(menu)
{
    setObjectName(QStringLiteral("WndStatistics"));
    Layout();
    m_menu->addEnableHandler(this, [this] { Event_EnableMenuItems(); });
}

void WndStatistics::Layout()
{
    setWindowTitle(WndStatisticsTexts::LocWndTitle());
    setMenuBar(m_menu);
    // Title bar with a close button; resizable, but no maximize or minimize button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);

    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("PnlMain"));
    setCentralWidget(content);

    // The sizes are those of the content area; the menu bar comes on top.
    const int menuHeight = m_menu->sizeHint().height();
    setMinimumSize(ContentWidth, ContentMinHeight + menuHeight);
    setMaximumSize(32000, 32000);
    resize(ContentWidth, ContentHeight + menuHeight);
}

void WndStatistics::Event_EnableMenuItems()
{
    m_menu->item(QStringLiteral("AppMnuImportGPX"))->setEnabled(true);
    m_menu->item(QStringLiteral("AppMnuGenerateStats"))->setEnabled(m_data.GPX_ImportOK);
    m_menu->item(QStringLiteral("AppMnuFileAppExportCSV"))->setEnabled(m_data.GPX_ImportOK);
}

void WndStatistics::closeEvent(QCloseEvent* e)
{
    e->accept();
    QCoreApplication::exit(ExitCode::Normal);
}
