#include "CheckpointChecks.h"

#include "FaultPlace.h"
#include "ReadBackRules.h"
#include "StepContext.h"

#include "app/TextDifference.h"
#include "app/UserInput.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "editions/LabelTemplateHelper.h"
#include "editor/SKTWindowController.h"
#include "model/datacentre/PageTextCodec.h"
#include "platform/UndoManager.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QMap>
#include <QUndoStack>

namespace {

// More steps than any session makes: a stack that never empties is a fault
// of its own.
constexpr int kMostSteps = 100000;

QString differenceOf(const QString &expected, const QString &actual)
{
    return QString::fromStdString(textDifference(expected, actual));
}

// What a picture file is: its format, size and pixel layout as decoded.
QString pictureKind(const QByteArray &data)
{
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    const QImage image = reader.read();
    return QStringLiteral("%1 %2x%3, %4 bits a pixel")
        .arg(QString::fromLatin1(format))
        .arg(image.width())
        .arg(image.height())
        .arg(image.depth());
}

// A file's kind as a fault's place names it, the same whatever the page's
// name: its suffix, or the name of a file without one.
QString kindOf(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix();
    return suffix.isEmpty() ? fileName : suffix;
}

// The first file of the page that differs, with where and how; none when
// every file is the same.
struct FileDifference {
    QString place;
    QString detail;
};

std::optional<FileDifference> firstDifference(const QMap<QString, QString> &expected,
                                              const QMap<QString, QString> &actual)
{
    if (expected.keys() != actual.keys())
        return FileDifference{QString(), QStringLiteral("the page's files were %1, are %2")
                                             .arg(expected.keys().join(QStringLiteral(", ")),
                                                  actual.keys().join(QStringLiteral(", ")))};
    for (auto it = expected.begin(); it != expected.end(); ++it)
        if (const QString &now = actual.value(it.key()); now != it.value())
            return FileDifference{kindOf(it.key()) + QLatin1Char(' ') + FaultPlace::ofDifference(it.value(), now),
                                  it.key() + QStringLiteral(":\n") + differenceOf(it.value(), now)};
    return std::nullopt;
}

// The page files' texts, each decoded as the page reader decodes it.
QMap<QString, QString> textsOf(const QMap<QString, QByteArray> &files)
{
    QMap<QString, QString> texts;
    for (auto it = files.begin(); it != files.end(); ++it)
        texts.insert(it.key(), PageTextCodec::decode(it.value()));
    return texts;
}

// The edition whose opened projects give every folding tab the template of
// the page opened first.
constexpr char kFoldingCardEdition[] = "Kestrane Greeting Card Zezuvavi";

// The form page files' texts without what reading them gives by rule.
QMap<QString, QString> asReadBack(QMap<QString, QString> texts)
{
    for (auto it = texts.begin(); it != texts.end(); ++it)
        if (kindOf(it.key()) == QLatin1String("php"))
            it.value() = ReadBackRules::withoutUnread(it.value());
    return texts;
}

} // namespace

QString CheckpointChecks::frontTemplate() const
{
    SKTWindowController *window = context_.window();
    const LabelTemplatePointer &chosen =
        window && window->document() ? window->document()->pageSettings().labelTemplateHelper : nullptr;
    return chosen ? chosen->templateDescription : QString();
}

QUndoStack *CheckpointChecks::frontStack() const
{
    SKTWindowController *window = context_.window();
    return window && window->document() ? window->document()->undoManager().stack() : nullptr;
}

void CheckpointChecks::pageOpened()
{
    opening_ = context_.frontPageFiles();
    QUndoStack *stack = frontStack();
    openingSteps_ = stack ? stack->index() : 0;
    openingUndone_ = false;
    watch_ = std::make_unique<QObject>();
    if (stack)
        QObject::connect(stack, &QUndoStack::indexChanged, watch_.get(), [this](int index) {
            if (index < openingSteps_)
                openingUndone_ = true;
        });
}

std::optional<CheckFailure> CheckpointChecks::run()
{
    if (const QStringList strays = context_.strayFiles(); !strays.isEmpty())
        return CheckFailure{QStringLiteral("working folder"), QString(),
                            QStringLiteral("written where the process stands: ") + strays.join(QStringLiteral(", "))};
    if (std::optional<CheckFailure> failed = undoAllAndRedoAll())
        return failed;
    return saveReadSave();
}

std::optional<CheckFailure> CheckpointChecks::undoAllAndRedoAll()
{
    const QMap<QString, QString> last = context_.frontPageFiles();
    // The steps the page opened with are undone too once the session undid
    // one of them: the opening page is then out of reach.
    const bool reachable = opening_ && !openingUndone_;
    const int kept = reachable ? openingSteps_ : 0;
    int steps = 0;
    while (frontStack() && frontStack()->index() > kept && UserInput::undo(context_.window()))
        if (++steps > kMostSteps)
            return CheckFailure{QStringLiteral("Undo all"), QString(), QStringLiteral("the undo steps never end")};
    if (reachable)
        if (const std::optional<FileDifference> differs = firstDifference(*opening_, context_.frontPageFiles()))
            return CheckFailure{QStringLiteral("Undo all"), differs->place,
                                QStringLiteral("%1 steps undone do not give the opening page, %2")
                                    .arg(steps)
                                    .arg(differs->detail)};
    // As many Redo as Undo: the steps the user had undone before stay
    // undone.
    int redone = 0;
    while (redone < steps && UserInput::redo(context_.window()))
        ++redone;
    if (redone != steps)
        return CheckFailure{QStringLiteral("Redo all"), QString(),
                            QStringLiteral("%1 steps undone, %2 redone").arg(steps).arg(redone)};
    if (const std::optional<FileDifference> differs = firstDifference(last, context_.frontPageFiles()))
        return CheckFailure{QStringLiteral("Redo all"), differs->place,
                            QStringLiteral("%1 steps redone do not give the page before Undo, %2")
                                .arg(steps)
                                .arg(differs->detail)};
    return std::nullopt;
}

