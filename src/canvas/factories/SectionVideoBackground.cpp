/*
 * Gives a section a background video together with a still picture. The picture is tested first,
 * then the video is copied into the page folder under a name from videoName, and the section takes
 * that name only after the copy succeeded.
 */
#include "SectionVideoBackground.h"

#include "BackgroundVideoStore.h"
#include "FactoryCanvas.h"
#include "PictureFile.h"
#include "TableBackgrounds.h"

#include "document/SKTDocument.h"
#include "model/kinds/SKTTable.h"

#include <QSet>

QString SectionVideoBackground::videoName(const SKTDocument &document, const SKTTable &section)
{
    QSet<QString> taken;
    // The section's own name is left out, so giving it another video may yield the name it already
    // has.
    for (const SKTTable *table : document.graphicsOfKind<SKTTable>())
        if (table != &section)
            taken.insert(table->videoBackground().value_or(QString()));
    const QString page = document.location().pageName;
    // With 5 elements on the page "index" and the section at index 2, n starts at 3 and gives
    // "index_background3.mov"; while another table holds that name, 4, 5 and so on are tried.
    int n = document.graphicsCount() - document.indexOfGraphic(&section);
    QString name = QString(NameFormat).arg(page).arg(n);
    while (taken.contains(name))
        name = QString(NameFormat).arg(page).arg(++n);
    return name;
}

std::optional<QString> SectionVideoBackground::apply(SKTTable &section, const QString &videoPath,
                                                     const QString &imagePath)
{
    QString reason;
    if (!PictureFile::read(imagePath, &reason))
        return QStringLiteral("%1: %2").arg(imagePath, reason);
    SKTDocument &document = canvas_.document();
    const QString name = videoName(document, section);
    const QString folder = document.pageFolderPath().value_or(QString());
    if (!BackgroundVideoStore(folder).saveOriginalBackgroundVideo(videoPath, name, &reason))
        return reason;
    section.setVideoBackground(name);
    if (const std::optional<TableBackgrounds::Failure> failure =
            TableBackgrounds(canvas_).applySectionBackgroundImage(section, imagePath);
        failure && failure->storeFailure)
        return failure->storeFailure->reason;
    return std::nullopt;
}
