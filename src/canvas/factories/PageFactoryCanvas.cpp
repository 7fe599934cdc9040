/*
 * Looks up the current dialog service afresh on each call.
 */
#include "PageFactoryCanvas.h"

#include "platform/DialogService.h"

DialogService &PageFactoryCanvas::dialogs() { return DialogService::current(); }
