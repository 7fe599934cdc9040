#include "app/Launch.h"
#include "platform/HeapPolicy.h"
#include "platform/ui/SharedGraphicsContext.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    HeapPolicy::apply();
    // The preview windows' web engine shares the application's GL context,
    // made when the first preview opens rather than before the first window.
    SharedGraphicsContext::registerUnmade();
    QApplication app(argc, argv);
    return Launch::run(app);
}
