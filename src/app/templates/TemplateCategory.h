#pragma once

#include <QList>
#include <QString>

// One category of the template chooser: the folder inside the edition's
// templates folder ("all" stands for every template) and the caption of its
// button, leading blanks and all.
struct TemplateCategory {
    static inline const QString kAllFolder = QStringLiteral("all");
    static inline const QString kBlankFolder = QStringLiteral("blank");

    QString categoryFolderName;
    QString categoryDescription;

    bool operator==(const TemplateCategory &) const = default;
};

// The categories of one edition in the order of the column, and the one
// shown when the chooser opens.
struct TemplateCategoryTable {
    QList<TemplateCategory> categories;
    QString shownFirst = TemplateCategory::kAllFolder;

    // The table of the edition of that display name.
    static TemplateCategoryTable forEdition(const QString &displayName);
    // The blank pages every edition installs, alone: what the chooser shows
    // when none of the edition's own categories holds a template.
    static TemplateCategoryTable installedBlank();

    bool contains(const QString &categoryFolder) const;
};
