#pragma once

// Helpers for tables of process-wide values written as X-macros
// X(type, name): one table generates the declarations, the definitions and
// the reset to zero, so the three can never drift apart.
#define QUIB_DECLARE_GLOBAL(type, name) extern type name;
#define QUIB_DEFINE_GLOBAL(type, name) type name{};
#define QUIB_RESET_GLOBAL(type, name) name = type{};
