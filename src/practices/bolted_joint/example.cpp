/*
 * Builds the practice's sample joint, with sizes in millimetres and materials as built-in list
 * indices, and puts it into the document's input. The names and conductivities stay unset until
 * the computation fills them from those indices.
 */
#include "document/CQORDoc.h"
#include "practices/bolted_joint/bolted_joint.h"

namespace qor {

namespace {
// Every part of the example has nonzero sizes, so all four held flags come out true.
constexpr int kStainlessSteel = 38; // in the metals list
constexpr int kPolycor = 34;        // in the insulators list
} // namespace

BoltedJointInput BoltedJointExample()
{
    BoltedJointInput in;
    in.l_b = 8;
    in.d_b = 5;
    in.m_b = kStainlessSteel;
    in.d_n = 20;
    in.h_n = 4;
    in.m_n = kStainlessSteel;
    in.d_w = 20;
    in.delta_w = 1;
    in.m_w = kStainlessSteel;
    in.d_i = 25;
    in.delta_i = 1;
    in.m_i = kPolycor;
    in.delta_t = 20;
    return in;
}

void LoadBoltedJointExample(CQORDoc& doc)
{
    doc.In<BoltedJointInput>() = BoltedJointExample();
}

} // namespace qor
