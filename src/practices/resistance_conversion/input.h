#pragma once
// Practice 12: three thermal resistances converted between star and triangle.

namespace qor {

struct ResistanceConversionInput {
    double R12 = 0; // triangle, between nodes 1 and 2
    double R23 = 0;
    double R31 = 0;
    double R1 = 0; // star, branch of node 1
    double R2 = 0;
    double R3 = 0;
    int ConversionKind = 0; // 0: star to triangle, 1: triangle to star
};

} // namespace qor
