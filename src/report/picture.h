#pragma once
// Pictures as the reports see them: a name and a size. The drawing side keeps the pixels.
#include <string>
#include <string_view>

namespace qor {

class Picture {
public:
    Picture(std::string name, int width, int height)
        : name_(std::move(name)), width_(width), height_(height) {}
    virtual ~Picture() = default;
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    const std::string& Name() const { return name_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool IsEmpty() const { return width_ == 0 || height_ == 0; }

private:
    std::string name_;
    int width_;
    int height_;
};

// Formula pictures by file name, built-in bitmaps by number. A picture that could not be
// loaded is an empty 0 x 0 picture, never an error.
class PictureCatalogue {
public:
    virtual ~PictureCatalogue() = default;
    virtual const Picture& FormulaImage(std::string_view fileName) const = 0;
    virtual const Picture& ResourceBitmap(int number) const = 0;
    // A file picture read afresh from the Graf folder on every call; the one read before this
    // way is released. By default the picture loaded at start.
    virtual const Picture& ReloadFormulaImage(std::string_view fileName) const { return FormulaImage(fileName); }
};

} // namespace qor
