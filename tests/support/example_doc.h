#pragma once
// A document holding a calculation's example data, as the catalogue's "load examples" gives it.
#include "document/CQORDoc.h"
#include "document/practice_registry.h"

namespace qor::test {

inline CQORDoc ExampleDoc(PracticeCode code)
{
    CQORDoc doc;
    doc.PracticeType = code;
    FindPractice(code)->loadExample(doc);
    return doc;
}

} // namespace qor::test
