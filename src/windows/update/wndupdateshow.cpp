/*
 * Presents a newer announced build: a version line, the release notes in an embedded engine view
 * or as a link, and a Download button that turns into Cancel while a clUpdate::UpdateDownload
 * runs. The announcement is taken from the service's state when the window is built. createControl
 * makes the controls in kControls order and returns null for any it leaves out. Event_Open then
 * fills in the texts and chooses between the button and the link for each address. Download
 * signals drive the progress bar and status label, and dlSocket_Finished resets the button and
 * reports the result through the service's prompt.
 */
#include "windows/update/wndupdateshow.h"

#include "app/core/dialogtexts.h"
#include "app/core/version.h"
#include "app/gui/uritext.h"
#include "model/prompt.h"
#include "settings/settings.h"
#include "windows/anchorlayout.h"
#include "windows/previewengine.h"
#include "windows/update/updateservice.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QWebEngineProfile>
#include <QWebEngineView>

namespace {

// The size in which the kControls rectangles are designed, and also the window's starting size.
constexpr QSize kDesignSize(600, 400);

struct ControlRecord {
    const char* name;
    QRect rect;
    int anchors;
};

constexpr int L = AnchorLayout::Left, T = AnchorLayout::Top, R = AnchorLayout::Right, B = AnchorLayout::Bottom;

// In creation order; the two links stand in for the viewer and the Download button
// when their address is not https.
const ControlRecord kControls[] = {
    {"HTMLReleaseNotes", {60, 54, 532, 300}, L | T | R | B},
    {"SttNewVersion", {60, 8, 532, 24}, L | T | R},
    {"BtnClose", {472, 366, 120, 24}, R | B},
    {"SttVersionInfo", {60, 32, 532, 20}, L | T | R},
    {"BtnDownload", {340, 366, 120, 24}, R | B},
    {"PgbDownload", {60, 374, 270, 20}, L | R | B},
    {"SttDownload", {60, 358, 270, 14}, L | R | B},
    {"Canvas1", {8, 8, 48, 48}, L | T},
    {"LnkReleaseNotes", {60, 54, 532, 20}, L | T | R},
    {"LnkDownload", {60, 366, 400, 24}, L | R | B},
};

// A pointSize of 0 or less keeps the label's default font size.
QLabel* label(QWidget* parent, const QString& text, qreal pointSize, bool bold)
{
    auto* l = new QLabel(parent);
    // The version line shows text of the update description: never as markup.
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont font = l->font();
    if (pointSize > 0)
        font.setPointSizeF(pointSize);
    font.setBold(bold);
    l->setFont(font);
    return l;
}

} // namespace

WndUpdateShow::WndUpdateShow(UpdateService& service)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint),
      m_service(service), m_announced(service.state().announced)
{
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
    Event_Open();
}

WndUpdateShow::~WndUpdateShow()
{
    // Disconnected first, so no download signal reaches a window that is being destroyed.
    m_dlSocket.disconnect(this);
    // The page goes before its profile.
    delete m_htmlReleaseNotes;
    // The profile was made without a parent, so nothing else deletes it.
    delete m_profile;
}

void WndUpdateShow::Layout()
{
    setWindowTitle(WndUpdateShowTexts::WindowTitle());
    resize(kDesignSize);
    setMinimumSize(400, 240);
    setMaximumSize(32000, 32000);
}

void WndUpdateShow::CreateControls()
{
    _CreateControls0();
}

