#include "ui/new_calculation.h"

#include "document/CQORDoc.h"
#include "document/practice_registry.h"
#include "ui/catalogue_dialog.h"
#include "ui/input_flow.h"

namespace qor {

bool NewCalculation(CQORDoc& doc, const PictureCatalogue& pictures, QWidget* parent)
{
    if (doc.StartupPending) {
        doc.ClearScroll();
        return false;
    }
    // The list opens at the calculation on the page; cancelling it, or the input dialog after
    // it, leaves that calculation as it was, saved or not.
    const int current = FindPractice(doc.PracticeType) ? CodeNumber(doc.PracticeType) : 0;
    CatalogueDialog catalogue(current, false, parent);
    if (catalogue.exec() != QDialog::Accepted)
        return false;
    const CQORDoc before = doc;
    doc.ClearScroll();
    doc.LoadExamples = 0;
    doc.RecomputeNeeded = 0;
    InputContext context{doc, pictures, parent};
    if (catalogue.GeneralChosen()) {
        doc.PracticeType = PracticeCode{catalogue.General()->Selected()};
        doc.LoadExamples = catalogue.General()->LoadExamples();
        RunInputFlow(context);
    }
    if (catalogue.SchematicChosen()) {
        doc.LoadExamples = catalogue.Schematic()->LoadExamples();
        doc.PracticeType = PracticeCode{catalogue.Schematic()->Selected() + kSchematicCodeBase};
        RunInputFlow(context);
    }
    if (doc.PracticeType == kNoPractice) {
        doc = before;
        return false;
    }
    doc.RecomputeNeeded = 1;
    doc.Stage = 0;
    return true;
}

} // namespace qor
