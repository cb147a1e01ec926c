#pragma once
// Whole-file reads and safe replacement of a file: the target is replaced only once the new
// content is completely on disk, so a failed save never leaves a half-written file.
#include "document/archive.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>

namespace qor {

std::optional<Bytes> ReadFileBytes(const std::filesystem::path& path);

// True when the path names a regular file of more than the given number of bytes.
bool FileLargerThan(const std::filesystem::path& path, std::uintmax_t bytes);

// Writes a temporary file in the target's folder and renames it over the target; a symbolic
// link is followed, so the file it points to is replaced and the link stays. An existing file
// keeps its permissions, a new one gets those the umask allows. A read-only target is
// refused. On failure the old file is untouched, the temporary file removed, and the reason
// returned. The temporary files that killed saves left in the target's folder are removed first.
std::optional<std::string> WriteFileAtomically(const std::filesystem::path& path, const Bytes& bytes);

// Removes from the folder the temporary files of the program's saves that no live writer holds
// (what a killed save left), whichever file they were for; the rest of the folder is untouched.
void RemoveLeftTemporaries(const std::filesystem::path& folder);

// The system calls the writer makes, replaceable so tests can make them fail.
struct FileWriteCalls {
    ssize_t (*write)(int fd, const void* data, std::size_t size);
    int (*fsync)(int fd);
    int (*close)(int fd);
    int (*rename)(const char* from, const char* to);
};
// Returns the calls in use before.
FileWriteCalls ReplaceFileWriteCalls(const FileWriteCalls& calls);

} // namespace qor
