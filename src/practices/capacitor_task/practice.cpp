/*
 * Builds the catalogue entry of schematic task 1 with its captions, example loader, report and
 * file-block handlers, then binds the computation to its input fields and to the three results it
 * lists.
 */
#include "document/calculation.h"
#include "practices/capacitor_task/capacitor_task.h"

namespace qor {

PracticeEntry CapacitorTaskPractice()
{
    PracticeEntry entry{kCapacitorTaskCode, CatalogueSection::Schematic,
                        "1 - Температурный коэффициент емкости (ТКЕ).",
                        "Задача 1. Ввод исходных данных", LoadCapacitorTaskExample, ReportCapacitorTask,
                        StoreCapacitorTaskBlock, LoadCapacitorTaskBlock};
    BindCalculation(entry, Calculation<CapacitorTaskInput, CapacitorTaskResults>{
        .compute = ComputeCapacitorTask,
        .fields = kCapacitorTaskFields,
        .results = kCapacitorTaskResults});
    return entry;
}

} // namespace qor
