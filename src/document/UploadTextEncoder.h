#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The bytes of a page written for an upload, a preview or an export, in the
// page's chosen encoding: "Win-1251" gives Windows code page 1251, "UTF-8"
// gives UTF-8, anything else UTF-16 behind a byte-order mark (FF FE, then
// little-endian). A character code page 1251 lacks is written as an HTML
// character reference ("&#8364;"), so the file is never cut short.
class UploadTextEncoder {
public:
    static inline const QString Windows1251 = QStringLiteral("Win-1251");
    static inline const QString Windows1251Charset = QStringLiteral("windows-1251");
    static inline const QString Utf8 = QStringLiteral("UTF-8");

    UploadTextEncoder() = delete;

    // Whether the encoding named, as the page settings ("Win-1251") or a
    // page file ("windows-1251", in any case) name it, is code page 1251.
    static bool isWindows1251(const QString &encodingName);
    // The charset a page's head declares for the encoding setting: the
    // registered name "windows-1251" for "Win-1251", which browsers do not
    // know; the setting itself for the others.
    static QString charsetOf(const QString &encodingType);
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
