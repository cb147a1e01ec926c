/*
 * Keeps a most-recent-first list of at most kSize files, read from numbered File keys of one
 * settings group and written back whole after every change. It also builds the shortest path tails
 * that tell the menu entries apart.
 */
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
    // Missing or empty keys are skipped, so gaps in the numbering close up.
    for (int i = 1; i <= kSize; ++i)
        if (const QString file = settings_.value(QString("File%1").arg(i)).toString(); !file.isEmpty())
            files_.append(file);
    settings_.endGroup();
}

void RecentFiles::Add(const QString& path)
{
    // Stored absolute, so one file reached by two relative paths gives a single entry.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    files_.removeAll(absolute);
    files_.prepend(absolute);
    while (files_.size() > kSize)
        files_.removeLast();
    Store();
}

void RecentFiles::Remove(const QString& path)
{
    // The text is compared exactly, so callers pass a path in the form Files() holds.
    files_.removeAll(path);
    Store();
}

void RecentFiles::Store()
{
    settings_.beginGroup(kGroup);
    // Clearing the group first drops keys past the new length, such as File6 after a removal.
    settings_.remove("");
    for (int i = 0; i < files_.size(); ++i)
        settings_.setValue(QString("File%1").arg(i + 1), files_[i]);
    settings_.endGroup();
    settings_.sync();
}

} // namespace qor

namespace qor {

namespace {

// The last `count` parts of a path, joined again.
QString Tail(const QStringList& parts, qsizetype count)
{
    return parts.mid(parts.size() - count).join('/');
}

} // namespace

QStringList RecentEntryNames(const QStringList& paths)
{
    QList<QStringList> parts;
    for (const QString& path : paths)
        parts.append(path.split('/', Qt::SkipEmptyParts));
    QStringList names;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        qsizetype count = 1;
        const auto sharedByAnother = [&](qsizetype n) {
            for (qsizetype j = 0; j < parts.size(); ++j)
                if (j != i && parts[j].size() >= n && Tail(parts[j], n) == Tail(parts[i], n))
                    return true;
            return false;
        };
        // Example: /a/x/f.qor and /b/x/f.qor share f.qor and x/f.qor, so both stop at count 3,
        // giving a/x/f.qor and b/x/f.qor; an exact duplicate grows to its whole path without the
        // leading slash.
        while (count < parts[i].size() && sharedByAnother(count))
            ++count;
        names.append(Tail(parts[i], count));
    }
    return names;
}

} // namespace qor
