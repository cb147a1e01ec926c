#pragma once
// The "OK" and "Отмена" buttons of a dialog, bound to its accept and reject.
class QDialog;
class QDialogButtonBox;

namespace qor {

QDialogButtonBox* OkCancelButtons(QDialog& dialog);

} // namespace qor
