/*
 * Assembles the registry entry of practice 3: its code, catalogue section, titles, and its
 * example, report and file-block functions. It then binds the computation together with the input
 * fields, the result fields and the step that keeps material names and conductivities.
 */
#include "document/calculation.h"
#include "practices/bolted_joint/bolted_joint.h"

namespace qor {

PracticeEntry BoltedJointPractice()
{
    PracticeEntry entry{kBoltedJointCode, CatalogueSection::General,
                        "3 - Прохождение тепла через твердые тела.",
                        "Практика 3. Ввод исходных данных", LoadBoltedJointExample, ReportBoltedJoint,
                        StoreBoltedJointBlock, LoadBoltedJointBlock};
    BindCalculation(entry, Calculation<BoltedJointInput, BoltedJointResults>{
        .compute = ComputeBoltedJoint,
        .fields = kBoltedJointFields,
        .results = kBoltedJointResults,
        .keep = KeepBoltedJointMaterials});
    return entry;
}

} // namespace qor
