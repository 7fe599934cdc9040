/*
 * Turns the bytes of a contact file into cards, one line at a time. PhysicalLines cuts the device
 * into raw lines, unfold joins continuations into logical lines, and the callback in
 * VCardReader::read parses these and keeps track of whether a card is open. Properties that a card
 * stores are decoded by applyProperty, and a card is handed on when its END line arrives. Problems
 * are thrown as Failure and become a returned VCardError in VCardReader::read, so the first one
 * ends the reading.
 */
#include "VCardReader.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QCryptographicHash>
#include <QIODevice>
#include <QStringDecoder>

#include <functional>
#include <optional>
#include <utility>

namespace {

QString tr(const char *text) { return QCoreApplication::translate("VCardReader", text); }

// A line after unfolding, with the number of its first physical line.
struct LogicalLine {
    QByteArray bytes;
    int number = 0;
};

struct Parameter {
    QByteArray name; // upper case; empty for a 2.1 bare value such as "HOME"
    QByteArray value;
};

struct ContentLine {
    QByteArray name; // upper case, without its group
    QList<Parameter> parameters;
    QByteArray value;
};

// Thrown by the helpers and caught in VCardReader::read, passing through unfold and its callback
// on the way, so no step in between has to hand errors on.
class Failure {
public:
    Failure(int line, QString message) : error{line, std::move(message)} {}
    VCardError error;
};

Failure lineTooLong(int line, qsizetype limit)
{
    return Failure(line, tr("The line is longer than %1 bytes.").arg(limit));
}

Failure fileTooLarge(qsizetype limit)
{
    return Failure(0, tr("The contact file is larger than %1 bytes.").arg(limit));
}

bool isNameChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

bool isValidName(const QByteArray &name)
{
    if (name.isEmpty())
        return false;
    for (char c : name)
        if (!isNameChar(c))
            return false;
    return true;
}

bool isQuotedPrintable(const QByteArray &head)
{
    return head.toUpper().contains("QUOTED-PRINTABLE");
}

// The lines of a device, split at CR LF, LF or CR, read a block at a time:
// no line longer than the limit is ever held.
class PhysicalLines {
public:
    PhysicalLines(QIODevice &device, const VCardLimits &limits) : device_(device), limits_(limits) {}

    // The next line, or false at the end of the device.
    bool next(QByteArray &line)
    {
        // from is where the search for a line end resumes, so a line spread over many blocks is
        // not scanned again from its start.
        for (qsizetype from = at_;;) {
            qsizetype end = from;
            while (end < buffer_.size() && buffer_[end] != '\n' && buffer_[end] != '\r')
                ++end;
            // A CR at the block's end may be the first half of CR LF.
            const bool complete = end < buffer_.size() && (buffer_[end] == '\n' || end + 1 < buffer_.size() || atEnd_);
            if (complete) {
                line = buffer_.mid(at_, end - at_);
                // Steps over both bytes of CR LF, so the pair counts as one line end and not as a
                // line plus an empty one.
                at_ = end + (buffer_[end] == '\r' && end + 1 < buffer_.size() && buffer_[end + 1] == '\n' ? 2 : 1);
                ++number_;
                return true;
            }
            // Checked before more is read, so a line without an end cannot grow the buffer without
            // bound. The line is not counted yet, hence number_ + 1.
            if (end - at_ > limits_.maxLineLength)
                throw lineTooLong(number_ + 1, limits_.maxLineLength);
            if (atEnd_) {
                if (at_ >= buffer_.size())
                    return false;
                line = buffer_.mid(at_);
                at_ = buffer_.size();
                ++number_;
                return true;
            }
            // The consumed lines are dropped and from is rebased to the new start: with at_ at 100
            // and end at 130, the search goes on at 30. A CR kept back at the block's end is
            // looked at again there, now with its successor.
            from = end - at_;
            buffer_.remove(0, at_);
            at_ = 0;
            const QByteArray block = device_.read(kBlockSize);
            // An empty block marks the end, and the loop goes round once more to deliver a
            // held-back CR or an unterminated last line.
            atEnd_ = block.isEmpty();
            buffer_ += block;
            // A device whose size was not known is held to the limit as it
            // is read.
            read_ += block.size();
            if (read_ > limits_.maxFileSize)
                throw fileTooLarge(limits_.maxFileSize);
        }
    }

