#pragma once
// The numbers a calculation's page reports, declared in one table beside its results record as
// the input fields are beside the input: an ASCII name, the name and unit as the page writes
// them, and how to read the number from the inputs and results. Studies read them there.
namespace qor {

struct ResultInfo {
    const char* key;  // ASCII, unique in its calculation
    const char* name; // as the page writes it: "t_К", "α"
    const char* unit;
    const char* meaning = ""; // what it is, for the explanations under formulas
};

template <class Input, class Results>
struct ResultField {
    using Derive = double (*)(const Input&, const Results&);

    constexpr ResultField(ResultInfo resultInfo, double Results::*resultMember)
        : info(resultInfo), member(resultMember) {}
    // A number the page derives: of the medium chosen, or in a unit the record does not keep.
    constexpr ResultField(ResultInfo resultInfo, Derive derived) : info(resultInfo), derive(derived) {}

    double Read(const Input& in, const Results& r) const { return derive ? derive(in, r) : r.*member; }

    ResultInfo info;
    double Results::*member = nullptr;
    Derive derive = nullptr;
};

} // namespace qor
