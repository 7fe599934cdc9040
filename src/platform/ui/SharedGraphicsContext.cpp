#include "SharedGraphicsContext.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QSurfaceFormat>

// Qt's own registration of the shared context, exported by Qt GUI though
// not in its public headers; the web engine reads it back through
// QOpenGLContext::globalShareContext().
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);

namespace {

QOpenGLContext *registered = nullptr;

void destroyRegistered()
{
    if (QOpenGLContext::globalShareContext() == registered)
        qt_gl_set_global_share_context(nullptr);
    delete registered;
    registered = nullptr;
}

} // namespace

void SharedGraphicsContext::registerUnmade()
{
    if (registered || QCoreApplication::instance())
        return;
    registered = new QOpenGLContext;
    qt_gl_set_global_share_context(registered);
}

bool SharedGraphicsContext::make()
{
    QOpenGLContext *shared = QOpenGLContext::globalShareContext();
    if (!shared || shared->isValid() || shared != registered)
        return shared && shared->isValid();
    // Made while the platform lives, and gone before it.
    qAddPostRoutine(destroyRegistered);
    registered->setScreen(QGuiApplication::primaryScreen());
    registered->setFormat(QSurfaceFormat::defaultFormat());
    return registered->create();
}
