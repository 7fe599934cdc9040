#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// Publishing or exporting stopped before anything was sent or written
// because no mail password is stored for the form of some pages: the
// keyring did not keep it since it was entered, and their live forms would
// fail for every visitor. Names each page; when the open page is one of
// them the alert offers its Form Settings, where the password is entered
// again (or left empty on purpose).
class FormPasswordAlert {
public:
    FormPasswordAlert() = delete;

    enum class Purpose { Publish, Export };

    static constexpr char Message[] = QT_TRANSLATE_NOOP("FormPasswordAlert", "Form Mail Password Missing");
    static constexpr char FormSettingsButton[] = QT_TRANSLATE_NOOP("FormPasswordAlert", "Form Settings");

    // Answers whether the user asked for the open page's Form Settings.
    static bool show(Purpose purpose, const QStringList &pages, bool openPageAmong);
};
