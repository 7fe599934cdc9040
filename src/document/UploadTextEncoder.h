#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The bytes of a page written for an upload, a preview or an export, in the
// page's chosen encoding: "Win-1251" gives Windows code page 1251, "UTF-8"
// gives UTF-8, anything else UTF-16 behind a byte-order mark (FF FE, then
// little-endian). Names are compared without letter case. A character code
// page 1251 lacks is written as an HTML character reference ("&#8364;"), so
// the file is never cut short.
class UploadTextEncoder {
public:
    static inline const QString Windows1251 = QStringLiteral("Win-1251");
    static inline const QString Windows1251Charset = QStringLiteral("windows-1251");
    static inline const QString Utf8 = QStringLiteral("UTF-8");
    static inline const QString Utf16 = QStringLiteral("UTF-16");

    enum class Encoding { Windows1251, Utf8, Utf16 };

    UploadTextEncoder() = delete;

    // The encoding a page leaves in by the name its settings or its head
    // give: code page 1251 for "Win-1251" and "windows-1251", UTF-8 for
    // "UTF-8", UTF-16 for any other name (a page file written elsewhere may
    // declare "ISO-8859-1"), which browsers read by its byte-order mark.
    static Encoding encodingOf(const QString &encodingName);
    // Whether the encoding named, as the page settings ("Win-1251") or a
    // page file ("windows-1251") name it, is code page 1251.
    static bool isWindows1251(const QString &encodingName);
    // The charset a page's head declares for the encoding setting: the
    // registered name "windows-1251" for "Win-1251", which browsers do not
    // know; the setting itself for the others.
    static QString charsetOf(const QString &encodingType);
    // The charset a head declares for a page in the encoding:
    // "windows-1251", "UTF-8" or "UTF-16".
    static QString charsetOf(Encoding encoding);
    // The setting a head's charset stands for: "Win-1251" for code page 1251
    // however it is named (older pages declare "Win-1251"), else the charset.
    static QString encodingTypeOf(const QString &charset);

    static QByteArray encode(const QString &text, const QString &encodingType);
    static QByteArray windows1251(const QString &text);
    static QByteArray utf16WithByteOrderMark(const QString &text);
    // Code page 1251 without references: none when the text holds a
    // character the code page lacks.
    static std::optional<QByteArray> windows1251Strictly(const QString &text);
    // The text of code page 1251 bytes; the one byte the code page leaves
    // undefined reads as U+FFFD.
    static QString fromWindows1251(const QByteArray &bytes);
    // The text of bytes in the system converter's encoding ("CP1251",
    // "GB18030"); none when a byte sequence is not valid in it.
    static std::optional<QString> decodeStrictly(const char *encoding, const QByteArray &bytes);
};
