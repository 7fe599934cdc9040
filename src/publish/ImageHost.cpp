/*
 * Turns the stored upload choice into the picture address that goes into the image-map page.
 */
#include "ImageHost.h"

#include "ConnectionSettings.h"

#include "codegen/ImageMapEmail.h"
#include "document/SKTDocument.h"
#include "platform/UserDefaults.h"

QString ImageHost::uploadOption() { return UserDefaults::standard().stringForKey(uploadOptionKey); }

QString ImageHost::pictureSource(const SKTDocument &document, const QList<UploadItem> &items)
{
    const QString option = uploadOption();
    if (option == dropboxOption)
        return document.mailSettings().dropboxLink;
    // An FTP choice without items has no remote name to join, so it falls through to the bare file
    // name.
    if (option == ftpOption && !items.isEmpty())
        return QStringLiteral("%1/%2").arg(ConnectionSettings::current().baseurl, items.first().remoteFileName);
    return ImageMapEmail::PictureFileName;
}
