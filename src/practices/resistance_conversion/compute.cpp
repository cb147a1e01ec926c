/*
 * Converts three thermal resistances between star and triangle. The result starts as a copy of the
 * previous results, so only the fields of the kind that runs change. The Computation argument goes
 * unused.
 */
#include "practices/resistance_conversion/resistance_conversion.h"

#include "document/computation.h"

namespace qor {

ResistanceConversionResults ConvertResistances(const ResistanceConversionInput& in,
                                               ResistanceConversionResults out)
{
    if (in.ConversionKind == 0) {
        // With the example R1 = 100, R2 = 50, R3 = 200: 5000 + 10000 + 20000 = 35000, so EqR12 =
        // 175, EqR23 = 350 and EqR31 = 700.
        out.ProductSum = in.R1 * in.R2 + in.R2 * in.R3 + in.R1 * in.R3;
        out.EqR12 = out.ProductSum / in.R3;
        out.EqR23 = out.ProductSum / in.R1;
        out.EqR31 = out.ProductSum / in.R2;
    } else if (in.ConversionKind == 1) {
        out.ResistanceSum = in.R12 + in.R23 + in.R31;
        out.EqR1 = in.R12 * in.R31 / out.ResistanceSum;
        out.EqR2 = in.R12 * in.R23 / out.ResistanceSum;
        out.EqR3 = in.R31 * in.R23 / out.ResistanceSum;
    }
    return out;
}

ResistanceConversionResults ComputeResistanceConversion(const ResistanceConversionInput& in,
                                                        const ResistanceConversionResults& previous, Computation&)
{
    return ConvertResistances(in, previous);
}

} // namespace qor
