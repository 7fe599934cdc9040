#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

class SKTDocument;

// A form page runs its mailer, and keeps its mail password, in PHP code that
// only a server running PHP for the page's extension hides from visitors.
// Published or exported under another extension ("html", "htm", anything but
// "php"), as the page settings allow for hosts that run PHP so, the file is
// handed out as it is: its code and password to every visitor, its form
// mailing nothing. Before such a page is published or exported the user is
// warned, naming each page and its extension, with Cancel as the default;
// Cancel sends and writes nothing.
class FormExtensionAlert {
public:
    FormExtensionAlert() = delete;

    enum class Purpose { Publish, Export };

    // A page of a site: its document's name, which the alert shows, its page
    // file's name in the work folder and the name it is published under.
    struct Page {
        QString documentName;
        QString pageFileName;
        QString publishFileName;
    };

    static constexpr char Message[] = QT_TRANSLATE_NOOP("FormExtensionAlert", "Form Page Without the PHP Extension");
    static constexpr char CancelButton[] = QT_TRANSLATE_NOOP("FormExtensionAlert", "Cancel");
    static constexpr char PublishButton[] = QT_TRANSLATE_NOOP("FormExtensionAlert", "Publish Anyway");
    static constexpr char ExportButton[] = QT_TRANSLATE_NOOP("FormExtensionAlert", "Export Anyway");

    // Whether to go on: no page is a form page going out under an extension
    // other than "php", or the user chose to go on after the warning.
    static bool allows(Purpose purpose, const SKTDocument &document);
    static bool allows(Purpose purpose, const QList<Page> &pages);

private:
    static bool isFormPage(const Page &page);
};
