#pragma once
// The title block (основная надпись) of ГОСТ 2.104 as a table of the page's footer: form 2 on the
// first sheet (185 × 40 mm), form 2а on the following ones (185 × 15 mm).
#include "note/note.h"
#include "note/odt_form_table.h"

namespace qor {

FormTable TitleBlockForm2(const TitleBlockFields& fields);
FormTable TitleBlockForm2a(const TitleBlockFields& fields);

inline constexpr const char* kOdtPageNumber =
    "<text:page-number text:select-page=\"current\">1</text:page-number>";
inline constexpr const char* kOdtPageCount = "<text:page-count>1</text:page-count>";

} // namespace qor
