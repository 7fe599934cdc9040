#include "ContactsProvider.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <utility>

namespace {

QString tr(const char *text) { return QCoreApplication::translate("ContactsProvider", text); }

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
    const QByteArray bytes = file.read(limits_.maxFileSize + 1);
    const VCardReadResult read = VCardReader(limits_).read(bytes);
    if (read.error)
        return OperationResult::failure(tr("\"%1\" is not a readable contact file. %2").arg(fileName, read.error->text()));

    if (!QDir().mkpath(folder_))
        return OperationResult::failure(tr("The contacts folder \"%1\" cannot be made.").arg(folder_));
    const QDir folder(folder_);
    const QString base = QFileInfo(path).completeBaseName();
    QString target = folder.filePath(base + QStringLiteral(".vcf"));
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = folder.filePath(QStringLiteral("%1 %2.vcf").arg(base).arg(n));
    QSaveFile copy(target);
    if (!copy.open(QIODevice::WriteOnly) || copy.write(bytes) != bytes.size() || !copy.commit())
        return OperationResult::failure(tr("\"%1\" cannot be kept: %2").arg(fileName, copy.errorString()));
    return OperationResult::success();
}

QList<VCard> ContactsProvider::people() const
{
    QList<VCard> cards;
    const QDir folder(folder_);
    const QStringList files = folder.entryList({QStringLiteral("*.vcf")}, QDir::Files, QDir::Name);
    for (const QString &name : files) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly) || file.size() > limits_.maxFileSize)
            continue;
        // A kept file read on import; one changed since is skipped whole.
        cards << VCardReader(limits_).read(file.readAll()).cards;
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
