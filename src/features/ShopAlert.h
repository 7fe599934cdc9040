#pragma once

#include "platform/OperationResult.h"

// Tells the user when a shop window's change did not take effect; the
// window then stays open with the user's input.
class ShopAlert {
public:
    ShopAlert() = delete;

    // True on success; otherwise alerts with the reason and answers false.
    static bool confirm(const OperationResult &result);
};
