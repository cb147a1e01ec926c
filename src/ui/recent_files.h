#pragma once
// The list of the last six calculation files, newest first, kept in the settings.
#include <QStringList>

class QSettings;

namespace qor {

class RecentFiles {
public:
    static constexpr int kSize = 6;
    explicit RecentFiles(QSettings& settings);
    const QStringList& Files() const { return files_; }
    void Add(const QString& path);
    void Remove(const QString& path);

private:
    void Store();
    QSettings& settings_;
    QStringList files_;
};

// The names the menu shows: the file name, with as many of its folders before it as it takes
// to tell it from another entry of the same name.
QStringList RecentEntryNames(const QStringList& paths);

} // namespace qor
