#pragma once
// "Сохранить изменения в файле «...»?" with Да, Нет and Отмена, asked before unsaved work would be
// dropped: closing, a new calculation, an open, closing the library editor.
#include <QString>

class QWidget;

namespace qor {

enum class SaveAnswer { Save, Discard, Cancel };

SaveAnswer AskToSaveChanges(const QString& name, QWidget* parent);

} // namespace qor
