#pragma once
// Pictures of chosen sizes for report tests; any other name or number is an empty picture.
#include "report/picture.h"

#include <map>
#include <memory>
#include <string>

namespace qor::test {

class FakePictures : public PictureCatalogue {
public:
    void Add(const std::string& name, int width, int height)
    {
        pictures_[name] = std::make_unique<Picture>(name, width, height);
    }
    const Picture& FormulaImage(std::string_view fileName) const override { return Find(std::string(fileName)); }
    const Picture& ResourceBitmap(int number) const override { return Find(std::to_string(number)); }

private:
    const Picture& Find(const std::string& name) const
    {
        auto& slot = pictures_[name];
        if (!slot)
            slot = std::make_unique<Picture>(name, 0, 0);
        return *slot;
    }
    mutable std::map<std::string, std::unique_ptr<Picture>> pictures_;
};

} // namespace qor::test
