#pragma once

#include "platform/Seam.h"

#include <QString>

#include <functional>
#include <optional>

// The cloud-storage session that the e-mail editions keep their images
// with. No cloud-storage library is linked into this program: the null
// session, which every edition without an application key sees, is never
// linked, and neither is the one start-up installs for an edition with a key.
class CloudStorageSession : public Seam<CloudStorageSession> {
public:
    // Where the session may write: only the application's own folder.
    enum class Root { AppFolder };

    CloudStorageSession() = default;
    // The key and the secret are kept for the service only: never logged,
    // shown or stored.
    CloudStorageSession(QString appKey, QString appSecret, Root root)
        : appKey_(std::move(appKey)), appSecret_(std::move(appSecret)), root_(root)
    {
    }

    virtual bool isLinked() const { return false; }
    // Forgets every linked account.
    virtual void unlinkAll() {}
    // Starts the user's sign-in to link an account; false when it cannot
    // start, which without a cloud-storage library is always.
    virtual bool authenticate() { return false; }

    // The answer of a transfer: the value, or none with the reason. Comes on
    // the main thread, at the latest after the call returned.
    using Answer = std::function<void(const std::optional<QString> &value, const QString &error)>;
    static inline const QString noServiceError = QStringLiteral("No cloud storage service is built in.");
    // Stores the local file as remoteFileName in remoteFolder of the linked
    // account; answers the stored file's path.
    virtual void uploadFile(const QString & /*remoteFileName*/, const QString & /*remoteFolder*/,
                            const QString & /*localPath*/, const Answer &done)
    {
        done(std::nullopt, noServiceError);
    }
    // Answers the shared link of a stored file.
    virtual void loadSharableLink(const QString & /*path*/, const Answer &done) { done(std::nullopt, noServiceError); }

    bool hasAppKey() const { return !appKey_.isEmpty(); }
    Root root() const { return root_; }

private:
    QString appKey_;
    QString appSecret_;
    Root root_ = Root::AppFolder;
};
