#pragma once
// A picture with its pixels, as the Qt drawing side keeps it.
#include "report/picture.h"

#include <QImage>

namespace qor {

class QtPicture : public Picture {
public:
    QtPicture(std::string name, QImage image)
        : Picture(std::move(name), image.width(), image.height()), image_(std::move(image)) {}
    const QImage& Image() const { return image_; }

private:
    QImage image_;
};

} // namespace qor
