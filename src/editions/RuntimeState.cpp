/*
 * Defines and resets the shared run-time values from one table.
 */
#include "RuntimeState.h"

QUIB_RUNTIME_STATE(QUIB_DEFINE_GLOBAL)

void resetRuntimeState()
{
    QUIB_RUNTIME_STATE(QUIB_RESET_GLOBAL)
}

// A choice of false counts as well and overrides an edition's true.
bool editsSingleDocuments() { return gChosenSingleDocumentMode.value_or(gSingleDocumentMode); }
