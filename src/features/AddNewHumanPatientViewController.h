#pragma once

#include <QDialog>

class ProfileForm;

// The person profile sheet (patients and students), a window-modal sheet:
// to make a new profile page or to update the open one. Its labels and
// buttons take the application's translations of their texts, which is
// where the patient and student editions differ.
class AddNewHumanPatientViewController : public QDialog {
    Q_OBJECT

public:
    // The width the sheet is laid out for; its opener may widen it.
    static constexpr int InterfaceWidth = 620;
    static constexpr char TranslationContext[] = "AddNewHumanPatientViewController";

    explicit AddNewHumanPatientViewController(QWidget *window);

    ProfileForm &form() const { return *form_; }
    // Closes the sheet (return code 1).
    void endSheet() { done(1); }

private:
    void windowDidLoad();

    ProfileForm *form_;
};
