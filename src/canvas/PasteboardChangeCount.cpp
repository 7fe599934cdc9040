/*
 * A function-local static connects the counter once, so repeated calls never count one clipboard
 * change twice.
 */
#include "PasteboardChangeCount.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

qint64 clipboardChanges = 0;

} // namespace

qint64 PasteboardChangeCount::changeCount()
{
    static const QMetaObject::Connection counting =
        QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, [] { ++clipboardChanges; });
    Q_UNUSED(counting);
    return clipboardChanges;
}
