#include "PropertyListBudget.h"

namespace {

// Adds a non-negative amount without overflowing and answers whether the
// total stays within the limit.
bool spend(qint64 &total, qint64 amount, qint64 limit)
{
    if (amount < 0 || amount > limit - total)
        return false;
    total += amount;
    return true;
}

} // namespace

bool PropertyListBudget::spendValue() { return spend(values_, 1, MaxValues); }

bool PropertyListBudget::spendBytes(qint64 bytes) { return spend(bytes_, bytes, MaxContentBytes); }

bool PropertyListBudget::spendPixels(qint64 pixels) { return spend(pixels_, pixels, MaxPicturePixels); }
