#pragma once

#include <QVariantMap>

class FactoryCanvas;
class SKTText;
class myTextView;

// Turns a configured text record into a text element: the form fields, and
// any other factory that prepares a record first. In the responsive layout
// the element is stamped with the section cell under the record's origin (a
// record outside every section is added unstamped); it is inserted on top of
// the page. Selects nothing and names no undo step.
class TextRecordFactory {
public:
    // The point size of a record whose text has no font of its own.
    static constexpr double DefaultFontSize = 12;

    explicit TextRecordFactory(FactoryCanvas &canvas) : canvas_(canvas) {}

    // The record's properties dictionary. A record without link, form type
    // or family name is given the empty link, the empty form type and
    // "Helvetica Neue" first, so it keeps what the element keeps.
    static QVariantMap textRecordProperties(myTextView &record);

    SKTText *convertTextViewToSKTGraphic(myTextView &record);

private:
    FactoryCanvas &canvas_;
};
