#pragma once

#include "TemplateCategory.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

// One template of the chooser: its package (file name with extension) in
// its category folder, and its thumbnail already scaled for the grid (null
// and of zero size when the template has none).
struct TemplateIcon {
    QString fileName;
    QString categoryFolder;
    QImage image;
    QSize size;
};

// Where the store lies and how its templates are read.
struct TemplateStoreRequest {
    QString bundleFolder;      // the edition's templates folder in the resources
    QString workingCopyFolder; // its working copy in the working folder
    QList<TemplateCategory> categories;
    QString documentExtension;
    int iconWidth = 200;
    // Set when no icons exist yet: the working copy is made afresh first.
    bool makeWorkingCopy = true;
};

// What the chooser shows: its category table and the icons of the
// table's categories.
struct TemplateStoreContents {
    TemplateCategoryTable table;
    QList<TemplateIcon> icons;
};

// The template store's file work, without windows: the working copy of the
// bundle's templates folder with every package unpacked beside itself,
// and the icons read from it. Runs on any thread; touches no widget.
class TemplateStore {
public:
    TemplateStore() = delete;

    // The icons of every category but "all", in table order, each
    // category's by package name. A store that yields none is copied afresh
    // once more (when it was not just copied) before the empty list is the
    // answer.
    static QList<TemplateIcon> prepare(const TemplateStoreRequest &request);
    // The icons of the edition's table as prepare() reads them; when its
    // categories hold none, the blank pages every edition installs under a
    // table of their own, so that every edition can start a page. No icons
    // at all: the store could not be read.
    static TemplateStoreContents prepareShown(TemplateStoreRequest request, const TemplateCategoryTable &table);

    // Deletes the working copy, copies the bundle's folder in its place and
    // unpacks each package of the categories into the folder named after it.
    static void makeWorkingCopy(const TemplateStoreRequest &request);
    // The icons the working copy holds: a package gets one when the folder
    // of its base name holds exactly one page file (".html" or ".php").
    static QList<TemplateIcon> readIcons(const TemplateStoreRequest &request);
    // A copy of the folder tree; links and files that cannot be copied are
    // left out.
    static void copyFolder(const QString &source, const QString &target);
    // The package names of the folder, by name.
    static QStringList packageNames(const QString &folder, const QString &documentExtension);
};
