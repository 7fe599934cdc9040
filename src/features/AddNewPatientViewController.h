#pragma once

#include "ProfileForm.h"

// The animal profile sheet, shown in the editor window's shared popover:
// to make a new profile page or to update the open one.
class AddNewPatientViewController : public ProfileForm {
    Q_OBJECT

public:
    // The width the sheet is laid out for; its opener may set another.
    static constexpr int InterfaceWidth = 600;

    explicit AddNewPatientViewController(QWidget *parent = nullptr);
};
