#pragma once

#include "document/SitePage.h"

#include <QByteArray>
#include <QDateTime>
#include <QSize>
#include <QString>

// A site folder of page documents for tests, each page packed the way the
// program packs pages (page file, two thumbnails, an asset folder).
class SiteFixture {
public:
    // The site folder root/site; the pages are made in root/sources first.
    explicit SiteFixture(const QString &root);

    QString sitePath() const { return site_; }
    QString pagePath(const QString &documentName) const;

    // A page file as the generator writes it, carrying the title, a viewport
    // line of the width (none when 0), one text box holding the word, and
    // further marker lines.
    static QString pageText(const QString &title, int width = 0, const QString &word = QStringLiteral("hello"),
                            const QString &markers = {});

    // The marker lines of a label page of Avery's stock 5160, printed on the
    // sheet of that description.
    static QString labelMarkers(const QString &description);

    // A picture of that size as PNG bytes.
    static QByteArray pngOfSize(QSize size);

    // Packs page documentName (its page file: the extension's kind) into
    // the site folder, with thumbnails of the size; answers its path.
    QString addPage(const QString &documentName, const QString &pageText, QSize thumbnail = QSize(200, 150));
    void setModified(const QString &documentName, const QDateTime &time) const;

    // A page of a page list, as far as its title and published name.
    static SitePage listedPage(const QString &title, const QString &publishName)
    {
        SitePage page;
        page.pageTitle = title;
        page.pagePublishFileName = publishName;
        return page;
    }

private:
    QString root_;
    QString site_;
};
