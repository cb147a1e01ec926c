#pragma once
// Dialog 100: the program's title, version and subject.
#include <QDialog>

namespace qor {

class PictureCatalogue;

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    AboutDialog(const PictureCatalogue& pictures, QWidget* parent = nullptr);
};

} // namespace qor
