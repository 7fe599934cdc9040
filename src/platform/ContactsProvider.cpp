/*
 * Keeps imported contact files as plain copies in one folder and reads the cards from there again
 * whenever they are asked for. importFile() runs the whole file through VCardReader first and
 * makes the folder and the copy only if that succeeds. people() parses the kept files anew on each
 * call, and the two filtered lists start from its result. There is no cache, so a new import shows
 * at the next call.
 */
#include "ContactsProvider.h"

#include "AtomicFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <utility>

namespace {

QString tr(const char *text) { return QCoreApplication::translate("ContactsProvider", text); }

constexpr qint64 kCopyBlock = 64 * 1024;

} // namespace

ContactsProvider::ContactsProvider()
    : ContactsProvider(QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("contacts")))
{
}

ContactsProvider::ContactsProvider(QString folder, VCardLimits limits) : folder_(std::move(folder)), limits_(limits) {}

OperationResult ContactsProvider::importFile(const QString &path) const
{
    const QString fileName = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return OperationResult::failure(tr("\"%1\" cannot be read: %2").arg(fileName, file.errorString()));
    // Refused before reading, so a huge file is never loaded.
    if (file.size() > limits_.maxFileSize)
        return OperationResult::failure(tr("\"%1\" is larger than %2 bytes.").arg(fileName).arg(limits_.maxFileSize));
    // Checked as it streams by; the cards themselves are read when listed.
    if (const std::optional<VCardError> error = VCardReader(limits_).read(file, [](VCard &&) {}))
        return OperationResult::failure(tr("\"%1\" is not a readable contact file. %2").arg(fileName, error->text()));

    if (!QDir().mkpath(folder_))
        return OperationResult::failure(tr("The contacts folder \"%1\" cannot be made.").arg(folder_));
    const QDir folder(folder_);
    const QString base = QFileInfo(path).completeBaseName();
    QString target = folder.filePath(base + QStringLiteral(".vcf"));
    // An earlier import is not overwritten: with "Team.vcf" present the copy becomes "Team 2.vcf",
    // then "Team 3.vcf".
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = folder.filePath(QStringLiteral("%1 %2.vcf").arg(base).arg(n));
    AtomicFile copy(target);
    // The check has already read through the file, so the copy must start again from the
    // beginning.
    bool copied = file.seek(0);
    // The count of bytes left ends the loop one byte past the size limit, even if the file keeps
    // growing while it is copied.
    for (qint64 left = limits_.maxFileSize + 1; copied && left > 0 && !file.atEnd();) {
        const QByteArray block = file.read(std::min<qint64>(left, kCopyBlock));
        // An empty block before the end of the file means that reading failed, and counts as a
        // failed copy.
        copied = !block.isEmpty() && copy.append(block);
        left -= block.size();
    }
    // After a failed copy commit() is not reached, and the partial file goes with the AtomicFile
    // object. An empty reason() means that the source failed, not the copy, so the source's error
    // is shown.
    if (!copied || !copy.commit())
        return OperationResult::failure(
            tr("\"%1\" cannot be kept: %2").arg(fileName, copy.reason().isEmpty() ? file.errorString() : copy.reason()));
    return OperationResult::success();
}

QList<VCard> ContactsProvider::people() const
{
    QList<VCard> cards;
    const QDir folder(folder_);
    const QStringList files = folder.entryList({QStringLiteral("*.vcf")}, QDir::Files, QDir::Name);
    for (const QString &name : files) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // A kept file read on import; one changed since is skipped whole.
        const qsizetype before = cards.size();
        // The reader hands over cards as it goes and may report an error after several of them;
        // cutting the list back to its former length removes those of this file only.
        if (VCardReader(limits_).read(file, [&cards](VCard &&card) { cards.append(std::move(card)); }))
            cards.resize(before);
    }
    return cards;
}

QList<VCard> ContactsProvider::peopleWithAddresses() const
{
    QList<VCard> cards = people();
    cards.removeIf([](const VCard &card) { return card.addresses.isEmpty(); });
    return cards;
}

QList<VCard> ContactsProvider::peopleWithEmailAddresses() const
{
    QList<VCard> cards = people();
    cards.removeIf([](const VCard &card) { return card.emails.isEmpty(); });
    return cards;
}
