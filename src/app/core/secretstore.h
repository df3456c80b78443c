#pragma once
// Where the proxy password is kept between runs: the system keyring in the program,
// memory in tests. The settings file never holds it.

#include <QString>

class SecretStore {
public:
    virtual ~SecretStore() = default;
    // The stored secret; false when there is none or the store cannot be reached.
    virtual bool readSecret(QString& secret) = 0;
    // Stores the secret; an empty text removes it. False when that failed.
    virtual bool writeSecret(const QString& secret) = 0;
};
