#pragma once

#include "WindowCommandFamily.h"

#include <QPointer>

class PersonalizedPages;
class PhotoCatalogJob;
class QObject;

// The editor window's commands that make many pages in one run: the photo
// timeline's Add (the add-photo settings' button is the sender: the scanned
// photos onto the open site's day pages, then its index page,
// PhotoCatalogJob) and Generate after the contact sheet (one filled copy of
// the page shown per selected contact address, PersonalizedPages). Nothing
// starts while a run of the same kind is under way.
class PageBatchCommands : public WindowCommandFamily {
    Q_OBJECT

public:
    explicit PageBatchCommands(SKTWindowController &window);

    Q_INVOKABLE void generatePhotoPages(QObject *sender = nullptr);
    Q_INVOKABLE void populatePersonalizedDocuments(QObject *sender = nullptr);
    PersonalizedPages *personalizedPages() const;

private:
    QPointer<PhotoCatalogJob> photoCatalogJob_;
    QPointer<PersonalizedPages> personalizedPages_;
};