    int number() const { return number_; }

private:
    static constexpr qsizetype kBlockSize = 64 * 1024;

    QIODevice &device_;
    const VCardLimits &limits_;
    QByteArray buffer_;
    qsizetype at_ = 0;
    qsizetype read_ = 0;
    bool atEnd_ = false;
    int number_ = 0;
};

// Joins folded lines as they are read, and hands each logical line on: a
// line that starts with a space or tab continues the one before, and a
// quoted-printable value ending in "=" continues on the next line.
void unfold(QIODevice &device, const VCardLimits &limits, const std::function<void(const LogicalLine &)> &take)
{
    const qsizetype maxLineLength = limits.maxLineLength;
    PhysicalLines lines(device, limits);
    std::optional<LogicalLine> last;
    qsizetype colon = -1; // in the last logical line, once seen
    bool quotedPrintable = false;
    for (QByteArray physical; lines.next(physical);) {
        // Tested against the line gathered so far, before the new piece is added. It wins over
        // folding: after a soft break a leading space belongs to the value and is kept.
        const bool softBreak = quotedPrintable && last && last->bytes.endsWith('=');
        const bool folded = !physical.isEmpty() && (physical[0] == ' ' || physical[0] == '\t');
        qsizetype searchFrom = 0;
        if (last && (softBreak || folded)) {
            if (softBreak)
                last->bytes.chop(1); // the "=" of the soft break
            searchFrom = last->bytes.size();
            last->bytes += softBreak ? physical : physical.mid(1);
        } else {
            if (last)
                take(*last);
            last = LogicalLine{physical, lines.number()};
            colon = -1;
            quotedPrintable = false;
        }
        if (last->bytes.size() > maxLineLength)
            throw lineTooLong(last->number, maxLineLength);
        // Only the new part is searched, so long folded lines stay linear.
        if (colon < 0) {
            colon = last->bytes.indexOf(':', searchFrom);
            quotedPrintable = colon > 0 && isQuotedPrintable(last->bytes.left(colon));
        }
    }
    if (last)
        take(*last);
}

// The parameters section runs to the first colon outside double quotes.
ContentLine parseContentLine(const LogicalLine &line)
{
    const QByteArray &bytes = line.bytes;
    qsizetype colon = -1;
    bool quoted = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '"')
            quoted = !quoted;
        else if (bytes[i] == ':' && !quoted) {
            colon = i;
            break;
        }
    }
    if (colon < 0)
        throw Failure(line.number, tr("The line has no colon between its name and its value."));

    // The part before the colon is cut at semicolons outside quotes, and the quotes stay in the
    // pieces. From item1.TEL;TYPE="a;b":123 come item1.TEL and TYPE="a;b"; the value is 123.
    QList<QByteArray> head;
    QByteArray part;
    quoted = false;
    for (qsizetype i = 0; i < colon; ++i) {
        const char c = bytes[i];
        if (c == '"')
            quoted = !quoted;
        if (c == ';' && !quoted) {
            head.append(part);
            part.clear();
        } else {
            part += c;
        }
    }
    head.append(part);

    ContentLine content;
    QByteArray name = head.takeFirst();
    // Only the part after the last dot names the property. Each group segment before it must be a
    // valid name, so a leading dot, as in .TEL, is refused because it leaves an empty segment.
    const qsizetype dot = name.lastIndexOf('.');
    if (dot >= 0) {
        const QByteArray group = name.left(dot);
        for (const QByteArray &segment : group.split('.'))
            if (!isValidName(segment))
                throw Failure(line.number, tr("The property group is malformed."));
        name = name.mid(dot + 1);
    }
    if (!isValidName(name))
        throw Failure(line.number, tr("The property name is malformed."));
    content.name = name.toUpper();
    for (const QByteArray &parameter : std::as_const(head)) {
        // A piece without an equals sign is a bare value: it is stored with an empty name, which
        // is exempt from the name check.
        const qsizetype equals = parameter.indexOf('=');
        const QByteArray parameterName = equals < 0 ? QByteArray() : parameter.left(equals).trimmed().toUpper();
        QByteArray value = (equals < 0 ? parameter : parameter.mid(equals + 1)).trimmed();
        if (equals >= 0 && !isValidName(parameterName))
            throw Failure(line.number, tr("A parameter name is malformed."));
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        content.parameters.append({parameterName, value});
    }
    content.value = bytes.mid(colon + 1);
    return content;
}

