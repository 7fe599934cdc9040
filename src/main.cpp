#include "app/Launch.h"
#include "platform/HeapPolicy.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    HeapPolicy::apply();
    // The preview windows' web engine shares the application's GL contexts.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    return Launch::run(app);
}
