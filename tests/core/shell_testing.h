#pragma once
// Stand-ins shared by the start-up tests with and without windows.

#include "app/core/secretstore.h"

#include <QString>

// A keyring in memory; `reachable` false makes every access fail like a desktop
// without a keyring service.
class MemorySecretStore final : public SecretStore {
public:
    bool readSecret(QString& secret) override
    {
        if (!reachable || !stored)
            return false;
        secret = value;
        return true;
    }
    bool writeSecret(const QString& secret) override
    {
        ++writes;
        if (!reachable)
            return false;
        stored = !secret.isEmpty();
        value = secret;
        return true;
    }

    bool reachable = true;
    bool stored = false;
    QString value;
    int writes = 0;
};
