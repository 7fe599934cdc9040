#pragma once

#include "canvas/GraphicSelection.h"
#include "document/SKTDocument.h"
#include "editor/inspector/InspectorBindings.h"
#include "editor/inspector/InspectorControls.h"
#include "editor/inspector/MainSelection.h"
#include "editor/inspector/SelectionProxy.h"
#include "model/kinds/SKTRectangle.h"
#include "platform/ManualScheduler.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

// One editor window's page, selection and selection proxy, without the
// window.
struct InspectorPage {
    explicit InspectorPage(int elementCount = 2)
    {
        for (int i = 0; i < elementCount; ++i) {
            auto element = std::make_shared<SKTRectangle>();
            element->setBounds(QRectF(10 * i, 20 * i, 100, 50));
            document.addInGraphics(element);
        }
        document.undoManager().removeAllActions();
        selection.setDocument(&document);
    }

    SKTGraphic *element(int index) const { return document.graphicAt(index); }
    void selectAll()
    {
        SKTDocument::IndexSet all;
        for (int i = 0; i < document.graphicsCount(); ++i)
            all << i;
        selection.setSelectionIndexes(all);
    }

    SKTDocument document;
    GraphicSelection selection;
    SelectionProxy proxy{[this] { return &document; }, &selection};
};

// The window's controls and their bindings on a page that is the main
// selection. Announcements of the selection wait for settle(), which moves
// the scheduler's clock instead of waiting.
class InspectorFixture : public ::testing::Test {
protected:
    InspectorFixture() { Scheduler::install(&scheduler); }
    ~InspectorFixture() override
    {
        MainSelection::instance().setProxy(nullptr);
        Scheduler::uninstall();
    }

    void SetUp() override
    {
        controls.initializeInspectorElements({QStringLiteral("DejaVu Sans")});
        MainSelection::instance().setProxy(&page->proxy);
    }

    void settle() { scheduler.advance(std::chrono::milliseconds(0)); }

    // Types the text into a field and presses Return.
    static void type(QLineEdit *field, const QString &text)
    {
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }

    ManualScheduler scheduler;
    std::unique_ptr<InspectorPage> page = std::make_unique<InspectorPage>();
    InspectorControls controls;
    InspectorBindings bindings{controls};
};
