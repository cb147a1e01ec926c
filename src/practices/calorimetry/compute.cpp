/*
 * Computes the heat in calories as mass times specific heat times the temperature rise, and
 * converts it to joules. The example's 100 g warmed from 15 to 30 °C gives Q = 1500·c.
 */
#include "document/computation.h"
#include "practices/calorimetry/calorimetry.h"

namespace qor {

double QuantityOfHeat(const CalorimetryInput& in)
{
    return in.m * in.c * (in.t2 - in.t1);
}

CalorimetryResults ComputeCalorimetry(const CalorimetryInput& in, const CalorimetryResults& previous, Computation&)
{
    // Any result fields not set here pass through from previous unchanged.
    CalorimetryResults r = previous;
    r.Q = QuantityOfHeat(in);
    r.QJoules = r.Q * kJoulesPerCalorie;
    return r;
}

} // namespace qor
