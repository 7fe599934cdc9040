#pragma once

#include <QString>

class SKTDocument;
struct ConnectionSettings;

// What the user is asked before a page, the whole site or chosen files are
// published: whether it is a form page, whether its form has somewhere to
// send responses, and the text of the confirmation for what goes and the
// connection settings as they stand.
class PagePublishConfirmation {
public:
    static bool isFormPage(const SKTDocument &document);
    // By the page's document type and page file extension.
    static bool isFormPage(const QString &pageFileType, const QString &pageFileExtension);
    // The page's file as it goes up: its name with its publish extension, or
    // its page file's when it has none.
    static QString publishedFileName(const SKTDocument &document);
    // A primary response address with an "@".
    static bool hasResponseAddress(const SKTDocument &document);
    static QString text(const SKTDocument &document, const ConnectionSettings &settings);
    static QString siteText(bool withImages, const ConnectionSettings &settings);
    // Files the user chose, bound for the remote folder of that name.
    static QString chosenFilesText(const QString &folder, const ConnectionSettings &settings);
};
