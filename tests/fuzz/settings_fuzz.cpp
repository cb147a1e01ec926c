// The settings file QOR.ini: parsed, and what was parsed is stored to bytes that parse the same.
#include "report/display_options.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::optional<qor::DisplayOptions> options = qor::ParseDisplayOptions(qor::Bytes(data, data + size));
    if (!options)
        return 0;
    const qor::Bytes stored = qor::StoreDisplayOptions(*options);
    const std::optional<qor::DisplayOptions> again = qor::ParseDisplayOptions(stored);
    if (!again || qor::StoreDisplayOptions(*again) != stored)
        std::abort();
    return 0;
}
