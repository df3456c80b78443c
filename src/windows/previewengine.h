#pragma once
// The embedded HTML engine of the preview window. The preview document is served
// from memory under a scheme of its own, so it has no size limit, reads no local
// file and still shows the page's images from the web; page scripts are off, and
// every link the user follows opens in the system's browser.

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineUrlSchemeHandler>

class QWebEngineProfile;
class UrlOpener;

namespace PreviewEngine {

inline constexpr char Scheme[] = "cacheledger-preview";

// Must run before the QApplication is created: registers the preview scheme and, only
// when the program runs as the superuser (where the engine refuses its sandbox),
// switches the engine's sandbox off.
void Prepare();

// Whether Prepare ran in time, so that the engine can show the preview.
bool Ready();

// Address of the preview document: the preview file's path in the working directory
// under the preview scheme, so that relative links name files beside it.
QUrl DocumentUrl(const QString& workingDir);

// Where a followed link goes: a link relative to the preview document names a file
// beside the preview file; every other address is kept.
QUrl ExternalUrl(const QUrl& url);

// Applies the settings under which the preview runs.
void Secure(QWebEnginePage& page);

} // namespace PreviewEngine

// Serves the current preview document; every other address of the scheme fails.
class PreviewSchemeHandler : public QWebEngineUrlSchemeHandler {
    Q_OBJECT
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
    void setDocument(const QUrl& url, const QByteArray& utf8);
    void requestStarted(QWebEngineUrlRequestJob* job) override;

private:
    QUrl m_url;
    QByteArray m_document;
};

// The preview's page: loads only its own document and hands every followed link and
// every new window to the link opener.
class PreviewPage : public QWebEnginePage {
    Q_OBJECT
public:
    PreviewPage(QWebEngineProfile* profile, UrlOpener& opener, QObject* parent = nullptr);
    void setDocumentUrl(const QUrl& url) { m_documentUrl = url; }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;

private:
    UrlOpener& m_opener;
    QUrl m_documentUrl;
};
