/*
 * Builds the about dialog: the subject picture beside the program's name and version, the folder
 * of the libraries and settings as selectable text, and a single OK button that accepts.
 */
#include "ui/about_dialog.h"

#include "report/qt_picture.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace {
constexpr int kSubjectPicture = 138;
}

AboutDialog::AboutDialog(const PictureCatalogue& pictures, const QString& filesDir, QWidget* parent)
    : QDialog(parent)
{
    setObjectName("100");
    setWindowTitle("О программе QOR");
    auto* picture = new QLabel(this);
    picture->setObjectName(QString::number(kSubjectPicture));
    // The picture is shown only if the catalogue's bitmap is a QtPicture and not empty; otherwise
    // the label stays blank.
    if (const auto* subject = dynamic_cast<const QtPicture*>(&pictures.ResourceBitmap(kSubjectPicture));
        subject && !subject->IsEmpty())
        picture->setPixmap(QPixmap::fromImage(subject->Image()));
    auto* text = new QLabel("<b>QOR</b>, версия 4.32<br><br>Тепловые расчеты радиоэлектронных средств", this);
    // Native separators show the folder as the platform writes paths.
    auto* place = new QLabel(QStringLiteral("Библиотеки материалов и настройки (QOR.ini) хранятся в папке\n%1")
                                 .arg(QDir::toNativeSeparators(filesDir)),
                             this);
    place->setObjectName(QStringLiteral("libraries"));
    // The text can be selected so the user can copy the folder path.
    place->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setText("OK");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* row = new QHBoxLayout;
    row->addWidget(picture);
    row->addWidget(text, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(place);
    layout->addWidget(buttons);
}

} // namespace qor
