/*
 * Turns titles into file names, cuts strings, reads text from the application bundle and reports
 * sizes, the clock time and network reachability. Nothing is kept between calls;
 * gNameBasedFileNames picks which of two filters a title goes through. Failure shows in the return
 * value: no text for an unreadable bundle file, 0 for the size of a missing one, an empty name
 * when no character of a title survives.
 */
#include "DataCentre.h"

#include "editions/EditionSettings.h"
#include "platform/BundleInfo.h"
#include "platform/NetworkReachability.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>
#include <QTime>

namespace {

constexpr char fileNameCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-";
constexpr char timeOfDayFormat[] = "HH:mm:ss";

bool isSymbol(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Symbol_Math:
    case QChar::Symbol_Currency:
    case QChar::Symbol_Modifier:
    case QChar::Symbol_Other:
        return true;
    default:
        return false;
    }
}

// The looser rule of the name-based editions: white space, control
// characters, characters that are no characters and symbols go; punctuation
// stays, except the path separator, which would make the name a path.
QString nameBasedFileName(const QString &title)
{
    // Whole code points are tested because an emoji is two surrogates in a QString, and neither
    // half alone has a symbol category.
    QList<char32_t> kept;
    for (const char32_t c : title.toUcs4()) {
        if (QChar::isSpace(c) || QChar::category(c) == QChar::Other_Control || QChar::isNonCharacter(c) || isSymbol(c)
            || c == U'/')
            continue;
        kept.append(c);
    }
    const QString name = QString::fromUcs4(kept.constData(), kept.size());
    // Tested after the filtering, since ". ." becomes ".." only once its space is gone.
    return name == QLatin1String(".") || name == QLatin1String("..") ? QString() : name;
}

// Characters outside the list are dropped, not replaced: "Café 1/2" gives "Caf12", and "a b" and
// "ab" give the same name.
QString strictFileName(const QString &title)
{
    const QLatin1String allowed(fileNameCharacters);
    QString name;
    for (const QChar c : title) {
        if (allowed.contains(c))
            name.append(c);
    }
    return name;
}

} // namespace

bool DataCentre::isPlainFileName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && name != QLatin1String(".") && name != QLatin1String("..") && !name.contains(QChar(u'\0'));
}

QString DataCentre::quibSubstringToIndex(const QString &text, int n)
{
    // An index out of range keeps the whole text here and gives an empty one in
    // quibSubstringFromIndex, so both results for the same n still join to the original.
    return n >= 0 && n < text.size() ? text.left(n) : text;
}

QString DataCentre::quibSubstringFromIndex(const QString &text, int n)
{
    return n >= 0 && n < text.size() ? text.mid(n) : QString();
}

QString DataCentre::generateNewFileName(const QString &title)
{
    return gNameBasedFileNames ? nameBasedFileName(title) : strictFileName(title);
}

std::optional<QString> DataCentre::readBundleFile(const QString &name, const QString &type)
{
    // Joined before the check so that a separator in the type is refused too.
    const QString fileName = type.isEmpty() ? name : name + QLatin1Char('.') + type;
    if (name.isEmpty() || !isPlainFileName(fileName))
        return std::nullopt;
    QFile file(BundleInfo::pathForResource(fileName));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Stateless makes a character cut off at the end of the data an error instead of input held
    // for a next call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(file.readAll());
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

void DataCentre::printCurrentTime()
{
    qInfo().noquote() << QTime::currentTime().toString(QLatin1String(timeOfDayFormat));
}

qint64 DataCentre::grabFileSize(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() ? info.size() : 0;
}

QString DataCentre::grabFileSizeStr(const QString &path)
{
    return byteCountText(quint64(grabFileSize(path)));
}

QString DataCentre::byteCountText(quint64 bytes)
{
    // SI units step by 1000, so 1500 bytes read as 1.5 kB, with the default locale's decimal sign.
    return QLocale().formattedDataSize(qint64(bytes), 1, QLocale::DataSizeSIFormat);
}

quint64 DataCentre::sizeOfFolder(const QString &folderPath)
{
    quint64 total = 0;
    const QFileInfoList entries =
        QDir(folderPath).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // A negative size would wrap to a huge unsigned number, hence the floor of 0.
    for (const QFileInfo &entry : entries)
        total += quint64(std::max<qint64>(entry.size(), 0));
    return total;
}

bool DataCentre::isInternetConnection()
{
    return NetworkReachability::isReachable();
}
