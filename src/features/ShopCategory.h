#pragma once

#include <QString>

#include <optional>

// A product category as the database and the windows exchange it.
struct ShopCategory {
    // The weight of every category the windows make; only these are listed.
    static constexpr int kListedWeight = 100;

    int Product_Category_ID = 0;
    std::optional<QString> Product_Category_Name;
    std::optional<QString> Product_Category_Description;
    std::optional<QString> Product_Category_Code;
    std::optional<QString> Product_List;
    int Product_Category_Weight = 0;
    bool isChecked = false;
};
