#pragma once

#include <QtGlobal>

// What reading one property list may cost once it is expanded. A binary list
// may refer to one value any number of times, and the library copies the
// value for each reference, so a small list can stand for gigabytes; picture
// data can stand for far more pixels than it has bytes. Every reading spends
// from a fresh budget and is refused once the budget is spent.
class PropertyListBudget {
public:
    // Values the library makes (dictionary keys included).
    static constexpr qint64 MaxValues = 1'000'000;
    // Bytes of texts (as UTF-8) and data.
    static constexpr qint64 MaxContentBytes = qint64(128) << 20;
    // Pixels of the pictures among the data, which are decoded into images
    // (a reflection doubles a picture's height).
    static constexpr qint64 MaxPicturePixels = qint64(32) << 20;

    // Each spends and answers whether the budget still holds.
    [[nodiscard]] bool spendValue();
    [[nodiscard]] bool spendBytes(qint64 bytes);
    [[nodiscard]] bool spendPixels(qint64 pixels);

private:
    qint64 values_ = 0;
    qint64 bytes_ = 0;
    qint64 pixels_ = 0;
};
