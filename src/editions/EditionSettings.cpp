/*
 * Expands the settings table twice: into the variables and their reset.
 */
#include "EditionSettings.h"

QUIB_EDITION_SETTINGS(QUIB_DEFINE_GLOBAL)

void resetEditionSettings()
{
    QUIB_EDITION_SETTINGS(QUIB_RESET_GLOBAL)
}
