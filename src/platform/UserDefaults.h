#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <memory>

// The user's preferences: a QSettings store with registered defaults that
// answer for every key the user has not set. Keys are the system's own texts.
class UserDefaults {
public:
    // The process-wide store: the user's settings file, or the one chosen by
    // useStorageFile() (tests point it at a throwaway folder).
    static UserDefaults &standard();
    static void useStorageFile(const QString &iniPath);

    explicit UserDefaults(const QString &iniPath);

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
    void synchronize();
    // The file the settings live in.
    QString fileName() const { return settings_->fileName(); }

private:
    UserDefaults();
    std::unique_ptr<QSettings> settings_;
    QVariantMap registered_;
};
