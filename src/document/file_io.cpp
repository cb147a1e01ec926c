#include "document/file_io.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qor {

namespace fs = std::filesystem;

std::optional<Bytes> ReadFileBytes(const fs::path& path)
{
    std::error_code error;
    if (!fs::is_regular_file(path, error))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad())
        return std::nullopt;
    return bytes;
}

bool FileLargerThan(const fs::path& path, std::uintmax_t bytes)
{
    std::error_code error;
    const std::uintmax_t size = fs::is_regular_file(path, error) ? fs::file_size(path, error) : 0;
    return !error && size > bytes;
}

namespace {

FileWriteCalls calls{::write, ::fsync, ::close, ::rename};

// The user's words for what usually stops a save; the system's own text for the rest.
std::string Reason(int error)
{
    switch (error) {
    case ENOSPC: return "на диске нет места";
    case EDQUOT: return "превышена дисковая квота";
    case EACCES:
    case EPERM: return "нет прав на запись в эту папку";
    case EROFS: return "диск доступен только для чтения";
    case ENOENT: return "такой папки нет";
    case EIO: return "ошибка ввода-вывода";
    case ENAMETOOLONG: return "слишком длинное имя файла";
    default: return std::strerror(error);
    }
}

// The file a path names after following symbolic links, which may not exist yet.
std::optional<fs::path> FollowLinks(fs::path path, std::string& reason)
{
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code error;
        if (!fs::is_symlink(path, error))
            return path;
        const fs::path target = fs::read_symlink(path, error);
        if (error) {
            reason = error.message();
            return std::nullopt;
        }
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    reason = Reason(ELOOP);
    return std::nullopt;
}

mode_t NewFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool WriteAll(int fd, const Bytes& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = calls.write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0)
            errno = EIO; // nothing written and no reason given: still a failed write
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Writes, syncs and closes the temporary file; the reason when any of it failed.
std::optional<std::string> FillTemporary(int fd, const Bytes& bytes, mode_t mode)
{
    int failure = 0;
    if (::fchmod(fd, mode) != 0 || !WriteAll(fd, bytes) || calls.fsync(fd) != 0)
        failure = errno;
    if (calls.close(fd) != 0 && failure == 0)
        failure = errno;
    return failure == 0 ? std::nullopt : std::optional(Reason(failure));
}

void SyncFolder(const fs::path& folder)
{
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// A temporary file is named after its target, ".qor-<hash of the target's name>-XXXXXX", and
// its writer holds a lock on it until it is renamed or removed. One that nobody holds is what
// a killed save left behind; the next save into its folder removes it, whichever file it was for.
constexpr std::string_view kTemporaryStart = ".qor-";
constexpr std::size_t kHashDigits = 16;
constexpr std::size_t kUniqueLetters = 6; // the XXXXXX of mkstemp

std::string TemporaryPrefix(const fs::path& target)
{
    std::uint64_t hash = 0xcbf29ce484222325ULL; // FNV-1a
    for (const unsigned char c : target.filename().string())
        hash = (hash ^ c) * 0x100000001b3ULL;
    char hex[kHashDigits + 1];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return std::string(kTemporaryStart) + hex + "-";
}

// Only the program's own names: anything else in the folder is the user's.
bool IsTemporaryName(std::string_view name)
{
    if (name.size() != kTemporaryStart.size() + kHashDigits + 1 + kUniqueLetters || !name.starts_with(kTemporaryStart))
        return false;
    const std::string_view hash = name.substr(kTemporaryStart.size(), kHashDigits);
    const std::string_view unique = name.substr(name.size() - kUniqueLetters);
    const auto hexDigit = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    const auto letter = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    return std::ranges::all_of(hash, hexDigit) && name[kTemporaryStart.size() + kHashDigits] == '-' &&
           std::ranges::all_of(unique, letter);
}

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

void RemoveIfNobodyHoldsIt(const fs::path& temp)
{
    const int fd = ::open(temp.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    // The lock is ours only when no live writer holds the file; the name must still be the
    // file locked, not one that took its place meanwhile.
    struct stat held {}, named {};
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) &&
        ::lstat(temp.c_str(), &named) == 0 && SameFile(held, named))
        ::unlink(temp.c_str());
    ::close(fd);
}

// A temporary file of the target, open for writing; lockFd holds its lock past the close of fd
// (a lock belongs to the open file, which both descriptors share).
struct Temporary {
    std::string name;
    int fd;
    int lockFd;
};

std::optional<Temporary> CreateTemporary(const fs::path& target, int& failure)
{
    const std::string pattern = (target.parent_path() / (TemporaryPrefix(target) + "XXXXXX")).string();
    for (;;) {
        std::string name = pattern;
        const int fd = ::mkstemp(name.data());
        if (fd < 0) {
            failure = errno;
            return std::nullopt;
        }
        const int lockFd = ::dup(fd);
        if (lockFd < 0) {
            failure = errno;
            ::close(fd);
            ::unlink(name.c_str());
            return std::nullopt;
        }
        // A file system without locks keeps such files, as it always did.
        const bool locked = ::flock(lockFd, LOCK_EX | LOCK_NB) == 0;
        const bool lockless = !locked && errno != EWOULDBLOCK;
        struct stat own {};
        if (lockless || (locked && ::fstat(fd, &own) == 0 && own.st_nlink > 0))
            return Temporary{name, fd, lockFd};
        // Another save's clean-up took the new file for a leftover before it was locked.
        ::close(lockFd);
        ::close(fd);
    }
}

} // namespace

void RemoveLeftTemporaries(const fs::path& folder)
{
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.empty() ? fs::path(".") : folder, error))
        if (IsTemporaryName(entry.path().filename().string()))
            RemoveIfNobodyHoldsIt(entry.path());
}

FileWriteCalls ReplaceFileWriteCalls(const FileWriteCalls& replacement)
{
    const FileWriteCalls previous = calls;
    calls = replacement;
    return previous;
}

std::optional<std::string> WriteFileAtomically(const fs::path& path, const Bytes& bytes)
{
    std::string reason;
    const std::optional<fs::path> target = FollowLinks(path, reason);
    if (!target)
        return reason;
    mode_t mode = NewFileMode();
    if (struct stat old {}; ::stat(target->c_str(), &old) == 0) {
        if (!S_ISREG(old.st_mode))
            return "«" + target->string() + "» не является обычным файлом.";
        // Root may write anywhere; a file without write permission is still the user's wish.
        if ((old.st_mode & 0222) == 0 || ::access(target->c_str(), W_OK) != 0)
            return "Файл «" + target->string() + "» доступен только для чтения.";
        mode = old.st_mode & 07777;
    }
    RemoveLeftTemporaries(target->parent_path());
    // A short name, so that any name the folder accepts can be saved.
    int failure = 0;
    const std::optional<Temporary> temp = CreateTemporary(*target, failure);
    if (!temp)
        return Reason(failure);
    std::optional<std::string> result = FillTemporary(temp->fd, bytes, mode);
    if (!result && calls.rename(temp->name.c_str(), target->c_str()) != 0)
        result = Reason(errno);
    if (result)
        ::unlink(temp->name.c_str());
    else
        SyncFolder(target->parent_path());
    ::close(temp->lockFd);
    return result;
}

} // namespace qor
