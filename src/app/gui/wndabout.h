#pragma once
// The about window: the program's backdrop, its version and two links, one to the
// maker's web page and one that starts a mail to support. Not modal, not resizable;
// closing destroys it.

#include <QImage>
#include <QWidget>

class QLabel;
class UrlOpener;
class clURIText;

class clWndAbout : public QWidget {
    Q_OBJECT
public:
    // longVersion is the application's long version ("2.1 Final").
    clWndAbout(const QString& longVersion, UrlOpener& opener, QWidget* parent = nullptr);

    clURIText* SttLinkWebpage() const { return m_linkWebpage; }
    clURIText* SttLinkMailSupport() const { return m_linkMailSupport; }
    QLabel* LblVersion() const { return m_version; }

    QString SttLinkWebpage_InitURI() const;
    QString SttLinkMailSupport_InitURI() const;

    // The backdrop picture, drawn once and kept for the rest of the run.
    static const QImage& Backdrop();

    // Closed windows wait for the event loop to delete them.
    bool isClosed() const { return m_closed; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Layout();
    void _CreateControls0(const QString& longVersion, UrlOpener& opener);

    clURIText* m_linkWebpage = nullptr;
    clURIText* m_linkMailSupport = nullptr;
    QLabel* m_version = nullptr;
    bool m_closed = false;
};
