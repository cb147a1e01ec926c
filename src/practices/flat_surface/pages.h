/*
 * Declares the page and sheet classes that RunFlatSurfaceInput shows. The data page exposes its
 * edits as public members, so the sheet fills and reads them directly instead of going through
 * accessors.
 */
#pragma once
// Practice 1 input: the sizes, temperatures and medium, then the orientation of the surface.
#include "practices/flat_surface/input.h"
#include "ui/input_sheet.h"

class QButtonGroup;
class QComboBox;

namespace qor {

class PictureCatalogue;
struct InputContext;

class CPrak_11 : public InputPage {
    Q_OBJECT
public:
    explicit CPrak_11(QWidget* parent = nullptr);
    NumberEdit* H;
    NumberEdit* L;
    NumberEdit* T;
    NumberEdit* Tc;
    QComboBox* Medium;
};

class CPrak_12 : public InputPage {
    Q_OBJECT
public:
    explicit CPrak_12(QWidget* parent = nullptr);
    int Orientation() const;
    void SetOrientation(int orientation);

private:
    // Its button ids equal the SurfaceOrientation values.
    QButtonGroup* orientation_;
};

class FlatSurfaceSheet : public InputSheet {
    Q_OBJECT
public:
    FlatSurfaceSheet(const FlatSurfaceInput& shown, QWidget* parent = nullptr);
    void Apply(FlatSurfaceInput& input) const;

    // Both pages are created in the sheet's constructor as its children.
    CPrak_11* Data;
    CPrak_12* Surface;
};

bool RunFlatSurfaceInput(InputContext& context);

} // namespace qor
