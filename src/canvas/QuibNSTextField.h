#pragma once

#include "editor/controls/NumberField.h"

// A text field that takes dropped files: it keeps only the file's name, and
// a page document's name becomes the name of its page ("html" for the
// page-document extension). The drop is an edit like a commit.
class QuibNSTextField : public NumberField {
    Q_OBJECT

public:
    explicit QuibNSTextField(QWidget *parent = nullptr);

    // The text a dropped file leaves.
    static QString textForDroppedFile(const QString &path);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
};
