#pragma once
// Practice 3 input: a page for each part of the joint (two sizes and a material), then the
// temperature difference.
#include "materials/material_library.h"
#include "practices/bolted_joint/input.h"
#include "ui/input_sheet.h"

#include <vector>

namespace qor {

class MaterialLibraryList;
struct InputContext;

// The common shape of the part pages: the diameter, a length and the material list.
class JointPartPage : public InputPage {
    Q_OBJECT
public:
    struct Layout {
        const char* dialog;
        const char* caption;
        const char* diameterId;
        const char* diameterText;
        const char* lengthId;
        const char* lengthText;
        const char* listId;
        const char* part; // in "Выберите материал ..."
        MaterialLibraryKind library;
        double BoltedJointInput::*diameter;
        double BoltedJointInput::*length;
    };

    JointPartPage(const Layout& layout, std::vector<MaterialRecord> records, QWidget* parent = nullptr);
    void Show(double diameter, double length, int material);
    void Apply(double& diameter, double& length, int& material) const;
    // Wants a material that the built-in list also holds: the calculation takes its
    // conductivity from there.
    QString MissingChoice() const override;

    NumberEdit* Diameter;
    NumberEdit* Length;
    MaterialLibraryList* Material;

private:
    Layout layout_;
    std::vector<MaterialRecord> records_;
};

// The bolt, the nut and the metal washer take the metals library, the insulating washer
// the insulators library.
class CPrak_31 : public JointPartPage {
public:
    CPrak_31(std::vector<MaterialRecord> metals, QWidget* parent = nullptr);
};

class CPrak_32 : public JointPartPage {
public:
    CPrak_32(std::vector<MaterialRecord> metals, QWidget* parent = nullptr);
};

class CPrak_33 : public JointPartPage {
public:
    CPrak_33(std::vector<MaterialRecord> metals, QWidget* parent = nullptr);
};

class CPrak_34 : public JointPartPage {
public:
    CPrak_34(std::vector<MaterialRecord> insulators, QWidget* parent = nullptr);
};

class CPrak_35 : public InputPage {
    Q_OBJECT
public:
    explicit CPrak_35(QWidget* parent = nullptr);
    NumberEdit* DeltaT;
};

class BoltedJointSheet : public InputSheet {
    Q_OBJECT
public:
    BoltedJointSheet(const BoltedJointInput& shown, const std::vector<MaterialRecord>& metals,
                     std::vector<MaterialRecord> insulators, QWidget* parent = nullptr);
    // The sizes, the indices of the materials and the temperature difference; the names and
    // conductivities are the computation's.
    void Apply(BoltedJointInput& input) const;

    CPrak_31* Bolt;
    CPrak_32* Nut;
    CPrak_33* Washer;
    CPrak_34* Insulator;
    CPrak_35* Temperature;
};

bool RunBoltedJointInput(InputContext& context);

} // namespace qor
