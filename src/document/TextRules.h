#pragma once

#include "model/records/myTextView.h"

#include <QLatin1String>
#include <QList>
#include <QRectF>
#include <QSet>
#include <QString>
#include <QStringList>

class FlattenedRule;

// Reading text boxes and HTML snippets from a design-form page: their rules
// in the head become text records, their lines in the body the records'
// text and links.
class TextRules {
public:
    TextRules() = delete;

    // What reading a text rule takes from the page being read.
    struct Context {
        // The page's name ("basetemplate" while the base template is read).
        QString pageName;
        // Width and height are written as they are drawn (the page links
        // Bootstrap, whose boxes include padding and border).
        bool usingBootStrap = false;
        // Families the page names that this machine lacks, once each.
        QSet<QString> *notSupportedFonts = nullptr;
    };

    // The box of a text rule: border width 0 unless the style is "solid",
    // "dotted" or "dashed"; "Solid" means no border and no padding; width
    // and height grow by padding and border on both sides unless the page
    // links Bootstrap, less the buffers; a width of "100%" is 9999.
    struct Box {
        QRectF frame;
        int borderWidth = 0;
        QString borderStyle;
        bool fullWidth = false;
    };
    static Box readBox(const FlattenedRule &rule, const Context &context);
    // A family the machine lacks keeps its name (the text is drawn in the
    // stand-in font) and is noted once for the page.
    static void noteFamily(const QString &family, const Context &context);

    // A new text record of a text rule (or of a formatted snippet's).
    static myTextViewPointer generateATextView(const FlattenedRule &rule, const Context &context);
    // A new text record of a snippet rule: formatted like a text, or a plain
    // grey placeholder box.
    static myTextViewPointer generateASnippetView(const FlattenedRule &rule, const Context &context);

    // A record whose text stands on the lines after a marker line of its
    // own: a snippet, or a text the snippets stage wrote (a table's cell in
    // the responsive layout).
    struct Block {
        // The class of the rule, "snippet3" or "text0", as its selector names it.
        QString className;
        myTextViewPointer record;
    };
    // Whether a text rule is the one the snippets stage writes for a cell,
    // whose text stands on lines of its own like a snippet's.
    static bool isSnippetStageRule(const FlattenedRule &rule);
    // The class a rule's selector names: ".snippet3{..." gives "snippet3".
    static QString className(const QString &ruleLine);

    // Gives the blocks their text from the body: block i takes the nlines
    // lines after the line that is "<div class=" + its class + ">"; those
    // lines, and a text's marker line, are removed from the body. Blocks are
    // matched in order; a missing marker line stops the matching of the
    // blocks after it. A text's lines are read back as the writer escaped
    // them, a formatted snippet's "<br>" is a line break, a raw snippet's
    // lines are its code.
    static void grabTextContent(QStringList &bodyLines, const QList<Block> &blocks);
    // Gives each text record i its text and link from the last body line
    // holding "<div class=text" + i (followed by a space or ">"). A form
    // field without such a line keeps what it showed: a text field its
    // placeholder, a submit button the value of its input.
    static void readTextBodies(const QStringList &bodyLines, const QList<myTextViewPointer> &records);
};