QWidget* WndUpdateShow::createControl(const char* name)
{
    const QLatin1String n(name);
    if (n == QLatin1String("HTMLReleaseNotes")) {
        // When ReleaseNotesAddress rejects the address, or the preview scheme was not registered
        // in time, no viewer is made and Event_Open decides whether the link shows instead.
        m_releaseNotes = clUpdate::ReleaseNotesAddress(m_announced.ReleaseNotesURL);
        if (!m_releaseNotes.isValid() || !PreviewEngine::Ready())
            return nullptr;
        // A profile of its own, kept off the disk; no scripts; links go to the browser.
        m_profile = new QWebEngineProfile;
        m_htmlReleaseNotes = new QWebEngineView(this);
        // The page is a child of the view, so deleting the view in the destructor removes the page
        // before the profile.
        auto* page = new PreviewPage(m_profile, m_service.opener(), m_htmlReleaseNotes);
        // Only the release notes address and its own anchors load in the main frame; any link in
        // it goes to the opener.
        page->setDocumentUrl(m_releaseNotes);
        m_htmlReleaseNotes->setPage(page);
        return m_htmlReleaseNotes;
    }
    if (n == QLatin1String("SttNewVersion"))
        return m_sttNewVersion = label(this, WndUpdateShowTexts::LocNewVersion(), 0, true);
    if (n == QLatin1String("BtnClose")) {
        m_btnClose = new QPushButton(WndUpdateShowTexts::LocClose(), this);
        // Only Download is the default button, so Return never triggers Close.
        m_btnClose->setAutoDefault(false);
        connect(m_btnClose, &QPushButton::clicked, this, [this] { BtnClose_Action(); });
        return m_btnClose;
    }
    if (n == QLatin1String("SttVersionInfo"))
        return m_sttVersionInfo = label(this, QStringLiteral("-"), 10, false);
    if (n == QLatin1String("BtnDownload")) {
        m_btnDownload = new QPushButton(WndUpdateShowTexts::LocDownload(), this);
        m_btnDownload->setDefault(true);
        connect(m_btnDownload, &QPushButton::clicked, this, [this] { BtnDownload_Action(); });
        return m_btnDownload;
    }
    if (n == QLatin1String("PgbDownload")) {
        m_pgbDownload = new QProgressBar(this);
        m_pgbDownload->setRange(0, 100);
        m_pgbDownload->setValue(0);
        m_pgbDownload->setTextVisible(false);
        m_pgbDownload->hide();
        return m_pgbDownload;
    }
    if (n == QLatin1String("SttDownload")) {
        m_sttDownload = label(this, QString(), 9, false);
        m_sttDownload->hide();
        return m_sttDownload;
    }
    if (n == QLatin1String("Canvas1")) {
        m_canvas1 = new QLabel(this);
        m_canvas1->setEnabled(false);
        m_canvas1->setFocusPolicy(Qt::NoFocus);
        // When the application has no window icon, the style's information icon is used instead.
        const QIcon icon = QApplication::windowIcon().isNull()
            ? style()->standardIcon(QStyle::SP_MessageBoxInformation) : QApplication::windowIcon();
        m_canvas1->setPixmap(icon.pixmap(48, 48));
        return m_canvas1;
    }
    // The two links: the announced address, opened in the browser.
    auto* link = new clURIText(m_service.opener(), this);
    link->hide();
    const clUpdate::Announcement& announced = m_announced;
    if (n == QLatin1String("LnkReleaseNotes")) {
        link->setText(announced.ReleaseNotesURL);
        // The link opens the announced address it captured here, whatever text it shows.
        link->InitURI = [url = announced.ReleaseNotesURL] { return url; };
        return m_lnkReleaseNotes = link;
    }
    link->setText(WndUpdateShowTexts::LocOpenInBrowser());
    link->setToolTip(announced.DownloadURL);
    link->InitURI = [url = announced.DownloadURL] { return url; };
    return m_lnkDownload = link;
}

