#pragma once

#include <QString>

#include <optional>

// The shop's profile, one per database. Texts that the database holds as
// NULL stay unset.
struct Shop {
    int shop_ID = 0;
    std::optional<QString> shop_Name;
    std::optional<QString> shop_Tagline;
    std::optional<QString> shop_Description;
    std::optional<QString> shop_Refund;
    std::optional<QString> shop_Shipping;
    std::optional<QString> shop_Contact_Email;
    std::optional<QString> shop_Contact_Phone;
    std::optional<QString> shop_Paypal_Email;
    std::optional<QString> shop_Twitter;
    std::optional<QString> shop_Facebook;
    std::optional<QString> shop_YouTube;
    std::optional<QString> shop_Tracking_Code;
    std::optional<QString> shop_FTP_last_upload_date;
};
