#include "SettingsFile.h"

#include "AtomicFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

namespace {

constexpr char kTextContext[] = "SettingsFile";
constexpr char kNotWritten[] = QT_TRANSLATE_NOOP("SettingsFile", "The settings file “%1” could not be written: %2");
constexpr char kNoScratch[] =
    QT_TRANSLATE_NOOP("SettingsFile", "no scratch copy of the settings could be made in “%1”");
constexpr char kNotSetDown[] =
    QT_TRANSLATE_NOOP("SettingsFile", "the settings could not be set down in full in “%1”: %2");
constexpr char kNotWhole[] = QT_TRANSLATE_NOOP("SettingsFile", "they did not read back whole");
constexpr char kNoFolder[] = QT_TRANSLATE_NOOP("SettingsFile", "its folder could not be made");
constexpr char kUnreadable[] = QT_TRANSLATE_NOOP("SettingsFile", "The settings file “%1” could not be read: %2");

QString text(const char *source) { return QCoreApplication::translate(kTextContext, source); }

std::optional<QByteArray> bytesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

QVariantMap valuesOf(const QSettings &settings)
{
    QVariantMap values;
    for (const QString &key : settings.allKeys())
        values.insert(key, settings.value(key));
    return values;
}

// The values of an INI file; none when it cannot be read.
std::optional<QVariantMap> parsed(const QString &path)
{
    const QSettings settings(path, QSettings::IniFormat);
    if (settings.status() == QSettings::AccessError)
        return std::nullopt;
    return valuesOf(settings);
}

// A scratch folder of its own for each read and write. QSettings parses a
// file name once and answers from its cache after that, as long as the
// file's size and time look the same: a file is parsed under a name never
// seen before, a link to it, which costs no room on a full disk.
class Scratch {
public:
    Scratch() : folder_(QDir(QDir::tempPath()).filePath(QStringLiteral("quib-settings-XXXXXX"))) {}

    bool isValid() const { return folder_.isValid(); }
    QString path(const char *name) const { return folder_.filePath(QLatin1String(name)); }

    // The file's values, parsed afresh where a link can be made (else from
    // the file itself).
    std::optional<QVariantMap> parse(const QString &file) const
    {
        const QString link = path("read.ini");
        if (isValid() && QFile::link(QFileInfo(file).absoluteFilePath(), link))
            return parsed(link);
        return parsed(file);
    }

private:
    QTemporaryDir folder_;
};

// Why QSettings could not set the settings down: it says only that it
// failed, or nothing at all (its commit answering true over a cut file).
// Writing more than it got down, in the same place, gives the system's own
// words (a full disk, a file too large).
QString whyNotSetDown(const QString &setDown)
{
    // More than any buffer keeps back before it writes.
    constexpr qint64 kBeyond = 1 << 16;
    AtomicFile probe(setDown + QStringLiteral(".probe"), AtomicFile::Durability::WorkFile);
    probe.append(QByteArray(QFileInfo(setDown).size() + kBeyond, '\n'));
    if (probe.commit())
        return text(kNotWhole);
    return probe.reason();
}

bool isList(const QVariant &value)
{
    return value.typeId() == QMetaType::QStringList || value.typeId() == QMetaType::QVariantList;
}

bool sameValues(const QVariantMap &read, const QVariantMap &written)
{
    if (read.keys() != written.keys())
        return false;
    for (auto it = written.begin(); it != written.end(); ++it)
        if (!SettingsFile::readsBackAs(read.value(it.key()), it.value()))
            return false;
    return true;
}

} // namespace

bool SettingsFile::readsBackAs(const QVariant &read, const QVariant &written)
{
    if (read == written)
        return true;
    if (isList(written)) {
        const QVariantList items = written.toList();
        if (isList(read)) {
            const QVariantList readItems = read.toList();
            if (readItems.size() != items.size())
                return false;
            for (qsizetype i = 0; i < items.size(); ++i)
                if (!readsBackAs(readItems.at(i), items.at(i)))
                    return false;
            return true;
        }
        if (items.isEmpty())
            return !read.isValid();
        return items.size() == 1 && readsBackAs(read, items.first());
    }
    if (written.typeId() == QMetaType::QVariantMap && read.typeId() == QMetaType::QVariantMap)
        return sameValues(read.toMap(), written.toMap());
    if (read.typeId() == QMetaType::QString && written.canConvert<QString>() && !isList(read))
        return read.toString() == written.toString();
    return false;
}

std::optional<QVariantMap> SettingsFile::read(const QString &path, QString *errorText)
{
    if (!QFileInfo::exists(path))
        return QVariantMap();
    // Reading writes nothing: a full disk still gives the user's settings.
    QFile file(path);
    std::optional<QVariantMap> values;
    if (file.open(QIODevice::ReadOnly))
        values = Scratch().parse(path);
    if (!values && errorText)
        *errorText = text(kUnreadable).arg(path, file.errorString());
    return values;
}

OperationResult SettingsFile::write(const QString &path, const QVariantMap &values)
{
    const auto failure = [&path](const QString &reason) {
        return OperationResult::failure(text(kNotWritten).arg(path, reason));
    };
    const Scratch scratch;
    if (!scratch.isValid())
        return failure(text(kNoScratch).arg(QDir::tempPath()));
    const QString setDown = scratch.path("written.ini");
    const auto notSetDown = [&] { return failure(text(kNotSetDown).arg(QDir::tempPath(), whyNotSetDown(setDown))); };
    QVariantMap set;
    {
        QSettings settings(setDown, QSettings::IniFormat);
        for (auto it = values.begin(); it != values.end(); ++it)
            settings.setValue(it.key(), it.value());
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return notSetDown();
        // As QSettings names the keys it was given.
        set = valuesOf(settings);
    }
    const std::optional<QVariantMap> readBack = scratch.parse(setDown);
    if (!readBack || !sameValues(*readBack, set))
        return notSetDown();
    // QSettings sets down no file at all for no values.
    const std::optional<QByteArray> bytes =
        set.isEmpty() && !QFileInfo::exists(setDown) ? QByteArray() : bytesOf(setDown);
    if (!bytes)
        return notSetDown();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return failure(text(kNoFolder));
    return AtomicFile::write(path, *bytes);
}
