// The settings file QOR.ini: parsed as far as it can be, and what was parsed is stored to bytes
// that parse whole and the same.
#include "report/display_options.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const qor::ParsedDisplayOptions parsed = qor::ParseDisplayOptions(qor::Bytes(data, data + size));
    const qor::Bytes stored = qor::StoreDisplayOptions(parsed.options);
    const qor::ParsedDisplayOptions again = qor::ParseDisplayOptions(stored);
    if (again.damaged || qor::StoreDisplayOptions(again.options) != stored)
        std::abort();
    return 0;
}