QByteArray parameterValue(const ContentLine &content, const char *name)
{
    for (const Parameter &parameter : content.parameters)
        if (parameter.name == name)
            return parameter.value;
    return {};
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Turns each =XX into one byte, so =C3=A9 gives the two bytes C3 and A9, which become a single
// letter only when the character set is applied. Soft breaks are already removed by unfold, so an
// = without two hex digits after it is an error, at the end of the value as well.
QByteArray decodeQuotedPrintable(const QByteArray &value, int lineNumber)
{
    QByteArray bytes;
    bytes.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != '=') {
            bytes += value[i];
            continue;
        }
        const int high = i + 1 < value.size() ? hexDigit(value[i + 1]) : -1;
        const int low = i + 2 < value.size() ? hexDigit(value[i + 2]) : -1;
        if (high < 0 || low < 0)
            throw Failure(lineNumber, tr("The quoted-printable value has a malformed \"=\" sequence."));
        bytes += char(high * 16 + low);
        i += 2;
    }
    return bytes;
}

// The value's text: quoted-printable undone, then read in its CHARSET
// (UTF-8 when none is named).
QString decodeValue(const ContentLine &content, int lineNumber)
{
    QByteArray bytes = content.value;
    const QByteArray encoding = parameterValue(content, "ENCODING").toUpper();
    bool quotedPrintable = encoding == "QUOTED-PRINTABLE";
    for (const Parameter &parameter : content.parameters)
        quotedPrintable = quotedPrintable || (parameter.name.isEmpty() && parameter.value.toUpper() == "QUOTED-PRINTABLE");
    if (quotedPrintable)
        bytes = decodeQuotedPrintable(bytes, lineNumber);
    const QByteArray charset = parameterValue(content, "CHARSET");
    QStringDecoder decoder(charset.isEmpty() ? QByteArray("UTF-8") : charset);
    if (!decoder.isValid())
        throw Failure(lineNumber, tr("The character set \"%1\" is unknown.").arg(QString::fromLatin1(charset)));
    // The conversion takes place when the result becomes a QString, so hasError() tells something
    // only after this assignment.
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        throw Failure(lineNumber, tr("The value is not valid text in its character set."));
    return text;
}

// Splits at unescaped separators, then undoes the escapes \n \N \, \; \\ in
// each part; any other escaped character stands for itself.
QStringList components(const QString &value, QChar separator)
{
    QStringList parts;
    QString part;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == u'\\' && i + 1 < value.size()) {
            const QChar next = value[++i];
            part += (next == u'n' || next == u'N') ? QChar(u'\n') : next;
        } else if (c == separator) {
            parts << part;
            part.clear();
        } else {
            part += c;
        }
    }
    parts << part;
    return parts;
}

// With the null character as separator the value is not divided at commas or semicolons; an
// unescaped null character in it is dropped by the join.
QString unescaped(const QString &value) { return components(value, QChar()).join(QString()); }

