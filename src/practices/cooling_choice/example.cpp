/*
 * The worked example of practice 5 is a 550×200×300 mm case with four boards carrying transistors
 * and microcircuits.
 */
#include "document/CQORDoc.h"
#include "practices/cooling_choice/cooling_choice.h"

namespace qor {

CoolingChoiceInput CoolingChoiceExample()
{
    CoolingChoiceInput example;
    example.L1 = 550;
    example.L2 = 200;
    example.L3 = 300;
    example.BoardCount = 4;
    example.t_el = 75;
    example.t_amb = 25;
    example.H = 0.5;
    // The braces follow ElementGroup's order: enabled, count, power in mW, volume in mm³.
    // Resistors stay off.
    example.Groups[kTransistors] = {1, 20, 15, 270};
    example.Groups[kResistors] = {0, 0, 0, 0};
    example.Groups[kMicrocircuits] = {1, 5, 25, 300};
    return example;
}

void LoadCoolingChoiceExample(CQORDoc& doc)
{
    doc.In<CoolingChoiceInput>() = CoolingChoiceExample();
}

} // namespace qor
