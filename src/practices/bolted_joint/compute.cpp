#include "document/CQORDoc.h"
#include "materials/builtin_materials.h"
#include "practices/bolted_joint/bolted_joint.h"
#include "report/report_view.h"

namespace qor {

namespace {

void TakeBuiltin(MaterialLibraryKind kind, int index, std::string& name, double& lambda)
{
    name = BuiltinMaterialName(kind, index);
    lambda = BuiltinMaterialValue(kind, index);
}

struct Part {
    double S;
    double R;
};

// A cylinder of diameter d and length delta, both in millimetres.
Part Cylinder(double d, double delta, double lambda, double pi)
{
    const double dm = d / 1000;
    const double S = pi * dm * dm / 4;
    return {S, delta / 1000 / (lambda * S)};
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

BoltedJointResults ComputeBoltedJointResults(const BoltedJointInput& in, double pi)
{
    BoltedJointResults r;
    const Part bolt = Cylinder(in.d_b, in.l_b, in.lambda_b, pi);
    const Part nut = Cylinder(in.d_n, in.h_n, in.lambda_n, pi);
    const Part washer = Cylinder(in.d_w, in.delta_w, in.lambda_w, pi);
    const Part insulator = Cylinder(in.d_i, in.delta_i, in.lambda_i, pi);
    r.S_b = bolt.S;
    r.R_b = bolt.R;
    r.S_n = nut.S;
    r.R_n = nut.R;
    r.S_w = washer.S;
    r.R_w = washer.R;
    r.S_i = insulator.S;
    r.R_i = insulator.R;
    r.R1 = r.R_w + r.R_i;
    r.R2 = r.R_b + r.R_n + r.R_w + r.R_i;
    // By conductances, so that a branch of infinite resistance (a zero diameter) leaves the other.
    r.R = 1 / (1 / r.R1 + 1 / r.R2);
    r.sigma = 1 / r.R;
    r.P = r.sigma * in.delta_t;
    return r;
}

void ComputeBoltedJoint(ReportView& view)
{
    view.Doc.BoltedJoint = WithBuiltinMaterials(view.Doc.BoltedJoint);
    view.Results.BoltedJoint = ComputeBoltedJointResults(view.Doc.BoltedJoint, ReportView::Pi);
}

} // namespace qor
