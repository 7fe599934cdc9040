#include "editor/controls/ArtworkIcons.h"
#include "editor/controls/InspectorArtwork.h"
#include "editor/sidebar/FormatPanelCatalogue.h"
#include "editor/sidebar/ObjectsPalette.h"
#include "platform/BundleInfo.h"

#include <QImage>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// Every picture name the Format panels, the Objects palette, the layer rows
// and the welcome window's rows ask for.
QSet<QString> pictureNames()
{
    QSet<QString> names{"shape_simple", "gallery", "pdf_icon", "movie", "publish_icon", "portfolio"};
    for (const FormatPanelRecord &record : FormatPanelCatalogue::records())
        names << record.imageName;
    for (const DragIconRecord &row : ObjectsPalette::rows())
        if (!row.createOwnImageFlag)
            names << row.imageName;
    return names;
}

// No place shows a blank square: every name gives a picture, and so does
// our own SVG behind it, for a desktop whose theme has none.
TEST(ArtworkIconsTest, EveryPictureNameHasAPictureAndAFallbackOfOurOwn)
{
    for (const QString &name : pictureNames()) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(InspectorArtwork::namedImage(name).isNull());
        if (!InspectorArtwork::drawnImage(name).isNull())
            continue;
        const QString own = ArtworkIcons::ownPicture(name);
        EXPECT_FALSE(own.isEmpty() || QImage(BundleInfo::pathForResource(own)).isNull()) << own.toStdString();
    }
    EXPECT_TRUE(ArtworkIcons::icon("no_such_picture").isNull());
    EXPECT_TRUE(ArtworkIcons::ownPicture("no_such_picture").isEmpty());
}

} // namespace
