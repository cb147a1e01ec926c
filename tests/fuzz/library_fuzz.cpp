// A material library file: read, and what was read is written back to bytes that read the same.
#include "document/archive.h"
#include "materials/material_library.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    qor::MaterialLibrary library;
    try {
        library = qor::DecodeMaterialLibrary(qor::Bytes(data, data + size));
    } catch (const qor::ArchiveError&) {
        return 0;
    }
    const qor::Bytes written = qor::EncodeMaterialLibrary(library.caption, library.records);
    if (qor::DecodeMaterialLibrary(written).records != library.records)
        std::abort();
    return 0;
}
