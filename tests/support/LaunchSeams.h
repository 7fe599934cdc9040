#pragma once

#include "canvas/RulerPrintServices.h"
#include "codegen/PageGenerator.h"

#include "support/ScriptedDialogService.h"

// What the application installs at launch and a test of a whole user's
// path needs as well: the page generator and the print services, with the
// user's answers to dialogs scripted.
struct LaunchSeams {
    ScriptedDialogService dialogs;
    ScopedSeam<DialogService> dialogSeam{&dialogs};
    PageGenerator generator;
    ScopedSeam<CodeGenerationServices> generatorSeam{&generator};
    RulerPrintServices print;
    ScopedSeam<PrintServices> printSeam{&print};
};
