#include "GalleryHtml.h"

#include "platform/HtmlEscape.h"

#include <QSaveFile>

QString GalleryHtml::headFrame(const QString &title)
{
    return QStringLiteral("<!DOCTYPE html>\n"
                          "<html lang=\"en\">\n"
                          "<head>\n"
                          "<meta charset=\"utf-8\">\n"
                          "<meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\">\n"
                          "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\">\n"
                          "<meta name=\"description\" content=\"\">\n"
                          "<meta name=\"author\" content=\"\">\n"
                          "<title>%1</title>\n"
                          "<link rel=\"stylesheet\" "
                          "href=\"https://maxcdn.bootstrapcdn.com/bootstrap/3.3.4/css/bootstrap.min.css\">\n"
                          "<script src=\"https://ajax.googleapis.com/ajax/libs/jquery/1.11.1/jquery.min.js\"></script>\n"
                          "<script src=\"https://maxcdn.bootstrapcdn.com/bootstrap/3.3.4/js/bootstrap.min.js\"></script>\n")
        .arg(text(title));
}

QString GalleryHtml::link(const QString &path)
{
    static const QString encoded = QStringLiteral(" \"#%&<>?'`\t\r\n");
    QString result;
    result.reserve(path.size());
    for (const QChar c : path) {
        if (encoded.contains(c))
            result += QLatin1Char('%') + QString::number(c.unicode(), 16).toUpper().rightJustified(2, QLatin1Char('0'));
        else
            result += c;
    }
    return result;
}

QString GalleryHtml::text(const QString &value) { return HtmlEscape::escapeAttribute(value); }

bool GalleryHtml::write(const QString &path, const QString &text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text.toUtf8());
    return file.commit();
}
