#pragma once
// The input dialog of each calculation code. Adding a calculation adds one row here and its
// pages.{h,cpp} beside its computation.

#include "document/practice_code.h"

class QWidget;

namespace qor {

class CQORDoc;
class PictureCatalogue;

struct InputContext {
    CQORDoc& doc;
    const PictureCatalogue& pictures;
    QWidget* parent;
};

struct InputDialogEntry {
    PracticeCode code;
    // Fills the pages from the document or the example data, runs the dialog and on OK
    // copies the pages back; returns false on Cancel.
    bool (*run)(InputContext&);
};

// Runs the input dialog of the document's PracticeType; Cancel leaves no calculation selected.
void RunInputFlow(InputContext& context);

// The same dialog over the calculation the document holds: true on OK, with the values
// taken; Cancel changes nothing.
bool EditInputs(InputContext& context);

} // namespace qor
