#include "UserDefaults.h"

namespace {
std::unique_ptr<UserDefaults> &standardInstance()
{
    static std::unique_ptr<UserDefaults> instance;
    return instance;
}
} // namespace

UserDefaults &UserDefaults::standard()
{
    auto &instance = standardInstance();
    if (!instance)
        instance.reset(new UserDefaults());
    return *instance;
}

void UserDefaults::useStorageFile(const QString &iniPath)
{
    standardInstance() = std::make_unique<UserDefaults>(iniPath);
}

UserDefaults::UserDefaults() : settings_(std::make_unique<QSettings>()) {}

UserDefaults::UserDefaults(const QString &iniPath)
    : settings_(std::make_unique<QSettings>(iniPath, QSettings::IniFormat))
{
}

void UserDefaults::registerDefaults(const QVariantMap &defaults)
{
    for (auto it = defaults.begin(); it != defaults.end(); ++it)
        registered_.insert(it.key(), it.value());
}

QVariant UserDefaults::objectForKey(const QString &key) const
{
    if (settings_->contains(key))
        return settings_->value(key);
    return registered_.value(key);
}

bool UserDefaults::hasValue(const QString &key) const
{
    return settings_->contains(key) || registered_.contains(key);
}

QString UserDefaults::stringForKey(const QString &key) const { return objectForKey(key).toString(); }
int UserDefaults::integerForKey(const QString &key) const { return objectForKey(key).toInt(); }
double UserDefaults::doubleForKey(const QString &key) const { return objectForKey(key).toDouble(); }
QStringList UserDefaults::stringListForKey(const QString &key) const { return objectForKey(key).toStringList(); }

bool UserDefaults::boolForKey(const QString &key) const
{
    // INI files hand booleans back as the texts "true" and "false".
    const QVariant v = objectForKey(key);
    if (v.typeId() == QMetaType::QString)
        return v.toString() == QLatin1String("true") || v.toString().toInt() != 0;
    return v.toBool();
}

void UserDefaults::setObject(const QString &key, const QVariant &value) { settings_->setValue(key, value); }
void UserDefaults::removeObjectForKey(const QString &key) { settings_->remove(key); }
void UserDefaults::synchronize() { settings_->sync(); }
