#include "ui/message_box.h"

#include <QGridLayout>
#include <QSpacerItem>

namespace qor {

int TitleBarWidth(const QWidget& window)
{
    QFont titleFont = window.font();
    titleFont.setBold(true); // frames commonly set titles in bold
    return QFontMetrics(titleFont).horizontalAdvance(window.windowTitle()) + kTitleBarRoom;
}

void WidenForTitle(QMessageBox& box)
{
    const int width = TitleBarWidth(box);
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
