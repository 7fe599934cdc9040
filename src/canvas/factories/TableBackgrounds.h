#pragma once

#include "ImageFactory.h"

#include <QLatin1String>
#include <QString>

#include <optional>

class FactoryCanvas;
class SKTTable;

// The picture behind a table's or a section's cells. Applying one makes the
// table and its cells clear, keeps the picture redrawn to the table's width
// under a new picture name and stores it at that size as its original;
// removing it keeps the colours and the files. Each is one undo step with
// the command around it, which restores the picture and the colours.
class TableBackgrounds {
public:
    static constexpr QLatin1String ClearColor{"CLEAR0"};

    // What applying could not do: the picture was unreadable, or its
    // original could not be stored (the background is applied all the same).
    struct Failure {
        QString unreadablePath;
        std::optional<ImageFactory::StoreFailure> storeFailure;
    };

    explicit TableBackgrounds(FactoryCanvas &canvas) : canvas_(canvas) {}

    std::optional<Failure> applySectionBackgroundImage(SKTTable &table, const QString &path);
    void removeTableBackgroundImage(SKTTable &table);
    static bool hasBackgroundImage(const SKTTable &table);

private:
    FactoryCanvas &canvas_;
};