void applyProperty(VCard &card, const ContentLine &content, int lineNumber)
{
    static const QList<QByteArray> used{"N", "FN", "ORG", "TITLE", "EMAIL", "TEL", "ADR", "UID"};
    // Other properties are skipped before decoding, so an unknown character set in one of them
    // does not refuse the file.
    if (!used.contains(content.name))
        return;
    const QString value = decodeValue(content, lineNumber);
    if (content.name == "N") {
        const QStringList parts = components(value, u';');
        // value() gives an empty string for components the line leaves out. A second N line
        // replaces the first, while EMAIL, TEL and ADR add up.
        card.familyName = parts.value(0);
        card.givenName = parts.value(1);
        card.honorificPrefix = parts.value(3);
    } else if (content.name == "FN") {
        card.formattedName = unescaped(value);
    } else if (content.name == "ORG") {
        card.organization = components(value, u';');
    } else if (content.name == "TITLE") {
        card.title = unescaped(value);
    } else if (content.name == "EMAIL") {
        card.emails << unescaped(value);
    } else if (content.name == "TEL") {
        card.phones << unescaped(value);
    } else if (content.name == "UID") {
        card.uid = unescaped(value);
    } else {
        // Only ADR is left here; a name added to the list above without a branch of its own would
        // be read as an address. The components come in the order of the fields of VCardAddress.
        const QStringList parts = components(value, u';');
        card.addresses.append(
            {parts.value(0), parts.value(1), parts.value(2), parts.value(3), parts.value(4), parts.value(5), parts.value(6)});
    }
}

} // namespace

QString VCardError::text() const
{
    if (line <= 0)
        return message;
    // The message goes in last, so a percent sign followed by a digit in it is not taken for a
    // placeholder.
    return QCoreApplication::translate("VCardReader", "Line %1: %2").arg(line).arg(message);
}

VCardReadResult VCardReader::read(const QByteArray &bytes) const
{
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    VCardReadResult result;
    result.error = read(buffer, [&result](VCard &&card) { result.cards.append(std::move(card)); });
    if (result.error)
        result.cards.clear();
    return result;
}

std::optional<VCardError> VCardReader::read(QIODevice &device, const std::function<void(VCard &&)> &take) const
{
    try {
        if (!device.isSequential() && device.size() > limits_.maxFileSize)
            throw fileTooLarge(limits_.maxFileSize);
        std::optional<VCard> card;
        int cardStart = 0;
        int cards = 0;
        QCryptographicHash digest(QCryptographicHash::Sha1);
        unfold(device, limits_, [&](const LogicalLine &line) {
            if (line.bytes.trimmed().isEmpty())
                return; // blank lines, as after a 2.1 binary value
            const ContentLine content = parseContentLine(line);
            const QByteArray value = content.value.trimmed().toUpper();
            if (content.name == "BEGIN" && value == "VCARD") {
                if (card)
                    throw Failure(line.number, tr("A card begins inside another card."));
                if (cards >= limits_.maxCards)
                    throw Failure(line.number, tr("The file holds more than %1 cards.").arg(limits_.maxCards));
                card.emplace();
                cardStart = line.number;
                digest.reset();
                return;
            }
            // Stands before the END test, so that an END without a BEGIN is refused here and card
            // is known to be set from here on.
            if (!card)
                throw Failure(line.number, tr("The line stands outside a card."));
            if (content.name == "END" && value == "VCARD") {
                if (card->version.isEmpty())
                    throw Failure(line.number, tr("The card has no VERSION."));
                card->fingerprint = QString::fromLatin1(digest.result().toHex());
                ++cards;
                take(std::move(*card));
                // A moved-from optional still counts as set, so without the reset the next BEGIN
                // would be taken for a nested one.
                card.reset();
                return;
            }
            // The digest covers the joined lines between BEGIN and END, so the places where a line
            // is folded do not change it. The added line break keeps the lines AB, C apart from A,
            // BC.
            digest.addData(line.bytes);
            digest.addData("\n");
            if (content.name == "VERSION") {
                if (value != "2.1" && value != "3.0" && value != "4.0")
                    throw Failure(line.number, tr("Version \"%1\" is not supported.").arg(QString::fromLatin1(value)));
                card->version = QString::fromLatin1(value);
            } else {
                applyProperty(*card, content, line.number);
            }
        });
        if (card)
            throw Failure(cardStart, tr("The card that begins here has no END."));
        if (cards == 0)
            throw Failure(0, tr("The file holds no contact cards."));
    } catch (const Failure &failure) {
        return failure.error;
    }
    return std::nullopt;
}
