/*
 * Takes the working directory at construction and zeroes the scroll state.
 */
#include "document/CQORDoc.h"

#include <filesystem>
#include <system_error>

namespace qor {

namespace {
constexpr std::size_t kWorkDirCapacity = 255;
}

CQORDoc::CQORDoc()
{
    // With the error_code overload a failure does not throw; WorkDir is then left empty.
    std::error_code error;
    WorkDir = std::filesystem::current_path(error).string();
    if (WorkDir.size() > kWorkDirCapacity)
        WorkDir.resize(kWorkDirCapacity);
}

void CQORDoc::ClearScroll()
{
    ScrollPosY = ScrollPosX = 0;
    ScrollMinY = ScrollRangeY = 0;
    ScrollMinX = ScrollRangeX = 0;
}

} // namespace qor
