#pragma once
// The formula pictures of the Graf folder and the bitmaps built into the program.
#include "report/qt_picture.h"

#include <QString>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace qor {

enum class BitmapDepth { Mono, Colour };

struct BitmapEntry {
    int number;
    int width;
    int height;
    BitmapDepth depth;
};

class QtPictureCatalogue : public PictureCatalogue {
public:
    // Reads each picture once, when it is first asked for, from grafDir (by default
    // StartDir/Graf); a file that is missing or unreadable stays an empty picture.
    explicit QtPictureCatalogue(const QString& startDir, const QString& grafDir = {});

    const Picture& FormulaImage(std::string_view fileName) const override;
    const Picture& ResourceBitmap(int number) const override;
    const Picture& ReloadFormulaImage(std::string_view fileName) const override;

    const QString& StartDir() const { return startDir_; }
    const QString& GrafDir() const { return grafDir_; }
    // The formula pictures asked for so far that could not be read.
    std::vector<std::string> MissingFormulaImages() const;
    static std::span<const char* const> GrafFileNames();
    static std::span<const char* const> ReloadedFileNames();
    static std::span<const BitmapEntry> ResourceBitmaps();

private:
    QString startDir_;
    QString grafDir_;
    mutable std::unique_ptr<QtPicture> reloaded_; // the one picture read afresh last
    mutable std::map<std::string, std::unique_ptr<QtPicture>, std::less<>> files_;
    mutable std::map<int, std::unique_ptr<QtPicture>> bitmaps_;
    QtPicture unknown_{"", QImage()};
};

} // namespace qor
