#pragma once
// The ranges both sealed-case calculations declare for their convection: the air table at the
// temperature they take the properties at, and Gr·Pr of the law the criterion chose.
#include "practices/sealed_case/sealed_case_report.h"
#include "reference/property_tables.h"
#include "report/validity.h"

#include <array>

namespace qor {

template <class Input, class Results>
constexpr std::array<DeclaredRange<Input, Results>, 3>
CaseRanges(const char* temperature, std::optional<double> (*propertyTemperature)(const Input&, const Results&))
{
    return {{
        {{kSideConvectionStep, temperature, kAirTableFirst, kAirTableLast, "таблица свойств воздуха"},
         propertyTemperature},
        {{kSideConvectionStep, "Gr·Pr", 1e3, kOpenBound, "закон 1/4 степени"},
         [](const Input&, const Results& r) { return When(r.Heat.QuarterLaw, r.Heat.GrPr); }},
        {{kSideConvectionStep, "Gr·Pr", -kOpenBound, 1e13, "закон 1/3 степени"},
         [](const Input&, const Results& r) { return When(!r.Heat.QuarterLaw, r.Heat.GrPr); }},
    }};
}

} // namespace qor
