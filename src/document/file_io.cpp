#include "document/file_io.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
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

} // namespace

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
            return "\"" + target->string() + "\" не является обычным файлом.";
        // Root may write anywhere; a file without write permission is still the user's wish.
        if ((old.st_mode & 0222) == 0 || ::access(target->c_str(), W_OK) != 0)
            return "Файл \"" + target->string() + "\" доступен только для чтения.";
        mode = old.st_mode & 07777;
    }
    // A short name, so that any name the folder accepts can be saved.
    std::string temp = (target->parent_path() / ".qor-XXXXXX").string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return Reason(errno);
    if (auto failed = FillTemporary(fd, bytes, mode)) {
        ::unlink(temp.c_str());
        return failed;
    }
    if (calls.rename(temp.c_str(), target->c_str()) != 0) {
        const int renameErrno = errno;
        ::unlink(temp.c_str());
        return Reason(renameErrno);
    }
    SyncFolder(target->parent_path());
    return std::nullopt;
}

} // namespace qor
