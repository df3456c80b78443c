#include "app/gui/keychainstore.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>

namespace {

const QString kService = QStringLiteral("CacheLedger");
const QString kKey = QStringLiteral("ProxyPassword");

// The keyring answers asynchronously; start-up and shut-down wait for it.
bool runJob(QKeychain::Job& job)
{
    job.setAutoDelete(false);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
    return job.error() == QKeychain::NoError;
}

} // namespace

bool KeychainStore::readSecret(QString& secret)
{
    QKeychain::ReadPasswordJob job(kService);
    job.setKey(kKey);
    if (!runJob(job))
        return false;
    secret = job.textData();
    return true;
}

bool KeychainStore::writeSecret(const QString& secret)
{
    if (secret.isEmpty()) {
        QKeychain::DeletePasswordJob job(kService);
        job.setKey(kKey);
        // Nothing stored is as good as removed.
        return runJob(job) || job.error() == QKeychain::EntryNotFound;
    }
    QKeychain::WritePasswordJob job(kService);
    job.setKey(kKey);
    job.setTextData(secret);
    return runJob(job);
}
