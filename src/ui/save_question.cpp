/*
 * Asks whether to save changes to a named file, with the Yes, No and Cancel buttons relabelled in
 * Russian, and maps the answer to SaveAnswer.
 */
#include "ui/save_question.h"

#include <QMessageBox>
#include <QPushButton>

namespace qor {

SaveAnswer AskToSaveChanges(const QString& name, QWidget* parent)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("QOR"), QStringLiteral("Сохранить изменения в файле «%1»?").arg(name),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Да"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Нет"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Отмена"));
    // Enter saves.
    box.setDefaultButton(QMessageBox::Yes);
    switch (box.exec()) {
    case QMessageBox::Yes: return SaveAnswer::Save;
    case QMessageBox::No: return SaveAnswer::Discard;
    // Esc, closing the box and Отмена all end here as Cancel.
    default: return SaveAnswer::Cancel;
    }
}

} // namespace qor
