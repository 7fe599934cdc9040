/*
 * Turns page text into bytes and back for Windows code page 1251, UTF-8 and UTF-16. An encoding
 * name is first reduced to an Encoding, which picks the conversion; UTF-8 and UTF-16 go through
 * Qt, while code page 1251 and strict decoding run through one iconv loop with UTF-8 as the bridge
 * to QString. The handler passed to that loop decides whether input it cannot convert is replaced
 * or ends the conversion. Nothing is shared between calls, as each opens its own converter.
 */
#include "UploadTextEncoder.h"

#include <QStringEncoder>

#include <algorithm>
#include <cerrno>
#include <iconv.h>

namespace {

constexpr char kCodePage1251[] = "CP1251";
constexpr char kUtf8[] = "UTF-8";

// One conversion handle of iconv, closed with its owner.
class IconvHandle {
public:
    IconvHandle(const char *to, const char *from) : handle_(iconv_open(to, from)) {}
    ~IconvHandle()
    {
        if (isValid())
            iconv_close(handle_);
    }
    IconvHandle(const IconvHandle &) = delete;
    IconvHandle &operator=(const IconvHandle &) = delete;

    // iconv_open reports failure as the pointer value -1, not as null, so a null test would miss
    // it.
    bool isValid() const { return handle_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t get() const { return handle_; }

private:
    iconv_t handle_;
};

// The length in bytes of the UTF-8 sequence that starts with the byte.
int sequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    return 4;
}

// Runs the whole input through the converter; onInvalid gets the input at a
// sequence the target lacks and answers how many bytes it replaced, or none
// to give up.
template <typename OnInvalid>
std::optional<QByteArray> convert(const char *to, const char *from, QByteArray input, qsizetype outputPerInput,
                                  OnInvalid onInvalid)
{
    IconvHandle converter(to, from);
    if (!converter.isValid())
        return std::nullopt;
    QByteArray output;
    // The ratio is a first guess at the size, and the 4 spare bytes leave room for a whole UTF-8
    // character even for tiny input.
    QByteArray buffer(input.size() * outputPerInput + 4, '\0');
    char *in = input.data();
    size_t inLeft = size_t(input.size());
    while (inLeft > 0) {
        // Each pass starts with an empty buffer, while in and inLeft keep the place iconv reached
        // in the input.
        char *out = buffer.data();
        size_t outLeft = size_t(buffer.size());
        const size_t converted = iconv(converter.get(), &in, &inLeft, &out, &outLeft);
        // What was converted before a stop is saved first, so a replacement the handler appends
        // lands after it, in text order.
        output.append(buffer.constData(), buffer.size() - qsizetype(outLeft));
        if (converted != size_t(-1))
            break;
        // A full buffer is no error: its bytes are already in output, and the next pass goes on
        // from in.
        if (errno == E2BIG)
            continue;
        const std::optional<size_t> skipped = onInvalid(in, inLeft, output);
        if (!skipped)
            return std::nullopt;
        in += *skipped;
        inLeft -= *skipped;
    }
    return output;
}

QByteArray characterReference(char32_t codePoint) { return "&#" + QByteArray::number(quint32(codePoint)) + ';'; }

// Without the system's converter the ASCII half of the code page is enough.
QByteArray asciiWithReferences(const QString &text)
{
    QByteArray output;
    for (const char32_t codePoint : text.toUcs4()) {
        if (codePoint < 0x80)
            output += char(codePoint);
        else
            output += characterReference(codePoint);
    }
    return output;
}

} // namespace

UploadTextEncoder::Encoding UploadTextEncoder::encodingOf(const QString &encodingName)
{
    if (isWindows1251(encodingName))
        return Encoding::Windows1251;
    if (encodingName.compare(Utf8, Qt::CaseInsensitive) == 0)
        return Encoding::Utf8;
    return Encoding::Utf16;
}

