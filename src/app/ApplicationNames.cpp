#include "ApplicationNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

// Where QSettings put the defaults without an organisation name.
constexpr char kUnnamedOrganization[] = "Unknown Organization";

// Moves the file or folder into place when nothing is there yet; a move
// that fails leaves both where they are.
void carryOver(const QString &from, const QString &to)
{
    if (!QFileInfo::exists(from) || QFileInfo::exists(to))
        return;
    QDir().mkpath(QFileInfo(to).absolutePath());
    QDir().rename(from, to);
}

} // namespace

void ApplicationNames::apply()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QCoreApplication::setOrganizationName(Organization);
    QCoreApplication::setApplicationName(Application);

    carryOver(QDir(config).filePath(QLatin1String(kUnnamedOrganization) + QLatin1Char('/') + Application +
                                    QStringLiteral(".conf")),
              QSettings().fileName());
    carryOver(QDir(data).filePath(Application), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}
