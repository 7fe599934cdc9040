#pragma once

#include "CommandStep.h"
#include "StepContext.h"
#include "StepRunner.h"

#include "app/PicturePackageTest.h"
#include "canvas/RulerPrintServices.h"
#include "editor/FormattingInspectorFactory.h"
#include "platform/ManualScheduler.h"

#include <QMap>

#include <cstdint>
#include <functional>

// A launched edition with a new site (or, where the edition makes none, an
// untitled page) in its editor window, on which a step list runs as the
// user takes it: the steps' ways into the application, the script on a
// session bus of the test's own, and the checkpoints' saving and reading.
// Each run starts from a new launch, so that a list replays alike.
class RandomCommandFixture : public PicturePackageTest, public StepContext {
protected:
    RandomCommandFixture();
    ~RandomCommandFixture() override;

    // The list run on a new launch of the edition.
    RunResult runOn(const QString &edition, const StepList &steps);
    // The seed's session (`StepRunner::run`) on a new launch of the edition.
    RunResult runOn(const QString &edition, std::uint32_t seed, int steps, int checkpointEvery);

    // StepContext.
    SKTWindowController *window() const override;
    SKTAppDelegate &application() override { return *delegate; }
    ScriptedDialogService &scriptedDialogs() override { return dialogs; }
    QString pictureToOpen() const override { return picture_; }
    QDBusMessage scriptCall(const QString &method, const QVariantList &arguments) override
    {
        return PicturePackageTest::scriptCall(method, arguments);
    }
    void settle() override;
    QMap<QString, QString> frontPageFiles() override;
    QString frontPackage() const override;
    bool saveFrontPage() override;
    QMap<QString, QByteArray> savedPageFiles() const override;
    QMap<QString, QByteArray> savedPictureOriginals() const override;
    QStringList missingPictures() override;
    bool reopenFrontPage() override;
    QStringList strayFiles() const override;

private:
    // The edition launched afresh with its first page shown; false when no
    // page showed.
    bool launchAfresh(const QString &edition);
    // The run on a new launch of the edition; a launch that showed no page
    // fails.
    RunResult runAfresh(const QString &edition, const std::function<RunResult(StepRunner &)> &run);

    // The application's put-off work runs only as the steps settle.
    ManualScheduler scheduler_;
    // The print services the application installs: the print editions'
    // pages take their label sheets' canvas from them.
    RulerPrintServices print_;
    ScopedSeam<PrintServices> printSeam_{&print_};
    // The inspector the application builds, whose Format list the steps use.
    FormattingInspectorFactory inspectors_;
    ScopedSeam<EditorInspectorFactory> inspectorSeam_{&inspectors_};
    int launches_ = 0;
    QString picture_;
    // The site the run began with.
    QString site_;
    // The folder the run stands in, and the one the process stood in before.
    QString working_;
    QString standing_;
};
