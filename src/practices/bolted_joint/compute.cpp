#include "document/computation.h"
#include "document/page_pi.h"
#include "materials/builtin_materials.h"
#include "practices/bolted_joint/bolted_joint.h"

namespace qor {

namespace {

void TakeBuiltin(MaterialLibraryKind kind, int index, std::string& name, double& lambda)
{
    name = BuiltinMaterialName(kind, index);
    lambda = BuiltinMaterialValue(kind, index);
}

struct Part {
    bool held;
    double S;
    double R;
};

// A cylinder of diameter d and length delta, both in millimetres. One of no size at all is
// absent: no layer of it lies in either branch, so it adds no resistance.
Part Cylinder(double d, double delta, double lambda)
{
    if (d == 0 && delta == 0)
        return {false, 0, 0};
    const double dm = d / 1000;
    const double S = kPagePi * dm * dm / 4;
    return {true, S, delta / 1000 / (lambda * S)};
}

} // namespace

BoltedJointInput WithBuiltinMaterials(BoltedJointInput in)
{
    // The calculation takes the conductivities the program carries, not the library files.
    TakeBuiltin(MaterialLibraryKind::Conductivity, in.m_b, in.name_b, in.lambda_b);
    TakeBuiltin(MaterialLibraryKind::Conductivity, in.m_n, in.name_n, in.lambda_n);
    TakeBuiltin(MaterialLibraryKind::Conductivity, in.m_w, in.name_w, in.lambda_w);
    TakeBuiltin(MaterialLibraryKind::InsulatorConductivity, in.m_i, in.name_i, in.lambda_i);
    return in;
}

BoltedJointResults ComputeBoltedJointResults(const BoltedJointInput& in)
{
    BoltedJointResults r;
    const Part bolt = Cylinder(in.d_b, in.l_b, in.lambda_b);
    const Part nut = Cylinder(in.d_n, in.h_n, in.lambda_n);
    const Part washer = Cylinder(in.d_w, in.delta_w, in.lambda_w);
    const Part insulator = Cylinder(in.d_i, in.delta_i, in.lambda_i);
    r.S_b = bolt.S;
    r.R_b = bolt.R;
    r.S_n = nut.S;
    r.R_n = nut.R;
    r.S_w = washer.S;
    r.R_w = washer.R;
    r.S_i = insulator.S;
    r.R_i = insulator.R;
    r.held = {bolt.held, nut.held, washer.held, insulator.held};
    r.R1 = r.R_w + r.R_i;
    r.R2 = r.R_b + r.R_n + r.R_w + r.R_i;
    // By conductances, so that a branch of infinite resistance (a zero diameter) leaves the other.
    r.R = 1 / (1 / r.R1 + 1 / r.R2);
    r.sigma = 1 / r.R;
    r.P = r.sigma * in.delta_t;
    return r;
}

BoltedJointResults ComputeBoltedJoint(const BoltedJointInput& in, const BoltedJointResults&, Computation&)
{
    return ComputeBoltedJointResults(WithBuiltinMaterials(in));
}

void KeepBoltedJointMaterials(BoltedJointInput& in, const BoltedJointResults&)
{
    in = WithBuiltinMaterials(in);
}

} // namespace qor
