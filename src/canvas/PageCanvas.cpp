/*
 * Sends the page's dialog requests to the current DialogService.
 */
#include "PageCanvas.h"

#include "platform/DialogService.h"

DialogService &PageCanvas::dialogs() { return DialogService::current(); }
