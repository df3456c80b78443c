/*
 * Runs one fetch of the update description in a small window of fixed size. The constructor builds
 * the two controls and takes the proxy from the service's state at that moment. InitUpdateCheck
 * arms the start timer, and TmrStartUpdate_Action starts the HTTPS fetch. UpdateSocket_Finished or
 * UpdateSocket_Error then write the outcome and arm the close timer. closeEvent stops both timers,
 * cancels the fetch and reports to the service once, and m_closed tells the service's SingleWindow
 * that this instance is finished before it is deleted.
 */
#include "windows/update/wndupdatecheck.h"

#include "app/core/dialogtexts.h"
#include "model/appstate.h"
#include "settings/settings.h"
#include "update/proxyport.h"
#include "windows/anchorlayout.h"
#include "windows/update/updateservice.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>

namespace {

// "Invalid Port" of the table: the proxy is on with a port no connection can use.
constexpr qint64 kInvalidPort = 107;

// showWithin passes these flags to setParent again, because reparenting otherwise replaces a
// widget's window flags.
const Qt::WindowFlags kFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
    | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint;

// One control's design rectangle within the 400 by 60 size given to AnchorLayout, with the edges
// it follows.
struct ControlRecord {
    const char* name;
    QRect rect;
    int anchors;
};

// In creation order.
const ControlRecord kControls[] = {
    {"PgbStatus", {8, 30, 384, 24}, AnchorLayout::Left | AnchorLayout::Top | AnchorLayout::Right},
    {"SttStatus", {16, 6, 376, 24}, AnchorLayout::Left | AnchorLayout::Top | AnchorLayout::Right},
};

} // namespace

WndUpdateCheck::WndUpdateCheck(UpdateService& service) : QWidget(nullptr, kFlags), m_service(service)
{
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
    Event_Open();
}

void WndUpdateCheck::Layout()
{
    setWindowTitle(WndUpdateCheckTexts::LocTitle());
    setFixedSize(400, 60);
}

void WndUpdateCheck::CreateControls()
{
    _CreateControls0();
}

void WndUpdateCheck::_CreateControls0()
{
    auto* anchors = new AnchorLayout(this, QSize(400, 60));
    // The table has only two entries, so any name other than "PgbStatus" builds the status label.
    for (const ControlRecord& record : kControls) {
        QWidget* control = nullptr;
        if (QLatin1String(record.name) == QLatin1String("PgbStatus")) {
            m_pgbStatus = new QProgressBar(this);
            m_pgbStatus->setRange(0, 100);
            m_pgbStatus->setValue(0);
            m_pgbStatus->setTextVisible(false);
            control = m_pgbStatus;
        } else {
            // The label shows the window title until TmrStartUpdate_Action writes the request
            // text.
            m_sttStatus = new QLabel(WndUpdateCheckTexts::LocTitle(), this);
            m_sttStatus->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            m_sttStatus->setTextInteractionFlags(Qt::NoTextInteraction);
            control = m_sttStatus;
        }
        control->setObjectName(QLatin1String(record.name));
        anchors->place(control, record.rect, record.anchors);
    }

    m_tmrClose.setSingleShot(true);
    // Both intervals come from the service options, by default 2000 ms before closing and 100 ms
    // before starting.
    m_tmrClose.setInterval(m_service.options().closeDelayMs);
    m_tmrStartUpdate.setSingleShot(true);
    m_tmrStartUpdate.setInterval(m_service.options().startDelayMs);
    connect(&m_tmrClose, &QTimer::timeout, this, [this] { TmrClose_Action(); });
    connect(&m_tmrStartUpdate, &QTimer::timeout, this, [this] { TmrStartUpdate_Action(); });
    connect(&m_updateSocket, &clUpdate::HttpsFetch::finished, this,
            [this](const clUpdate::FetchResult& result) { UpdateSocket_Finished(result); });
}

void WndUpdateCheck::Event_Open()
{
    // The proxy as it stands when the window is made. Credentials go into the proxy
    // alone, and only when it is on; without a proxy none are sent anywhere.
    const clUpdate::State& state = m_service.state();
    // With the proxy on and an unusable port, CheckProxy receives false, and TmrStartUpdate_Action
    // reports kInvalidPort instead of connecting directly without the proxy.
    m_proxyPortUnusable = state.ProxyFlag && !clUpdate::ProxyPortUsable(state.ProxyPort);
    const bool authenticate
        = m_service.settings().Settings_Get_Boolean(0, QStringLiteral("ProxyAuthentification"));
    m_proxy = clUpdate::CheckProxy(state.ProxyFlag && !m_proxyPortUnusable, state.ProxyURL, state.ProxyPort,
                                   authenticate, m_service.app().ProxyUsername, m_service.app().ProxyPassword);
}

