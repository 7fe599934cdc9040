/*
 * Turns comma-separated text into shared label templates. Reading a file decodes its bytes as
 * UTF-8 and passes the text to the parser, which splits it into lines, trims four fields from each
 * usable line and sorts the result. Problems are logged rather than returned, so a caller sees
 * only a shorter or empty list.
 */
#include "LabelTemplateFile.h"

#include "platform/BlankTrim.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr int kFields = 4;

QString paperName(const QString &written)
{
    // The match is exact and case-sensitive, so the field has to be trimmed first; other paper
    // names pass through unchanged.
    return written == QLatin1String("US Letter") ? QStringLiteral("na-letter") : written;
}

} // namespace

QList<LabelTemplatePointer> LabelTemplateFile::parse(const QString &text)
{
    // CR LF is one break; so is each other line or paragraph separator.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|[\n\r\v\f\u0085\u2028\u2029]"));
    QList<LabelTemplatePointer> templates;
    const QStringList lines = text.split(lineBreak);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        // The empty element after the final line break is no line.
        if (line.isEmpty() && i == lines.size() - 1)
            break;
        // Quotes have no special meaning: a comma inside them still splits the field. Fields after
        // the fourth are ignored.
        const QStringList fields = line.split(QLatin1Char(','));
        // An empty line in the middle of the text splits into one empty field, so it is skipped
        // here too.
        if (fields.size() < kFields) {
            qWarning("%s line %lld has fewer than four fields; skipped", qPrintable(ResourceName), i + 1);
            continue;
        }
        templates.append(makeLabelTemplate(BlankTrim::trimmed(fields.at(0)), BlankTrim::trimmed(fields.at(1)),
                                           BlankTrim::trimmed(fields.at(2)), paperName(BlankTrim::trimmed(fields.at(3)))));
    }
    // Numbers compare as text, so "10" sorts before "9".
    std::stable_sort(templates.begin(), templates.end(), [](const LabelTemplatePointer &a, const LabelTemplatePointer &b) {
        return a->templateNumber < b->templateNumber;
    });
    return templates;
}

QList<LabelTemplatePointer> LabelTemplateFile::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("No label templates: %s cannot be read (%s)", qPrintable(path), qPrintable(file.errorString()));
        return {};
    }
    const QString text = QString::fromUtf8(file.readAll());
    if (text.isEmpty()) {
        qWarning("No label templates: %s is empty", qPrintable(path));
        return {};
    }
    return parse(text);
}
