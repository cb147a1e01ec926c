#pragma once
// The input page both sealed-case calculations share: the sizes beside the picture of the
// case, the power, the medium, the emissivity and the accuracy asked for.
#include "ui/input_sheet.h"

#include <array>
#include <initializer_list>

class QGridLayout;
class QLabel;

namespace qor {

class SealedCasePage : public InputPage {
    Q_OBJECT
public:
    // The fields of the eight edits below, in their order.
    SealedCasePage(const QString& number, const QString& caption, const std::array<FieldInfo, 8>& fields,
                   QWidget* parent = nullptr);

    NumberEdit* L1;
    NumberEdit* L2;
    NumberEdit* H;
    NumberEdit* P;
    NumberEdit* Tc;
    NumberEdit* Eps;
    NumberEdit* AccuracyLow;
    NumberEdit* AccuracyHigh;

    // The values of the eight edits above, in that order; a field keeps its value while its
    // edit holds no number.
    void ShowValues(std::initializer_list<double> values);
    void ApplyValues(std::initializer_list<double*> fields) const;

protected:
    // The grid of the page; rows below LastRow() are free.
    QGridLayout* Grid() const { return grid_; }
    int LastRow() const;

private:
    std::array<NumberEdit*, 8> Edits() const;
    QGridLayout* grid_;
};

// The fields of the page's edits from a practice's table; power is its field of the power.
template <typename Input, std::size_t N>
std::array<FieldInfo, 8> CaseFields(const InputField<Input> (&fields)[N], double Input::*power)
{
    return {FieldOf(fields, &Input::L1),  FieldOf(fields, &Input::L2),          FieldOf(fields, &Input::h),
            FieldOf(fields, power),       FieldOf(fields, &Input::tc),          FieldOf(fields, &Input::eps),
            FieldOf(fields, &Input::AccuracyLow), FieldOf(fields, &Input::AccuracyHigh)};
}

// A label holding one of the built-in bitmaps, named by its number.
QLabel* BitmapLabel(int number, QWidget* parent);

} // namespace qor
