#pragma once
// Dialog 100: the program's title, version and subject, and where the user's libraries are.
#include <QDialog>

namespace qor {

class PictureCatalogue;

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    AboutDialog(const PictureCatalogue& pictures, const QString& filesDir, QWidget* parent = nullptr);
};

} // namespace qor
