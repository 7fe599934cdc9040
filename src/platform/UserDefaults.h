#pragma once

#include "platform/OperationResult.h"

#include <QMutex>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <memory>
#include <optional>

// The user's preferences: the values of the settings file (`SettingsFile`,
// QSettings' INI form) with registered defaults that answer for every key
// the user has not set. Keys are the system's own texts. A change holds at
// once for every reader; the file follows as a whole at the next turn of the
// event loop, at synchronize() and when the store goes. A write that fails
// keeps the earlier file byte for byte and the changes waiting for the next
// write; a command that changed the user's settings calls synchronize() (or
// `SettingsAlert::saveNow`) to learn of it and say so.
class UserDefaults {
public:
    // The process-wide store: the user's settings file, or the one chosen by
    // useStorageFile() (tests point it at a throwaway folder).
    static UserDefaults &standard();
    static void useStorageFile(const QString &iniPath);

    explicit UserDefaults(const QString &iniPath);
    // Writes what is still waiting while the application runs; a failure is
    // only logged, as there is nobody left to tell. The process-wide store
    // writes its changes as the application ends.
    ~UserDefaults();
    UserDefaults(const UserDefaults &) = delete;
    UserDefaults &operator=(const UserDefaults &) = delete;

    void registerDefaults(const QVariantMap &defaults);
    QVariant objectForKey(const QString &key) const;
    bool hasValue(const QString &key) const;

    QString stringForKey(const QString &key) const;
    int integerForKey(const QString &key) const;
    double doubleForKey(const QString &key) const;
    bool boolForKey(const QString &key) const;
    QStringList stringListForKey(const QString &key) const;

    void setObject(const QString &key, const QVariant &value);
    void removeObjectForKey(const QString &key);
    // Writes the changes not yet in the file now, over what the file holds
    // (another running copy may have written since), and takes in that
    // copy's values; nothing to write only reads the file again. Fails,
    // saying why, when the file cannot be written or the one there cannot
    // be read.
    OperationResult synchronize();
    // The file the settings live in.
    QString fileName() const { return path_; }

private:
    UserDefaults();
    void loadFile();
    void scheduleWrite();
    void writeQuietly();
    static void writeStandardAtEnd();

    QString path_;
    mutable QMutex mutex_;
    QVariantMap values_;
    // The changes not yet in the file: a key's new value, or none when it
    // was removed.
    QMap<QString, std::optional<QVariant>> waiting_;
    QVariantMap registered_;
    // The queued write goes with the store.
    std::unique_ptr<QObject> writeContext_;
    bool writeQueued_ = false;
};
