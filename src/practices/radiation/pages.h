#pragma once
// Practice 2 input: one page with the two bodies, the case and the kind of size.
#include "materials/material_library.h"
#include "practices/radiation/input.h"
#include "ui/input_sheet.h"

#include <filesystem>

class QButtonGroup;
class QLabel;

namespace qor {

class MaterialLibraryList;
class Prompts;
struct InputContext;

class CPrak_2 : public InputPage {
    Q_OBJECT
public:
    // Both material lists show the emissivity library of workDir, read once.
    CPrak_2(const std::filesystem::path& workDir, Prompts& prompts, QWidget* parent = nullptr);

    void Show(const RadiationInput& input);
    void Apply(RadiationInput& input) const;
    QString MissingChoice() const override;

    NumberEdit* D1;
    NumberEdit* D2;
    NumberEdit* T1;
    NumberEdit* T2;
    MaterialLibraryList* Material1;
    MaterialLibraryList* Material2;
    QButtonGroup* Case;
    QButtonGroup* Size;

private:
    void FollowCase(int radiationCase);
    void FollowSize(int sizeMode);
    QLabel* sizeLabel1_;
    QLabel* sizeLabel2_;
    QLabel* sizeUnit1_;
    QLabel* sizeUnit2_;
    QLabel* temperatureLabel2_;
    std::vector<MaterialRecord> records_;
};

bool RunRadiationInput(InputContext& context);

} // namespace qor
