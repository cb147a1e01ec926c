#include "document/practice_registry.h"

#include "practices/bolted_joint/bolted_joint.h"
#include "practices/calorimetry/calorimetry.h"
#include "practices/capacitor_task/capacitor_task.h"
#include "practices/cooling_choice/cooling_choice.h"
#include "practices/flat_surface/flat_surface.h"
#include "practices/forced_ventilation/forced_ventilation.h"
#include "practices/perforated_case/perforated_case.h"
#include "practices/pipe_flow/pipe_flow.h"
#include "practices/radiation/radiation.h"
#include "practices/radiator/radiator.h"
#include "practices/resistance_conversion/resistance_conversion.h"
#include "practices/sealed_case_approx/sealed_case_approx.h"
#include "practices/sealed_case_char/sealed_case_char.h"

#include <algorithm>
#include <array>

namespace qor {

namespace {

using enum CatalogueSection;

// Catalogue texts are shown exactly as the users know them, typos included.
const std::array kRegistry{
    PracticeEntry{0, General, "1- Теплоотдача плоской поверхности.",
                  "Практика 1. Ввод исходных данных.", LoadFlatSurfaceExample, ComputeFlatSurface,
                  ReportFlatSurface, StoreFlatSurfaceBlock, LoadFlatSurfaceBlock, nullptr},
    PracticeEntry{1, General, "2 - Перенос тепла излучением.",
                  "Практика 2. Ввод исходных данных.", LoadRadiationExample, ComputeRadiation, ReportRadiation,
                  StoreRadiationBlock, LoadRadiationBlock, nullptr},
    PracticeEntry{2, General, "3 - Прохождение тепла через твердые тела.",
                  "Практика 3. Ввод исходных данных", LoadBoltedJointExample, ComputeBoltedJoint, ReportBoltedJoint,
                  StoreBoltedJointBlock, LoadBoltedJointBlock, nullptr},
    PracticeEntry{3, General, "4 - Теплоотдача при движении жидкости в трубах.",
                  "Практика 4. Ввод исходных данных.", LoadPipeFlowExample, ComputePipeFlow, ReportPipeFlow,
                  StorePipeFlowBlock, LoadPipeFlowBlock, nullptr},
    PracticeEntry{4, General,
                  "5 - Выбор способа охлаждения на ранней стадии конструирования (перфорированный корпус)",
                  "Практика 5. Ввод исходных данных.", LoadCoolingChoiceExample, ComputeCoolingChoice,
                  ReportCoolingChoice, StoreCoolingChoiceBlock, LoadCoolingChoiceBlock, nullptr},
    PracticeEntry{5, General,
                  "6 - Расчет температуры герметичного корпуса, размещенного в  неограниченной среде. "
                  "(Метод последовательных приближений).",
                  "Практика 6. Ввод исходных данных", LoadSealedCaseApproxExample, ComputeSealedCaseApprox,
                  ReportSealedCaseApprox, StoreSealedCaseApproxBlock, LoadSealedCaseApproxBlock,
                  ContinueSealedCaseApprox, SealedCaseApproxSettled},
    PracticeEntry{6, General,
                  "7 - Расчет температуры герметичного корпуса, размещенного в неограниченной среде. "
                  "(Метод тепловых характеристик).",
                  "Практика 7. Ввод исходных данных", LoadSealedCaseCharExample, ComputeSealedCaseChar,
                  ReportSealedCaseChar, StoreSealedCaseCharBlock, LoadSealedCaseCharBlock, ContinueSealedCaseChar,
                  SealedCaseCharDrawn},
    PracticeEntry{7, General,
                  "8 - Расчет температуры нагретой зоны, корпуса и воздуха выходящего из "
                  "радиоэлектронного аппарата при его общей принудительной вентиляции.",
                  "Практика 8. Ввод исходных данных", LoadForcedVentilationExample, ComputeForcedVentilation,
                  ReportForcedVentilation, StoreForcedVentilationBlock, LoadForcedVentilationBlock,
                  AdvanceForcedVentilationStage},
    PracticeEntry{8, General,
                  "9 - Расчет средне поверхностных температур нагретой зоны и корпуса с "
                  "перфорированным корпусом и горизонтально ориентированным шасси в условиях "
                  "естественной конвекции.",
                  "Практика 9. Ввод исходных данных", LoadPerforatedCaseExample, ComputePerforatedCase,
                  ReportPerforatedCase, StorePerforatedCaseBlock, LoadPerforatedCaseBlock, nullptr},
    PracticeEntry{9, General, "10 - Измерение количества тепла (КАЛОРИМЕТРИЯ).",
                  "Практика 10. Ввод исходных данных.", LoadCalorimetryExample, ComputeCalorimetry, ReportCalorimetry,
                  StoreCalorimetryBlock, LoadCalorimetryBlock, nullptr},
    PracticeEntry{10, General,
                  "11 - Подбор радиатора для охлаждения элемента РЭА в условиях свободной конвекции. "
                  "(Метод последовательных приближений).",
                  "Практика 11. Ввод исходных данных.", LoadRadiatorExample, ComputeRadiator, ReportRadiator,
                  StoreRadiatorBlock, LoadRadiatorBlock, ContinueRadiator, RadiatorSelected},
    PracticeEntry{11, General, "12 - Преобразование тепловых сопротивлений.",
                  "Практика 12. Ввод исходных данных.", LoadResistanceConversionExample,
                  ComputeResistanceConversion, ReportResistanceConversion,
                  StoreResistanceConversionBlock, LoadResistanceConversionBlock, nullptr},
    PracticeEntry{100, Schematic, "1 - Температурный коэффициент емкости (ТКЕ).",
                  "Задача 1. Ввод исходных данных.", LoadCapacitorTaskExample, ComputeCapacitorTask,
                  ReportCapacitorTask, StoreCapacitorTaskBlock, LoadCapacitorTaskBlock, nullptr},
};

} // namespace

std::span<const PracticeEntry> PracticeRegistry()
{
    return kRegistry;
}

const PracticeEntry* FindPractice(int code)
{
    const auto row = std::ranges::find(kRegistry, code, &PracticeEntry::code);
    return row == kRegistry.end() ? nullptr : &*row;
}

} // namespace qor
