/*
 * Passes a success through silently and shows a failure's error text in a warning with one button.
 */
#include "ShopAlert.h"

#include "platform/DialogService.h"

bool ShopAlert::confirm(const OperationResult &result)
{
    if (result)
        return true;
    DialogService::current().runAlert(
        {QStringLiteral("The shop could not be saved"), result.errorText(), {QStringLiteral("OK")}, AlertRequest::Style::Warning});
    return false;
}
