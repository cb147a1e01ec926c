#pragma once
// The four material libraries and the lists they are created from on a first start.
#include <string>

namespace qor {

enum class MaterialLibraryKind {
    Emissivity = 0,            // StepCher.mat
    Conductivity = 1,          // KoifTep.mat
    InsulatorConductivity = 2, // KoifTepIz.mat
    SpecificHeat = 3,          // UdelTepl.mat
};

inline constexpr int kMaterialLibraryKindCount = 4;

// The bare file name in the start-up directory.
const char* MaterialLibraryFileName(MaterialLibraryKind kind);
// The caption written when the file is created (kinds 1 and 2 keep the letters "тпело").
const char* MaterialLibraryCaption(MaterialLibraryKind kind);

int BuiltinMaterialCount(MaterialLibraryKind kind);
// i in 0 .. BuiltinMaterialCount(kind) − 1.
const char* BuiltinMaterialName(MaterialLibraryKind kind, int i);
double BuiltinMaterialValue(MaterialLibraryKind kind, int i);

} // namespace qor
