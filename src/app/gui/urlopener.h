#pragma once
// Hands addresses to the system (default browser, mail program). Tests put their own
// opener in place so that nothing is launched.

#include <QUrl>

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void openUrl(const QUrl& url) = 0;
};

// Opens through the desktop's default handlers.
class DesktopUrlOpener final : public UrlOpener {
public:
    void openUrl(const QUrl& url) override;
};