bool UploadTextEncoder::isWindows1251(const QString &encodingName)
{
    return encodingName.compare(Windows1251, Qt::CaseInsensitive) == 0
           || encodingName.compare(Windows1251Charset, Qt::CaseInsensitive) == 0;
}

QString UploadTextEncoder::charsetOf(const QString &encodingType)
{
    return isWindows1251(encodingType) ? Windows1251Charset : encodingType;
}

QString UploadTextEncoder::charsetOf(Encoding encoding)
{
    switch (encoding) {
    case Encoding::Windows1251:
        return Windows1251Charset;
    case Encoding::Utf8:
        return Utf8;
    case Encoding::Utf16:
        break;
    }
    return Utf16;
}

QString UploadTextEncoder::encodingTypeOf(const QString &charset)
{
    return isWindows1251(charset) ? Windows1251 : charset;
}

QByteArray UploadTextEncoder::encode(const QString &text, const QString &encodingType)
{
    switch (encodingOf(encodingType)) {
    case Encoding::Windows1251:
        return windows1251(text);
    case Encoding::Utf8:
        return text.toUtf8();
    case Encoding::Utf16:
        break;
    }
    return utf16WithByteOrderMark(text);
}

QByteArray UploadTextEncoder::utf16WithByteOrderMark(const QString &text)
{
    QByteArray bytes("\xFF\xFE");
    // Utf16LE writes no mark of its own by default, so "A" gives FF FE 41 00 and empty text gives
    // the mark alone.
    bytes += QStringEncoder(QStringConverter::Utf16LE).encode(text);
    return bytes;
}

QByteArray UploadTextEncoder::windows1251(const QString &text)
{
    // A character the code page lacks (EILSEQ), or one cut short (EINVAL,
    // which valid UTF-8 from a QString never is), becomes a reference.
    const std::optional<QByteArray> output =
        convert(kCodePage1251, kUtf8, text.toUtf8(), 1, [](const char *in, size_t inLeft, QByteArray &out) {
            // For "é" the input stands at C3 A9: the lead byte gives length 2, and both bytes
            // become "&#233;". The minimum with inLeft keeps the step inside the input.
            const size_t length = std::min(size_t(sequenceLength(static_cast<unsigned char>(*in))), inLeft);
            out += characterReference(QString::fromUtf8(in, qsizetype(length)).toUcs4().value(0, U'\uFFFD'));
            return std::optional<size_t>(length);
        });
    // The handler never gives up, so output is missing just when the converter could not be
    // opened; "Да" then becomes "&#1044;&#1072;".
    return output ? *output : asciiWithReferences(text);
}

std::optional<QByteArray> UploadTextEncoder::windows1251Strictly(const QString &text)
{
    return convert(kCodePage1251, kUtf8, text.toUtf8(), 1,
                   [](const char *, size_t, QByteArray &) { return std::optional<size_t>(); });
}

QString UploadTextEncoder::fromWindows1251(const QByteArray &bytes)
{
    const std::optional<QByteArray> utf8 =
        convert(kUtf8, kCodePage1251, bytes, 3, [](const char *, size_t, QByteArray &out) {
            // Code page 1251 has one byte per character, so skipping 1 resumes at the next
            // character.
            out += "\xEF\xBF\xBD";
            return std::optional<size_t>(1);
        });
    return utf8 ? QString::fromUtf8(*utf8) : QString::fromLatin1(bytes);
}

std::optional<QString> UploadTextEncoder::decodeStrictly(const char *encoding, const QByteArray &bytes)
{
    const std::optional<QByteArray> utf8 =
        convert(kUtf8, encoding, bytes, 4, [](const char *, size_t, QByteArray &) { return std::optional<size_t>(); });
    // None means either bytes that are not valid in the encoding or a name the converter does not
    // know; empty input gives an empty string instead.
    if (!utf8)
        return std::nullopt;
    return QString::fromUtf8(*utf8);
}
