#include "app/file_places.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>

namespace qor {

FilePlaces FindFilePlaces(const QString& programDir)
{
    // The installed layout is told by the program's own share folder, so that a copy
    // installed under any prefix finds its pictures.
    const QDir share(QDir(programDir).filePath(QStringLiteral(QOR_SHARE_FROM_BIN)));
    if (share.exists(QStringLiteral("Graf")))
        return {true, QDir::cleanPath(share.filePath(QStringLiteral("Graf"))),
                QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)};
    const QString here = QDir::currentPath();
    return {false, QDir(here).filePath(QStringLiteral("Graf")), here};
}

void SetProgramIdentity()
{
    QCoreApplication::setApplicationName(QStringLiteral("QOR"));
    QCoreApplication::setOrganizationName(QStringLiteral("QOR"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QOR_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(QOR_APP_ID));
}

} // namespace qor