void WndUpdateShow::_CreateControls0()
{
    auto* anchors = new AnchorLayout(this, kDesignSize);
    for (const ControlRecord& record : kControls) {
        if (QWidget* control = createControl(record.name)) {
            control->setObjectName(QLatin1String(record.name));
            anchors->place(control, record.rect, record.anchors);
        }
    }
    // Download comes before Close in the tab order, unlike their order in the table.
    setTabOrder(m_btnDownload, m_btnClose);

    connect(&m_dlSocket, &clUpdate::UpdateDownload::connected, this, [this] { dlSocket_Connected(); });
    connect(&m_dlSocket, &clUpdate::UpdateDownload::headersReceived, this,
            [this](int status) { dlSocket_HeadersReceived(status); });
    connect(&m_dlSocket, &clUpdate::UpdateDownload::progress, this,
            [this](qint64 received, qint64 total) { dlSocket_ReceiveProgress(received, total); });
    connect(&m_dlSocket, &clUpdate::UpdateDownload::finished, this,
            [this](const clUpdate::DownloadOutcome& outcome) { dlSocket_Finished(outcome); });
}

void WndUpdateShow::Event_Open()
{
    const clUpdate::Announcement& announced = m_announced;
    // Built from the announced human-readable version and this build's long version.
    m_sttVersionInfo->setText(WndUpdateShowTexts::LocAvailVersion() + u' ' + announced.VersionHuman
                              + QStringLiteral(", ") + WndUpdateShowTexts::LocThisVersion() + u' '
                              + QLatin1String(AppVersion::LongVersion));
    // A viewer loads the notes. Without one, the link shows only for an address that is present
    // but invalid, so a valid address without a ready engine shows neither.
    if (m_htmlReleaseNotes)
        m_htmlReleaseNotes->load(m_releaseNotes);
    else if (!announced.ReleaseNotesURL.isEmpty() && !m_releaseNotes.isValid())
        m_lnkReleaseNotes->show();

    // These options are set before any start, so every download uses them.
    m_dlSocket.options.tls = m_service.options().tls;
    m_dlSocket.options.stallTimeoutMs = m_service.options().downloadStallMs;
    m_dlSocket.options.totalTimeoutMs = m_service.options().downloadTimeoutMs;
    // Only an https address is downloaded here; any other goes to the browser.
    if (!clUpdate::IsSecureAddress(announced.DownloadURL)) {
        m_btnDownload->hide();
        // With an empty download address, neither the button nor the link is shown.
        if (!announced.DownloadURL.isEmpty())
            m_lnkDownload->show();
    }
}

void WndUpdateShow::showReady(bool enabled)
{
    // While m_cancelButton is false, the next click starts a download.
    m_cancelButton = false;
    m_btnDownload->setText(WndUpdateShowTexts::LocDownload());
    m_btnDownload->setEnabled(enabled);
}

void WndUpdateShow::BtnDownload_Action()
{
    // A click during a download cancels it; the button stays disabled until CancelDownload calls
    // showReady and enables it again.
    if (m_cancelButton) {
        m_btnDownload->setEnabled(false);
        CancelDownload();
        return;
    }
    m_btnDownload->setText(WndUpdateShowTexts::LocCancel());
    m_cancelButton = true;

    const clUpdate::Announcement& announced = m_announced;
    // The folder is passed as a function, so the settings and the desktop are read only when
    // UpdateDownload asks for them; m_toCustomFolder chooses which success message to show.
    auto destination = [this] {
        const Settings& settings = m_service.settings();
        const bool custom = settings.Settings_Get_Boolean(0, QStringLiteral("UpdateCustomPathEnabled"));
        const QString path = settings.Settings_Get_String(0, QStringLiteral("UpdateCustomPath"));
        const QString desktop = m_service.options().desktopFolder();
        const QString folder = clUpdate::DownloadFolder(custom, path, desktop);
        m_toCustomFolder = folder != desktop;
        return folder;
    };
    // When start fails, the user sees an error and the button returns to Download, and the
    // progress controls stay hidden.
    if (!m_dlSocket.start(announced.DownloadURL, announced.DownloadName, announced.Sha256, destination)) {
        m_service.prompt().error(WndUpdateShowTexts::Loc_Error_NoFolderitem());
        showReady(true);
        return;
    }
    m_pgbDownload->setValue(0);
    // The bar stays busy until a 200 status gives it a percentage range.
    m_pgbDownload->setRange(0, 0);
    // A status of an earlier attempt would read as this one's until the connection stands.
    m_sttDownload->clear();
    m_pgbDownload->show();
    m_sttDownload->show();
}

