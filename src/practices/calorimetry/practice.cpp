/*
 * Builds the catalogue entry of practice 10 in the general section with its captions, example
 * loader, report and file-block handlers, then binds the computation to its input fields and to
 * the result fields it fills.
 */
#include "document/calculation.h"
#include "practices/calorimetry/calorimetry.h"

namespace qor {

PracticeEntry CalorimetryPractice()
{
    PracticeEntry entry{kCalorimetryCode, CatalogueSection::General,
                        "10 - Измерение количества тепла (КАЛОРИМЕТРИЯ).",
                        "Практика 10. Ввод исходных данных", LoadCalorimetryExample, ReportCalorimetry,
                        StoreCalorimetryBlock, LoadCalorimetryBlock};
    BindCalculation(entry, Calculation<CalorimetryInput, CalorimetryResults>{
        .compute = ComputeCalorimetry,
        .fields = kCalorimetryFields,
        .results = kCalorimetryResults});
    return entry;
}

} // namespace qor
