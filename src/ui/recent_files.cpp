#include "ui/recent_files.h"

#include <QFileInfo>
#include <QSettings>

namespace qor {

namespace {
const char* const kGroup = "Recent File List";
}

RecentFiles::RecentFiles(QSettings& settings) : settings_(settings)
{
    settings_.beginGroup(kGroup);
    for (int i = 1; i <= kSize; ++i)
        if (const QString file = settings_.value(QString("File%1").arg(i)).toString(); !file.isEmpty())
            files_.append(file);
    settings_.endGroup();
}

void RecentFiles::Add(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    files_.removeAll(absolute);
    files_.prepend(absolute);
    while (files_.size() > kSize)
        files_.removeLast();
    Store();
}

void RecentFiles::Remove(const QString& path)
{
    files_.removeAll(path);
    Store();
}

void RecentFiles::Store()
{
    settings_.beginGroup(kGroup);
    settings_.remove("");
    for (int i = 0; i < files_.size(); ++i)
        settings_.setValue(QString("File%1").arg(i + 1), files_[i]);
    settings_.endGroup();
    settings_.sync();
}

} // namespace qor
