#pragma once
// A picture with its pixels and its vector form, as the Qt drawing side keeps it.
#include "report/picture.h"
#include "report/qt_vector_form.h"

#include <QImage>

namespace qor {

class QtPicture : public Picture {
public:
    QtPicture(std::string name, QImage image, VectorForm vector = {})
        : Picture(std::move(name), image.width(), image.height()), image_(std::move(image)),
          vector_(std::move(vector)) {}
    const QImage& Image() const { return image_; }
    const VectorForm& Vector() const { return vector_; }

private:
    QImage image_;
    VectorForm vector_;
};

} // namespace qor
