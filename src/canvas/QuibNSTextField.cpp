/*
 * Lets a number field take dropped files: a drag with URLs is accepted, and the drop replaces the
 * text with a name made from the first URL, or goes to the base class if that is no local file.
 */
#include "QuibNSTextField.h"

#include "editions/EditionSettings.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace {

const QString kPageExtension = QStringLiteral("html");

} // namespace

QuibNSTextField::QuibNSTextField(QWidget *parent) : NumberField(parent) { setAcceptDrops(true); }

QString QuibNSTextField::textForDroppedFile(const QString &path)
{
    const QFileInfo file(path);
    // With the extension "abc", "my.site.abc" becomes "my.site.html". An empty setting must not
    // match files without a suffix.
    if (!gDocumentExtension.isEmpty() && file.suffix() == gDocumentExtension)
        return file.completeBaseName() + QLatin1Char('.') + kPageExtension;
    return file.fileName();
}

void QuibNSTextField::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls()) {
        event->acceptProposedAction();
        return;
    }
    NumberField::dragEnterEvent(event);
}

void QuibNSTextField::dropEvent(QDropEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty() || !urls.first().isLocalFile()) {
        NumberField::dropEvent(event);
        return;
    }
    event->acceptProposedAction();
    setText(textForDroppedFile(urls.first().toLocalFile()));
    // Setting the text does not emit this by itself.
    emit editingFinished();
}