void WndUpdateCheck::showWithin(QWidget* parent)
{
    // setParent hides the widget, so it runs only when the parent actually changes.
    if (parent != parentWidget())
        setParent(parent, kFlags);
    show();
    raise();
    activateWindow();
}

void WndUpdateCheck::InitUpdateCheck()
{
    // A request made while the fetch runs or the start timer is pending changes nothing.
    if (m_updateSocket.running() || m_tmrStartUpdate.isActive())
        return;
    // An outcome still on show gives way to the new check; its close timer must not
    // end the new one.
    m_tmrClose.stop();
    // TmrStartUpdate_Action starts a fetch only when this action is set.
    m_updateAction = QStringLiteral("CHECK");
    m_tmrStartUpdate.start();
}

void WndUpdateCheck::TmrStartUpdate_Action()
{
    if (m_updateAction != QLatin1String("CHECK"))
        return;
    m_sttStatus->setText(WndUpdateCheckTexts::LocRequestVersion());
    m_pgbStatus->setValue(0);
    // A range of 0 to 0 turns the bar into a busy indicator until the outcome is known.
    m_pgbStatus->setRange(0, 0);
    if (m_proxyPortUnusable) {
        // An unusable port fails through the same path as a network error, so its text shows and
        // the window still closes after the delay.
        UpdateSocket_Error(kInvalidPort);
        return;
    }
    clUpdate::FetchOptions options;
    options.proxy = m_proxy;
    options.tls = m_service.options().tls;
    options.userAgent = clUpdate::UserAgent();
    // The body is limited to DescriptionMaxBytes, and the whole request to checkTimeoutMs.
    options.maxBytes = clUpdate::DescriptionMaxBytes;
    options.totalTimeoutMs = m_service.options().checkTimeoutMs;
    m_updateSocket.start(m_service.options().descriptionUrl, options);
}

void WndUpdateCheck::UpdateSocket_Finished(const clUpdate::FetchResult& result)
{
    // A cancelled fetch leaves the window as it is.
    if (result.cancelled)
        return;
    if (!result.ok || result.httpStatus != 200) {
        // A transport failure reports its own code and an answer other than 200 reports its HTTP
        // status; for example, a 404 answer shows 404.
        UpdateSocket_Error(result.ok ? result.httpStatus : result.code);
        return;
    }
    m_pgbStatus->setRange(0, 100);
    m_pgbStatus->setValue(100);
    // The full bar is drawn at once, before UpdateVerify may open the offer window.
    m_pgbStatus->repaint();
    if (!m_service.UpdateVerify(m_updateSocket.body()))
        m_sttStatus->setText(WndUpdateCheckTexts::LocNoUpdate());
    // Offer or not, the outcome stays on show for closeDelayMs, and then the window closes.
    m_tmrClose.start();
}

void WndUpdateCheck::UpdateSocket_Error(qint64 code)
{
    // The proxy address is added to the failure line only for an HTTP proxy.
    const QString proxy
        = m_proxy.type() == QNetworkProxy::HttpProxy ? clUpdate::ProxyAddressText(m_proxy) : QString();
    m_sttStatus->setText(clUpdate::FailureLine(WndUpdateCheckTexts::LocError(), code, proxy));
    // Leaves busy mode so the bar stops moving; its value is left as it is.
    m_pgbStatus->setRange(0, 100);
    m_tmrClose.start();
}

void WndUpdateCheck::TmrClose_Action()
{
    close();
}

void WndUpdateCheck::closeEvent(QCloseEvent* event)
{
    // By the close timer or the close box alike: the request ends with the window
    // and the preferences' "Check now" works again.
    if (!m_closed) {
        // Setting the flag first means a second close event reports nothing, and SingleWindow::get
        // builds a new window from now on.
        m_closed = true;
        m_tmrClose.stop();
        m_tmrStartUpdate.stop();
        // Disconnecting before cancel means no finished signal caused by the cancel reaches this
        // closing window.
        m_updateSocket.disconnect(this);
        m_updateSocket.cancel();
        m_service.CheckWindowClosed();
    }
    QWidget::closeEvent(event);
}