void WndUpdateShow::dlSocket_Connected()
{
    m_sttDownload->setText(QStringLiteral("Connected"));
}

void WndUpdateShow::dlSocket_HeadersReceived(int httpStatus)
{
    // Only a 200 answer switches to a percentage; any other status keeps the bar busy until the
    // download finishes.
    if (httpStatus == 200)
        m_pgbDownload->setRange(0, 100);
}

void WndUpdateShow::dlSocket_ReceiveProgress(qint64 received, qint64 total)
{
    m_pgbDownload->setValue(int(clUpdate::GetPercent(received, total)));
    m_sttDownload->setText(clUpdate::ShowBytes(received) + u' ' + WndUpdateShowTexts::LocReceived());
}

void WndUpdateShow::dlSocket_Finished(const clUpdate::DownloadOutcome& outcome)
{
    switch (outcome.kind) {
    case clUpdate::DownloadOutcome::Cancelled:
        // CancelDownload has shown it.
        return;
    case clUpdate::DownloadOutcome::Failed: {
        // A missing or mismatched checksum reads as "not verified" rather than as a plain error.
        const bool unverified
            = outcome.code == clUpdate::ChecksumMissing || outcome.code == clUpdate::ChecksumMismatch;
        m_sttDownload->setText(clUpdate::FailureLine(
            unverified ? WndUpdateShowTexts::LocNotVerified() : WndUpdateShowTexts::LocError(), outcome.code));
        m_pgbDownload->setRange(0, 100);
        m_pgbDownload->setValue(0);
        // The button keeps its current enabled state and returns to Download.
        showReady(m_btnDownload->isEnabled());
        return;
    }
    case clUpdate::DownloadOutcome::FolderFailed:
        m_pgbDownload->hide();
        m_sttDownload->hide();
        showReady(true);
        // The folder that could not be written is shown with native separators.
        m_service.prompt().error(WndUpdateShowTexts::LocCantSave() + QStringLiteral("\n\n")
                                 + QDir::toNativeSeparators(outcome.folder));
        return;
    case clUpdate::DownloadOutcome::Done:
        m_pgbDownload->hide();
        m_sttDownload->hide();
        // After a finished download, Download stays disabled for the rest of this window's life.
        showReady(false);
        m_service.prompt().message(
            (m_toCustomFolder ? WndUpdateShowTexts::LocDownloadedFolder() : WndUpdateShowTexts::LocDownloaded())
            + QStringLiteral("\n\n") + QDir::toNativeSeparators(outcome.path));
        return;
    }
}

void WndUpdateShow::CancelDownload()
{
    // The download is cancelled first; then the bar is reset, "Canceled" is shown, and the button
    // is enabled again.
    m_dlSocket.cancel();
    m_pgbDownload->setValue(0);
    m_pgbDownload->setRange(0, 100);
    m_sttDownload->setText(QStringLiteral("Canceled"));
    showReady(true);
}

void WndUpdateShow::BtnClose_Action()
{
    close();
}

void WndUpdateShow::closeEvent(QCloseEvent* event)
{
    // Also by the close box: a running download ends and leaves no partial file.
    if (m_cancelButton)
        CancelDownload();
    // Deletion waits for the event loop, so this flag lets SingleWindow build a fresh offer window
    // on its next use.
    m_closed = true;
    QWidget::closeEvent(event);
}

void WndUpdateShow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // Escape acts as a click on Close, so the window closes through the same path.
        m_btnClose->click();
        return;
    }
    // Return or Enter starts or cancels the download only while the button is visible and enabled;
    // otherwise the key goes to the base class.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && m_btnDownload->isVisible()
        && m_btnDownload->isEnabled()) {
        m_btnDownload->click();
        return;
    }
    QWidget::keyPressEvent(event);
}
