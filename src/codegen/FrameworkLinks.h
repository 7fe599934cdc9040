#pragma once

#include <QString>
#include <QStringView>

#include <span>

// The front-end frameworks generated pages link: jQuery, Bootstrap (style
// sheet and script), html5shiv and respond. Each comes from a CDN that serves
// the npm packages byte for byte, with the SHA-384 of the file as its
// integrity; the application's resources hold the same files, of which a
// preview uses the first three next to the page.
class FrameworkLinks {
public:
    FrameworkLinks() = delete;

    enum class Kind { Script, StyleSheet };
    struct Framework {
        // The copy in the application's resources (under "frameworks/").
        QStringView fileName;
        QStringView address;
        // "sha384-" and the base64 hash of the file.
        QStringView integrity;
        Kind kind;
        // The link names the character set.
        bool utf8Charset;
        // A preview links the copy next to the page.
        bool localCopyForPreview;
    };

    static std::span<const Framework> frameworks();
    // The resources' folder of the framework copies; it also holds the script
    // files a page exported to a folder takes along.
    static QString resourceFolderPath();
    // The path of a framework's copy in the application's resources.
    static QString resourcePath(const Framework &framework);

    // Five lines, each ended by a line feed: jQuery, the Bootstrap style sheet
    // and script, html5shiv and respond. With local copies the first three
    // refer to the files next to the page.
    static QString frameworkLinks(bool localCopies);

    // Copies the files a preview may refer to into the folder, each only when
    // it is not there yet; nothing is copied without a folder, and a failed
    // copy is left as it is.
    static void transferJquery(const QString &folder);
};
