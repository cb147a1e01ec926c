#pragma once
// "Новый расчет": the catalogue, then the input dialog of the chosen calculation.

class QWidget;

namespace qor {

class CQORDoc;
class PictureCatalogue;

// The document's new-document handler: true when a calculation was chosen and its inputs
// taken; a cancelled catalogue or input dialog changes nothing. At start-up it only clears the scroll state.
bool NewCalculation(CQORDoc& doc, const PictureCatalogue& pictures, QWidget* parent);

} // namespace qor
