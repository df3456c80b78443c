#pragma once
// The small window in which one update check runs: a status line and a progress bar
// while the request for the update description runs, then the outcome for two
// seconds, after which the window closes itself. A successful answer goes to the
// update service, which opens the offer window when a newer build is announced.

#include "update/updatefetch.h"

#include <QNetworkProxy>
#include <QTimer>
#include <QWidget>

class QLabel;
class QProgressBar;
class UpdateService;

class WndUpdateCheck : public QWidget {
    Q_OBJECT
public:
    explicit WndUpdateCheck(UpdateService& service);

    bool isClosed() const { return m_closed; }

    // Shows the window over the parent window (none: a window of its own).
    void showWithin(QWidget* parent);
    // Starts the check a moment later, so that the window appears first. A check
    // already running goes on; one asked for while an outcome is shown starts anew.
    void InitUpdateCheck();

    QProgressBar* PgbStatus() const { return m_pgbStatus; }
    QLabel* SttStatus() const { return m_sttStatus; }
    const QTimer& TmrClose() const { return m_tmrClose; }
    const QTimer& TmrStartUpdate() const { return m_tmrStartUpdate; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void Event_Open();
    void TmrStartUpdate_Action();
    void UpdateSocket_Finished(const clUpdate::FetchResult& result);
    void UpdateSocket_Error(qint64 code);
    void TmrClose_Action();

    UpdateService& m_service;
    QProgressBar* m_pgbStatus = nullptr;
    QLabel* m_sttStatus = nullptr;
    QTimer m_tmrClose;
    QTimer m_tmrStartUpdate;
    clUpdate::HttpsFetch m_updateSocket;
    QNetworkProxy m_proxy;
    // Set when the proxy is on with a port no connection can use.
    bool m_proxyPortUnusable = false;
    QString m_updateAction;
    bool m_closed = false;
};
