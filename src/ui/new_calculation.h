#pragma once
// "Новый расчет": the catalogue, then the input dialog of the chosen calculation.

class QWidget;

namespace qor {

class CQORDoc;
class PictureCatalogue;

// The document's new-document handler. At start-up it only clears the scroll state.
void NewCalculation(CQORDoc& doc, const PictureCatalogue& pictures, QWidget* parent);

} // namespace qor
