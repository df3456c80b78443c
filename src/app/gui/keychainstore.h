#pragma once
// The proxy password in the system keyring.

#include "app/core/secretstore.h"

class KeychainStore final : public SecretStore {
public:
    bool readSecret(QString& secret) override;
    bool writeSecret(const QString& secret) override;
};
