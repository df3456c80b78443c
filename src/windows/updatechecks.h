#pragma once
// What the preferences dialog needs of the update check: the proxy for its
// connections and a check started by hand, attached to a parent window.

#include <QString>

class QWidget;

class UpdateChecks {
public:
    virtual ~UpdateChecks() = default;
    // Keeps the proxy for every later check and download.
    virtual void SetProxy(const QString& address, qint64 port, bool enabled) = 0;
    // Shows the update check window and starts the check; returns at once.
    virtual void UpdateCheck(QWidget* parent) = 0;
};
