/*
 * Registers the preview scheme before the application starts, serves one in-memory HTML document
 * under it, and decides which navigations a preview page may load. Prepare registers the scheme,
 * and Ready later checks that registration. DocumentUrl builds the address that both
 * PreviewSchemeHandler and PreviewPage compare against. ExternalUrl turns an address of the scheme
 * back into a local file address before it goes to the UrlOpener. PreviewPage and LinkCatcherPage
 * both apply Secure and pass followed links to the opener instead of loading them.
 */
#include "windows/previewengine.h"

#include "app/gui/urlopener.h"
#include "page/pagedocument.h"

#include <QBuffer>
#include <QDir>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

#include <unistd.h>

namespace PreviewEngine {

void Prepare()
{
    // The superuser test comes before the Ready check, so it applies on every call, and a value
    // the user already set for the variable is left alone.
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (Ready())
        return;
    QWebEngineUrlScheme scheme(Scheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    // Neither local nor secure: the document reaches the page's images on the web,
    // plain http ones included, but no file.
    scheme.setFlags({});
    QWebEngineUrlScheme::registerScheme(scheme);
}

bool Ready()
{
    // For a name that is not registered, schemeByName returns a scheme with another name, so
    // comparing the names tells whether Prepare registered it.
    return QWebEngineUrlScheme::schemeByName(Scheme).name() == Scheme;
}

QUrl DocumentUrl(const QString& workingDir)
{
    QUrl url;
    url.setScheme(QLatin1String(Scheme));
    url.setPath(QDir(workingDir).absoluteFilePath(QLatin1String(PageDocument::PreviewFileName)));
    return url;
}

QUrl ExternalUrl(const QUrl& url)
{
    if (url.scheme() != QLatin1String(Scheme))
        return url;
    // The path of a preview-scheme address is an absolute local path, as DocumentUrl built it, so
    // it becomes a file address; the fragment is kept so that an anchor still applies in the
    // opened file.
    QUrl file = QUrl::fromLocalFile(url.path());
    file.setFragment(url.fragment());
    return file;
}

void Secure(QWebEnginePage& page)
{
    QWebEngineSettings* s = page.settings();
    s->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    s->setAttribute(QWebEngineSettings::LocalStorageEnabled, false);
    s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    s->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
}

} // namespace PreviewEngine

void PreviewSchemeHandler::setDocument(const QUrl& url, const QByteArray& utf8)
{
    m_url = url;
    m_document = utf8;
}

void PreviewSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job)
{
    // The fragment is removed before the comparison, so the document's own anchors are served,
    // while any other path of the scheme fails.
    if (job->requestUrl().adjusted(QUrl::RemoveFragment) != m_url) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    // The buffer is a child of the job, so it lives as long as the reply and is deleted with the
    // job.
    auto* buffer = new QBuffer(job);
    buffer->setData(m_document);
    buffer->open(QIODevice::ReadOnly);
    job->reply(QByteArrayLiteral("text/html;charset=UTF-8"), buffer);
}

namespace {

// Stands in for a new window that a link asks for: its first address goes to the
// link opener, and it loads nothing itself.
class LinkCatcherPage : public QWebEnginePage {
public:
    LinkCatcherPage(QWebEngineProfile* profile, UrlOpener& opener, QObject* parent)
        : QWebEnginePage(profile, parent), m_opener(opener)
    {
        PreviewEngine::Secure(*this);
    }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override
    {
        // Only the first navigation reaches the opener; every later request is refused without
        // opening anything.
        if (!m_done) {
            m_done = true;
            m_opener.openUrl(PreviewEngine::ExternalUrl(url));
            // deleteLater is used because the engine is still inside this call.
            deleteLater();
        }
        return false;
    }

private:
    UrlOpener& m_opener;
    bool m_done = false;
};

} // namespace

PreviewPage::PreviewPage(QWebEngineProfile* profile, UrlOpener& opener, QObject* parent)
    : QWebEnginePage(profile, parent), m_opener(opener)
{
    PreviewEngine::Secure(*this);
}

bool PreviewPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame)
{
    // The document itself, and jumps to its own anchors.
    if (url.adjusted(QUrl::RemoveFragment) == m_documentUrl)
        return true;
    // A subframe, such as an embedded page, may load only from http or https; every other scheme
    // is refused.
    if (!isMainFrame)
        return url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http");
    // The main frame never leaves the document; only a clicked link is handed on, so any other
    // kind of main-frame navigation opens nothing.
    if (type == NavigationTypeLinkClicked)
        m_opener.openUrl(PreviewEngine::ExternalUrl(url));
    return false;
}

QWebEnginePage* PreviewPage::createWindow(WebWindowType)
{
    // The catcher is parented to this page and deletes itself after its first navigation.
    return new LinkCatcherPage(profile(), m_opener, this);
}
