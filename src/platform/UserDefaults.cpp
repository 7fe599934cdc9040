/*
 * Keeps settings in memory and writes them to the file later. Reads look in values_ first and then
 * in registered_. A change goes into both values_ and waiting_, and scheduleWrite() queues one
 * call that ends in synchronize(), which merges waiting_ over a fresh read of the file. mutex_
 * guards the maps and the queued flag once the store is built.
 */
#include "UserDefaults.h"

#include "SettingsFile.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QSettings>
#include <QtDebug>

#include <utility>

namespace {

std::unique_ptr<UserDefaults> &standardInstance()
{
    static std::unique_ptr<UserDefaults> instance;
    return instance;
}

// Where QSettings keeps this application's settings: on Linux its native
// form is the INI form.
QString nativeSettingsPath() { return QSettings().fileName(); }

} // namespace

UserDefaults &UserDefaults::standard()
{
    auto &instance = standardInstance();
    // The default constructor is private, out of reach of make_unique, hence the plain new.
    if (!instance)
        instance.reset(new UserDefaults());
    return *instance;
}

void UserDefaults::useStorageFile(const QString &iniPath)
{
    // Destroys the earlier store, so a reference taken from standard() before this call must not
    // be used after it.
    standardInstance() = std::make_unique<UserDefaults>(iniPath);
}

UserDefaults::UserDefaults() : path_(nativeSettingsPath()), writeContext_(std::make_unique<QObject>())
{
    loadFile();
}

UserDefaults::UserDefaults(const QString &iniPath) : path_(iniPath), writeContext_(std::make_unique<QObject>())
{
    loadFile();
}

// Once the application is gone, so is what QSettings needs to set a file
// down: the store of the whole run wrote its changes as the application
// ended (writeStandardAtEnd).
UserDefaults::~UserDefaults()
{
    if (!waiting_.isEmpty() && QCoreApplication::instance())
        writeQuietly();
}

void UserDefaults::writeQuietly()
{
    if (const OperationResult written = synchronize(); !written)
        qWarning().noquote() << written.errorText();
}

void UserDefaults::writeStandardAtEnd()
{
    if (const std::unique_ptr<UserDefaults> &instance = standardInstance(); instance && !instance->waiting_.isEmpty())
        instance->writeQuietly();
}

void UserDefaults::loadFile()
{
    QString why;
    // After a failed read the store still works: values_ stays empty and the registered defaults
    // answer.
    if (std::optional<QVariantMap> stored = SettingsFile::read(path_, &why))
        values_ = std::move(*stored);
    else
        qWarning().noquote() << why;
}

void UserDefaults::registerDefaults(const QVariantMap &defaults)
{
    const QMutexLocker locked(&mutex_);
    // Defaults stay in memory and are not written to the file; registering a key again replaces
    // its default.
    for (auto it = defaults.begin(); it != defaults.end(); ++it)
        registered_.insert(it.key(), it.value());
}

QVariant UserDefaults::objectForKey(const QString &key) const
{
    const QMutexLocker locked(&mutex_);
    const auto set = values_.constFind(key);
    // A key found in neither map gives an invalid QVariant, which the typed getters turn into 0,
    // false or an empty result.
    return set != values_.constEnd() ? set.value() : registered_.value(key);
}

bool UserDefaults::hasValue(const QString &key) const
{
    const QMutexLocker locked(&mutex_);
    return values_.contains(key) || registered_.contains(key);
}

QString UserDefaults::stringForKey(const QString &key) const { return objectForKey(key).toString(); }
int UserDefaults::integerForKey(const QString &key) const { return objectForKey(key).toInt(); }
double UserDefaults::doubleForKey(const QString &key) const { return objectForKey(key).toDouble(); }
QStringList UserDefaults::stringListForKey(const QString &key) const { return objectForKey(key).toStringList(); }

bool UserDefaults::boolForKey(const QString &key) const
{
    // INI files hand booleans back as the texts "true" and "false".
    const QVariant v = objectForKey(key);
    // QVariant's own conversion would take a text such as "no" as true; here it gives false, while
    // "2" gives true.
    if (v.typeId() == QMetaType::QString)
        return v.toString() == QLatin1String("true") || v.toString().toInt() != 0;
    return v.toBool();
}

void UserDefaults::setObject(const QString &key, const QVariant &value)
{
    {
        // The lock ends with this block because scheduleWrite() takes the same non-recursive
        // mutex.
        const QMutexLocker locked(&mutex_);
        values_.insert(key, value);
        waiting_.insert(key, value);
    }
    scheduleWrite();
}

void UserDefaults::removeObjectForKey(const QString &key)
{
    {
        const QMutexLocker locked(&mutex_);
        values_.remove(key);
        // The empty entry records the removal; without it the next merge would bring the key back
        // from the file.
        waiting_.insert(key, std::nullopt);
    }
    scheduleWrite();
}

// Several changes of one command make one write.
void UserDefaults::scheduleWrite()
{
    if (!QCoreApplication::instance())
        return;
    // The static's initializer runs once, so the end routine is registered a single time however
    // many changes follow.
    static const bool atEnd = [] {
        qAddPostRoutine(&UserDefaults::writeStandardAtEnd);
        return true;
    }();
    static_cast<void>(atEnd);
    {
        const QMutexLocker locked(&mutex_);
        // Of three changes in a row, the first finds false and queues the write; the other two
        // find true and return.
        if (std::exchange(writeQueued_, true))
            return;
    }
    // Having writeContext_ as the context drops the queued call when the store is destroyed, so
    // the captured this cannot dangle.
    QMetaObject::invokeMethod(
        writeContext_.get(),
        [this] {
            {
                const QMutexLocker locked(&mutex_);
                // Cleared before writing, so that a change made from here on queues a write of its
                // own.
                writeQueued_ = false;
                // A direct synchronize() may have written everything in the meantime.
                if (waiting_.isEmpty())
                    return;
            }
            writeQuietly();
        },
        Qt::QueuedConnection);
}

OperationResult UserDefaults::synchronize()
{
    QString why;
    std::optional<QVariantMap> stored = SettingsFile::read(path_, &why);
    const QMutexLocker locked(&mutex_);
    if (!stored)
        return OperationResult::failure(why);
    if (waiting_.isEmpty()) {
        values_ = std::move(*stored);
        return OperationResult::success();
    }
    // With a=1, b=2 in the file and waiting_ holding b=5 and a removed, the result is b=5; keys
    // not waiting keep the file's values.
    for (auto it = waiting_.begin(); it != waiting_.end(); ++it) {
        if (it.value())
            stored->insert(it.key(), *it.value());
        else
            stored->remove(it.key());
    }
    if (OperationResult written = SettingsFile::write(path_, *stored); !written)
        return written;
    values_ = std::move(*stored);
    // The lock has been held since before the merge, so no change can arrive between the write and
    // this clear and be lost.
    waiting_.clear();
    return OperationResult::success();
}
