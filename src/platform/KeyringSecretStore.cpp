/*
 * Files secrets in the system keyring and turns to memory once a write there has failed. That
 * first failed write sets refused_, which nothing here clears: from then on reads, writes and
 * removals leave the keyring alone and use only the fallback. Each keyring call runs a job inside
 * a local event loop, which gives the asynchronous library a synchronous face.
 */
#include "KeyringSecretStore.h"

#include <qt6keychain/keychain.h>

#include <QDebug>
#include <QEventLoop>

namespace {

// qtkeychain answers asynchronously; callers of the store need the answer
// now, and a keyring answers within moments.
void runToCompletion(QKeychain::Job &job)
{
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    // The callers keep their jobs on the stack and read the error after the wait, so a job must
    // not delete itself when it finishes.
    job.setAutoDelete(false);
    job.start();
    // Timers and other queued events still run during the wait, so other code of this thread can
    // run before the call returns; only user input is held back.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

KeyringSecretStore::KeyringSecretStore(QString keyringName, QObject *parent)
    : QObject(parent), keyringName_(std::move(keyringName))
{
}

QString KeyringSecretStore::keyringService(const QString &service) const
{
    return keyringName_ + QLatin1Char('/') + service;
}

std::optional<QString> KeyringSecretStore::readSecret(const QString &service, const QString &account)
{
    // A secret is held here because the keyring did not take it, so it goes before an older one
    // the keyring may still have.
    if (std::optional<QString> held = fallback_.readSecret(service, account))
        return held;
    if (refused_)
        return std::nullopt;
    QKeychain::ReadPasswordJob job(keyringService(service));
    job.setKey(account);
    runToCompletion(job);
    if (job.error() == QKeychain::NoError)
        return job.textData();
    // A missing entry is an ordinary answer and gives no warning. A failed read does not set
    // refused_, so the next write still tries the keyring.
    if (job.error() != QKeychain::EntryNotFound)
        qWarning().noquote() << "The keyring could not be read:" << job.errorString();
    return std::nullopt;
}

bool KeyringSecretStore::writeSecret(const QString &service, const QString &account, const QString &secret)
{
    if (!refused_) {
        QKeychain::WritePasswordJob job(keyringService(service));
        job.setKey(account);
        job.setTextData(secret);
        runToCompletion(job);
        if (job.error() == QKeychain::NoError) {
            // readSecret() asks the fallback first, so a copy left there would hide the secret
            // just stored.
            fallback_.removeSecret(service, account);
            return true;
        }
        noteRefusal(job.error(), job.errorString());
    }
    return fallback_.writeSecret(service, account, secret);
}

bool KeyringSecretStore::removeSecret(const QString &service, const QString &account)
{
    fallback_.removeSecret(service, account);
    if (refused_)
        return true;
    QKeychain::DeletePasswordJob job(keyringService(service));
    job.setKey(account);
    runToCompletion(job);
    // An entry that was not there counts as removed, so removing twice succeeds both times.
    return job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound;
}

QString KeyringSecretStore::refusalReason(int keychainError, const QString &libraryText)
{
    QString what;
    switch (keychainError) {
    case QKeychain::NoBackendAvailable:
        what = QStringLiteral("No keyring service is running (the desktop's Secret Service or KWallet).");
        break;
    case QKeychain::AccessDenied:
    case QKeychain::AccessDeniedByUser:
        what = QStringLiteral("The keyring service (the desktop's Secret Service or KWallet) refused access; it "
                              "may be locked.");
        break;
    case QKeychain::NotImplemented:
        what = QStringLiteral("This system's keyring service cannot store passwords.");
        break;
    default:
        what = QStringLiteral("The keyring service (the desktop's Secret Service or KWallet) did not store the "
                              "password.");
        break;
    }
    const QString detail = libraryText.trimmed();
    if (!detail.isEmpty() && detail.compare(QLatin1String("Unknown error"), Qt::CaseInsensitive) != 0)
        what += QStringLiteral(" (%1)").arg(detail);
    return what + QStringLiteral(" The password is kept for this run only.");
}

void KeyringSecretStore::noteRefusal(int keychainError, const QString &libraryText)
{
    const QString reason = refusalReason(keychainError, libraryText);
    qWarning().noquote() << "The keyring refused a password:" << reason;
    // Set before the signal, so a directly connected slot already finds isPersistent() false. The
    // secret itself enters the fallback only after the slots have returned.
    refused_ = true;
    emit keyringRefused(reason);
}
