#pragma once
// The window that offers a newer build: the announced version beside the running one,
// the release notes of the newer build, and its download with progress and cancel.
// A download lands, verified, on the desktop or in the folder chosen in the
// preferences. Addresses that are not https are not fetched: the window shows them
// as links for the browser instead.

#include "update/updatedescription.h"
#include "update/updatedownload.h"

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class QWebEngineProfile;
class QWebEngineView;
class clURIText;
class UpdateService;

class WndUpdateShow : public QWidget {
    Q_OBJECT
public:
    explicit WndUpdateShow(UpdateService& service);
    ~WndUpdateShow() override;

    bool isClosed() const { return m_closed; }

    // The release notes viewer; null when the notes are shown as a link or no HTML
    // engine is available.
    QWebEngineView* HTMLReleaseNotes() const { return m_htmlReleaseNotes; }
    QLabel* SttNewVersion() const { return m_sttNewVersion; }
    QPushButton* BtnClose() const { return m_btnClose; }
    QLabel* SttVersionInfo() const { return m_sttVersionInfo; }
    QPushButton* BtnDownload() const { return m_btnDownload; }
    QProgressBar* PgbDownload() const { return m_pgbDownload; }
    QLabel* SttDownload() const { return m_sttDownload; }
    QLabel* Canvas1() const { return m_canvas1; }
    // Shown instead of the viewer or the Download button for an address that is not https.
    clURIText* LnkReleaseNotes() const { return m_lnkReleaseNotes; }
    clURIText* LnkDownload() const { return m_lnkDownload; }
    // The address the viewer was given (empty when none).
    QUrl releaseNotesAddress() const { return m_releaseNotes; }
    // The running download, for a look at its temporary file.
    const clUpdate::UpdateDownload& download() const { return m_dlSocket; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
    QWidget* createControl(const char* name);
    void Event_Open();
    void BtnClose_Action();
    void BtnDownload_Action();
    void dlSocket_Connected();
    void dlSocket_HeadersReceived(int httpStatus);
    void dlSocket_ReceiveProgress(qint64 received, qint64 total);
    void dlSocket_Finished(const clUpdate::DownloadOutcome& outcome);
    void CancelDownload();
    void showReady(bool enabled);

    UpdateService& m_service;
    // What the check that opened the window announced; a later check does not change it.
    const clUpdate::Announcement m_announced;
    bool m_closed = false;
    bool m_cancelButton = false;
    bool m_toCustomFolder = false;
    QUrl m_releaseNotes;
    clUpdate::UpdateDownload m_dlSocket;

    QWebEngineProfile* m_profile = nullptr;
    QWebEngineView* m_htmlReleaseNotes = nullptr;
    QLabel* m_sttNewVersion = nullptr;
    QPushButton* m_btnClose = nullptr;
    QLabel* m_sttVersionInfo = nullptr;
    QPushButton* m_btnDownload = nullptr;
    QProgressBar* m_pgbDownload = nullptr;
    QLabel* m_sttDownload = nullptr;
    QLabel* m_canvas1 = nullptr;
    clURIText* m_lnkReleaseNotes = nullptr;
    clURIText* m_lnkDownload = nullptr;
};
