/*
 * Supplies the star-to-triangle example and copies it whole into the document's input, so the
 * triangle fields there become zero.
 */
#include "document/CQORDoc.h"
#include "practices/resistance_conversion/resistance_conversion.h"

namespace qor {

ResistanceConversionInput ResistanceConversionExample()
{
    ResistanceConversionInput example;
    example.R1 = 100;
    example.R2 = 50;
    example.R3 = 200;
    example.ConversionKind = 0;
    return example;
}

void LoadResistanceConversionExample(CQORDoc& doc)
{
    doc.In<ResistanceConversionInput>() = ResistanceConversionExample();
}

} // namespace qor
