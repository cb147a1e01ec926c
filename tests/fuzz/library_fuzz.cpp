// A material library file: read, and what was read, once written, reads back to the same bytes
// (the first writing may change it: two-byte texts become Windows-1251).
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
    const qor::MaterialLibrary reread = qor::DecodeMaterialLibrary(written);
    if (qor::EncodeMaterialLibrary(reread.caption, reread.records) != written)
        std::abort();
    return 0;
}
