#include "OutgoingPageCopy.h"

#include "AtomicFile.h"
#include "UploadTextEncoder.h"

#include "model/datacentre/DataCentre.h"
#include "model/datacentre/PageMarkers.h"
#include "model/datacentre/PageTextCodec.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr char kTextContext[] = "OutgoingPageCopy";
constexpr char kNotRead[] = QT_TRANSLATE_NOOP("OutgoingPageCopy", "The page file “%1” could not be read.");
constexpr char kNotEncodable[] = QT_TRANSLATE_NOOP(
    "OutgoingPageCopy", "The page file “%1” holds characters that %2 cannot represent, so it was not written. "
                        "Choose another encoding in its page settings or remove those characters.");
constexpr char kPasswordMissing[] = QT_TRANSLATE_NOOP(
    "OutgoingPageCopy", "No mail password is stored for the form of the page file “%1”, so it was not written.");

QString text(const char *source) { return QCoreApplication::translate(kTextContext, source); }

const QString kPhp = QStringLiteral("php");

// The head's charset declaration up to its closing quote.
QString charsetLine(const QString &encodingName)
{
    return QString(PageMarkers::CharsetMarker) + encodingName + QLatin1Char('"');
}

// The page with its head declaring UTF-8 where it declared UTF-16.
QString declaringUtf8(QString page)
{
    const QString declared = charsetLine(OutgoingPageCopy::Utf16);
    const qsizetype at = page.indexOf(declared);
    if (at >= 0)
        page.replace(at, declared.size(), charsetLine(UploadTextEncoder::Utf8));
    return page;
}

} // namespace

std::optional<QByteArray> OutgoingPageCopy::read(const QString &path)
{
    QFile file(path);
    if (file.size() > PageTextCodec::MaximumFileSize || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

FormMailPassword OutgoingPageCopy::passwordOf(const QString &pageFile, SecretStore &secrets)
{
    const std::optional<QByteArray> bytes = read(pageFile);
    if (!bytes)
        return {};
    return FormMailPassword::ofPageText(decode(*bytes, DataCentre::grabEncodingType(pageFile)), secrets);
}

OperationResult OutgoingPageCopy::write(const QString &source, const FormMailPassword &password, bool runsAsPhp,
                                        const QString &copy)
{
    const QString name = QFileInfo(source).fileName();
    if (password.isMissing())
        return OperationResult::failure(text(kPasswordMissing).arg(name));
    const std::optional<QByteArray> bytes = read(source);
    if (!bytes)
        return OperationResult::failure(text(kNotRead).arg(source));
    const QString declared = DataCentre::grabEncodingType(source);
    QString page = decode(*bytes, declared);
    QString encodingName = declared;
    if (runsAsPhp && declared == Utf16) {
        page = declaringUtf8(page);
        encodingName = UploadTextEncoder::Utf8;
    }
    if (OperationResult fits = password.checkEncoding(encodingName); !fits)
        return fits;
    const std::optional<QByteArray> encoded = encode(password.insertInto(page), encodingName);
    if (!encoded)
        return OperationResult::failure(text(kNotEncodable).arg(name, encodingName));
    return AtomicFile::write(copy, *encoded);
}

bool OutgoingPageCopy::runsAsPhp(const QString &pageFileExtension, const QString &publishExtension)
{
    return pageFileExtension.compare(kPhp, Qt::CaseInsensitive) == 0
           || publishExtension.compare(kPhp, Qt::CaseInsensitive) == 0;
}

std::optional<QByteArray> OutgoingPageCopy::encode(const QString &text, const QString &encodingName)
{
    if (UploadTextEncoder::isWindows1251(encodingName))
        return UploadTextEncoder::windows1251Strictly(text);
    if (encodingName == Utf16)
        return UploadTextEncoder::utf16WithByteOrderMark(text);
    return text.toUtf8();
}

QString OutgoingPageCopy::decode(const QByteArray &bytes, const QString &encodingName)
{
    const bool hasByteOrderMark = bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
    if (UploadTextEncoder::isWindows1251(encodingName) && !hasByteOrderMark)
        return UploadTextEncoder::fromWindows1251(bytes);
    return PageTextCodec::decode(bytes);
}
