/*
 * Builds the registry entry of practice 1 from its code, catalogue section, texts, example, report
 * and file-block functions, and the search-notice question. It then binds ComputeFlatSurface as
 * the calculation, together with the input and result field tables.
 */
#include "document/calculation.h"
#include "practices/flat_surface/flat_surface.h"

namespace qor {

namespace {
constexpr QuestionInfo kQuestions[] = {kSearchNoticeInfo};
}

PracticeEntry FlatSurfacePractice()
{
    // Catalogue texts are shown as the users know them, numbered alike.
    PracticeEntry entry{kFlatSurfaceCode, CatalogueSection::General, "1 - Теплоотдача плоской поверхности.",
                        "Практика 1. Ввод исходных данных", LoadFlatSurfaceExample, ReportFlatSurface,
                        StoreFlatSurfaceBlock, LoadFlatSurfaceBlock};
    entry.questions = kQuestions;
    BindCalculation(entry, Calculation<FlatSurfaceInput, FlatSurfaceResults>{
                               .compute = ComputeFlatSurface, .fields = kFlatSurfaceFields, .results = kFlatSurfaceResults});
    return entry;
}

} // namespace qor
