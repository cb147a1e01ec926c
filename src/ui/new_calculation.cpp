#include "ui/new_calculation.h"

#include "document/CQORDoc.h"
#include "ui/catalogue_dialog.h"
#include "ui/input_flow.h"

namespace qor {

namespace {
constexpr int kSchematicCodeBase = 100;
}

void NewCalculation(CQORDoc& doc, const PictureCatalogue& pictures, QWidget* parent)
{
    doc.ClearScroll();
    if (doc.StartupPending)
        return;
    doc.PracticeType = PracticeCode{0};
    doc.LoadExamples = 0;
    doc.RecomputeNeeded = 0;
    CatalogueDialog catalogue(CodeNumber(doc.PracticeType), doc.LoadExamples != 0, parent);
    if (catalogue.exec() != QDialog::Accepted) {
        doc.PracticeType = kNoPractice;
        return;
    }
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
    doc.RecomputeNeeded = 1;
    doc.Stage = 0;
}

} // namespace qor