std::optional<CheckFailure> CheckpointChecks::save(const QString &check)
{
    if (!context_.saveFrontPage())
        return CheckFailure{check, QString(), QStringLiteral("File > Save did not save the page")};
    const QMap<QString, QByteArray> stored = context_.savedPictureOriginals();
    for (auto it = stored.begin(); it != stored.end(); ++it) {
        const auto versions = originals_.constFind(it.key());
        if (versions == originals_.cend() || versions->contains(it.value()))
            continue;
        // The original's file is the picture's name, "o" and its type.
        const QString picture = it.key().left(it.key().lastIndexOf(QLatin1Char('.')) - 1);
        // A picture replaced before its page had a package counts in the
        // package it was first saved into.
        const QString unpackaged = picture.mid(picture.indexOf(QLatin1Char(':')));
        if (const QString replaced = replaced_.value(picture) > 0 ? picture : unpackaged;
            replaced_.value(replaced) > 0) {
            --replaced_[replaced];
            originals_[it.key()].append(it.value());
            continue;
        }
        return CheckFailure{QStringLiteral("originals"), QFileInfo(it.key()).fileName(),
                            QStringLiteral("%1 was stored as %2 bytes (%3), is %4 bytes (%5)")
                                .arg(it.key())
                                .arg(versions->first().size())
                                .arg(pictureKind(versions->first()))
                                .arg(it.value().size())
                                .arg(pictureKind(it.value()))};
    }
    // A package that no longer holds a picture's original forgets it.
    for (auto it = originals_.begin(); it != originals_.end();)
        it = it.key().startsWith(context_.frontPackage() + QLatin1Char(':')) && !stored.contains(it.key())
                 ? originals_.erase(it)
                 : std::next(it);
    for (auto it = stored.begin(); it != stored.end(); ++it)
        if (!originals_.contains(it.key()))
            originals_.insert(it.key(), {it.value()});
    return std::nullopt;
}

void CheckpointChecks::pictureReplaced(const QString &imageName)
{
    ++replaced_[context_.frontPackage() + QLatin1Char(':') + imageName];
}

std::optional<CheckFailure> CheckpointChecks::saveAsRead(const QString &check)
{
    // What opening added by itself (a label page's address placeholder) is
    // undone for the save of the page as read, then redone: the next steps
    // start from the page as opened.
    QUndoStack *stack = frontStack();
    const int opened = stack ? stack->index() : 0;
    for (int i = 0; i < opened; ++i)
        UserInput::undo(context_.window());
    std::optional<CheckFailure> failed = save(check);
    for (int i = 0; i < opened; ++i)
        UserInput::redo(context_.window());
    return failed;
}

std::optional<CheckFailure> CheckpointChecks::saveReadSave()
{
    // Outside the responsive editions a page saved for the first time keeps
    // the page name it was made with inside its package, and takes the
    // package's name only as it is read: the page read back is the one that
    // saves alike.
    const bool firstSave = context_.frontPackage().isEmpty();
    if (firstSave) {
        if (std::optional<CheckFailure> failed = save(QStringLiteral("save")))
            return failed;
        if (!context_.reopenFrontPage())
            return CheckFailure{QStringLiteral("read"), QString(), QStringLiteral("the saved page did not open again")};
    }
    if (std::optional<CheckFailure> failed = firstSave ? saveAsRead(QStringLiteral("save")) : save(QStringLiteral("save")))
        return failed;
    if (const QStringList missing = context_.missingPictures(); !missing.isEmpty())
        return CheckFailure{QStringLiteral("pictures"), FaultPlace::ofMessage(missing.first()),
                            missing.join(QLatin1Char('\n'))};
    QMap<QString, QByteArray> saved = context_.savedPageFiles();
    const QString savedTemplate = frontTemplate();
    if (!context_.reopenFrontPage())
        return CheckFailure{QStringLiteral("read"), QString(), QStringLiteral("the saved page did not open again")};
    // A folding tab saved with another template than the project's first
    // page (the other tabs were not refreshed, or a change was undone on
    // this one) takes that page's template as the project opens: the page
    // as read is the one that saves alike.
    if (gAppDisplayName == QLatin1String(kFoldingCardEdition) && frontTemplate() != savedTemplate) {
        if (std::optional<CheckFailure> failed = saveAsRead(QStringLiteral("save")))
            return failed;
        saved = context_.savedPageFiles();
        if (!context_.reopenFrontPage())
            return CheckFailure{QStringLiteral("read"), QString(), QStringLiteral("the saved page did not open again")};
    }
    std::optional<CheckFailure> failed = saveAsRead(QStringLiteral("save again"));
    pageOpened();
    if (failed)
        return failed;
    const QMap<QString, QByteArray> again = context_.savedPageFiles();
    if (again == saved)
        return std::nullopt;
    // Byte for byte differs; the texts say where, but for what reading gives
    // by rule.
    const QMap<QString, QString> before = textsOf(saved);
    const QMap<QString, QString> after = textsOf(again);
    if (before == after)
        return CheckFailure{QStringLiteral("save, read, save again"), QString(),
                            QStringLiteral("the page files differ in their encoding")};
    const std::optional<FileDifference> differs = firstDifference(asReadBack(before), asReadBack(after));
    if (!differs)
        return std::nullopt;
    return CheckFailure{QStringLiteral("save, read, save again"), differs->place, differs->detail};
}
