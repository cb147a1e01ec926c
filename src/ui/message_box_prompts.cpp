#include "ui/message_box_prompts.h"

#include <QMessageBox>

namespace qor {

void MessageBoxPrompts::Message(MessageIcon icon, const std::string& text)
{
    QString shown = QString::fromStdString(text);
    shown.replace('\r', '\n');
    const QString title = QStringLiteral("QOR");
    if (icon == MessageIcon::Error)
        QMessageBox::critical(parent_, title, shown.trimmed());
    else
        QMessageBox::information(parent_, title, shown.trimmed());
}

} // namespace qor
