#pragma once

#include <QString>

#include <array>
#include <optional>

// A product as the database, the windows, the import and the catalogue
// exchange it. Texts that the database holds as NULL stay unset.
struct ShopProduct {
    int Product_ID = 0;
    std::optional<QString> Product_Name;
    std::optional<QString> Product_Description;
    std::optional<QString> Product_Description_Short;
    std::optional<QString> Product_Code;
    std::optional<QString> Product_Price;
    std::optional<QString> Product_Discounted_Price;
    // Product_Attribute1 to Product_Attribute10.
    std::array<std::optional<QString>, 10> Product_Attributes;
    int Product_Tax = 0;
    int Category_Key = 0;
    int Product_Photo_Count = 0;
    int Product_Active_Flag = 0;
};
