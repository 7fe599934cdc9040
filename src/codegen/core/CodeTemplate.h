#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <cmath>
#include <numeric>

// A code template read once into its literal runs and its conversions, so
// a template filled for every element of a page is not read again each
// time (CodeFormat fills it).
class CodeTemplate {
public:
    enum class Conversion { None, Text, DeclarationValue, Integer, Real };

    // A literal run of the template followed by a conversion (None after
    // the last run, and after a "%" that stands for itself).
    struct Segment {
        qsizetype literalFrom = 0;
        qsizetype literalLength = 0;
        Conversion conversion = Conversion::None;
        int decimals = 6;
    };

    explicit CodeTemplate(QStringView text);

    const QString &text() const { return text_; }
    const QList<Segment> &segments() const { return segments_; }
    // The characters the template writes besides its values.
    qsizetype literalLength() const { return literalLength_; }
    // The most a fill writes besides its texts and its numbers past 1e17.
    qsizetype room() const { return room_; }

    // The most characters "%d" writes: a sign and ten digits.
    static constexpr qsizetype longestInteger = 11;
    // The most characters "%f" writes for the value: a sign, the digits
    // before the point (309 at most), the point and the decimals (64 at most).
    static qsizetype longestReal(double value, int decimals)
    {
        const bool small = !std::isfinite(value) || std::fabs(value) < 1e17;
        return (small ? 20 : 312) + decimals;
    }
    // The room of a template read into these segments.
    template <typename Segments>
    static qsizetype roomOf(const Segments &segments)
    {
        return std::accumulate(segments.begin(), segments.end(), qsizetype(0),
                               [](qsizetype sum, const Segment &segment) {
                                   if (segment.conversion == Conversion::Integer)
                                       sum += longestInteger;
                                   else if (segment.conversion == Conversion::Real)
                                       sum += longestReal(0, segment.decimals);
                                   return sum + segment.literalLength;
                               });
    }

    // Reads a template: "%@" a text, "%v" a text as the value of a style
    // declaration (HtmlEscape::declarationValue), "%d" a whole number, "%f" a real with
    // six decimals ("%0.2f" and "%.02f" two), "%%" a percent sign; any other
    // "%" stands for itself. Each segment goes to the sink.
    template <typename Sink>
    static void parse(QStringView text, Sink sink);

private:
    QString text_;
    QList<Segment> segments_;
    qsizetype literalLength_ = 0;
    qsizetype room_ = 0;
};

namespace CodeTemplateParsing {

inline bool isNumberFlag(QChar c) { return (c >= u'0' && c <= u'9') || c == u'.'; }

// The decimals of a conversion's flags ("0.2" and ".02" give 2); six
// without a point.
int decimalsOf(QStringView flags);

} // namespace CodeTemplateParsing

template <typename Sink>
void CodeTemplate::parse(QStringView text, Sink sink)
{
    using namespace CodeTemplateParsing;
    const char16_t *const begin = text.utf16();
    const char16_t *const end = begin + text.size();
    qsizetype copiedUpTo = 0;
    for (const char16_t *percent = std::find(begin, end, u'%'); percent != end;
         percent = std::find(begin + copiedUpTo, end, u'%')) {
        const qsizetype i = percent - begin;
        if (i + 1 < text.size() && text.at(i + 1) == u'%') {
            // The literal run keeps the first "%"; the second is passed over.
            sink(Segment{copiedUpTo, i + 1 - copiedUpTo});
            copiedUpTo = i + 2;
            continue;
        }
        qsizetype flagsEnd = i + 1;
        while (flagsEnd < text.size() && isNumberFlag(text.at(flagsEnd)))
            ++flagsEnd;
        const QChar conversion = flagsEnd < text.size() ? text.at(flagsEnd) : QChar();
        if (conversion != u'@' && conversion != u'v' && conversion != u'd' && conversion != u'f') {
            // A percent sign of the text itself: it stays in the run.
            sink(Segment{copiedUpTo, i + 1 - copiedUpTo});
            copiedUpTo = i + 1;
            continue;
        }
        Segment segment{copiedUpTo, i - copiedUpTo};
        if (conversion == u'@') {
            segment.conversion = Conversion::Text;
        } else if (conversion == u'v') {
            segment.conversion = Conversion::DeclarationValue;
        } else if (conversion == u'd') {
            segment.conversion = Conversion::Integer;
        } else {
            segment.conversion = Conversion::Real;
            segment.decimals = decimalsOf(text.mid(i + 1, flagsEnd - i - 1));
        }
        sink(segment);
        copiedUpTo = flagsEnd + 1;
    }
    sink(Segment{copiedUpTo, text.size() - copiedUpTo});
}
