#include "ui/message_box.h"

#include <QGridLayout>
#include <QSpacerItem>

namespace qor {

void WidenForTitle(QMessageBox& box)
{
    QFont titleFont = box.font();
    titleFont.setBold(true); // frames commonly set titles in bold
    const int width = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + kTitleBarRoom;
    // A message box takes no minimum width of its own; a spacer across its grid does it.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
}

void ShowMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    WidenForTitle(box);
    box.exec();
}

} // namespace qor
