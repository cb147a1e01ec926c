// The one writer of every file: what each fault does to the file already there.
#include "document/file_io.h"
#include "support/temp_dir.h"

#include <cerrno>
#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qor {
namespace {

namespace fs = std::filesystem;

// The two contents differ in length as well as in bytes, so reading the file back tells which one
// it holds.
const Bytes kOld{'o', 'l', 'd'};
const Bytes kNew(5000, 'n');

// Counts every entry of the folder, hidden names included, so a temporary file left behind by a
// save raises the count.
std::size_t Entries(const fs::path& folder)
{
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {}));
}

// Replaces one system call of the writer for the life of the object.
class InjectedFault {
public:
    // ReplaceFileWriteCalls returns the set it replaces. The constructor keeps that set and the
    // destructor restores it, even when a failed ASSERT leaves the scope early.
    explicit InjectedFault(FileWriteCalls faulty) : previous_(ReplaceFileWriteCalls(faulty)) {}
    ~InjectedFault() { ReplaceFileWriteCalls(previous_); }
    // Reads the installed calls by swapping in an empty set and restoring at once what came back;
    // called while no fault is injected, it gives the real calls.
    static FileWriteCalls Real()
    {
        const FileWriteCalls real = ReplaceFileWriteCalls({});
        ReplaceFileWriteCalls(real);
        return real;
    }

private:
    FileWriteCalls previous_;
};

TEST(FileWriter, AFailingCallKeepsTheOldFileAndGivesARealReason)
{
    const FileWriteCalls real = InjectedFault::Real();
    struct Fault {
        const char* what;
        FileWriteCalls calls;
        const char* reason;
    };
    // Each fault replaces one of the four calls and keeps the real ones for the others; reason is
    // a part that the returned message must contain.
    const Fault faults[] = {
        {"full disk", {[](int, const void*, std::size_t) -> ssize_t { errno = ENOSPC; return -1; }, real.fsync,
                       real.close, real.rename}, "на диске нет места"},
        {"write of nothing", {[](int, const void*, std::size_t) -> ssize_t { errno = 0; return 0; }, real.fsync,
                              real.close, real.rename}, "ошибка ввода-вывода"},
        {"sync", {real.write, [](int) { errno = EIO; return -1; }, real.close, real.rename}, "ошибка ввода-вывода"},
        {"close", {real.write, real.fsync, [](int fd) { ::close(fd); errno = EDQUOT; return -1; }, real.rename},
         "квота"},
        {"rename", {real.write, real.fsync, real.close, [](const char*, const char*) { errno = EXDEV; return -1; }},
         "cross-device"}, // a rare reason in the system's words
    };
    for (const Fault& fault : faults) {
        test::TempDir dir;
        // Each case gets its own folder, with the old content written by the real calls.
        ASSERT_FALSE(WriteFileAtomically(dir / "calc.qor", kOld).has_value());
        std::optional<std::string> reason;
        {
            InjectedFault injected(fault.calls);
            reason = WriteFileAtomically(dir / "calc.qor", kNew);
        }
        ASSERT_TRUE(reason.has_value()) << fault.what;
        EXPECT_NE(reason->find(fault.reason), std::string::npos) << fault.what << ": " << *reason;
        EXPECT_EQ(ReadFileBytes(dir / "calc.qor"), kOld) << fault.what;
        EXPECT_EQ(Entries(dir.Path()), 1u) << fault.what; // no temporary file left
    }
}

TEST(FileWriter, ARefusedTargetStaysAsItWas)
{
    test::TempDir dir;
    ASSERT_FALSE(WriteFileAtomically(dir / "locked.qor", kOld).has_value());
    // Rename into a writable folder would still replace a file without write permission, so the
    // writer has to report the refusal itself and leave the old bytes.
    fs::permissions(dir / "locked.qor", fs::perms::owner_read | fs::perms::group_read);
    const auto readOnly = WriteFileAtomically(dir / "locked.qor", kNew);
    ASSERT_TRUE(readOnly.has_value());
    EXPECT_NE(readOnly->find("доступен только для чтения"), std::string::npos) << *readOnly;
    EXPECT_EQ(ReadFileBytes(dir / "locked.qor"), kOld);

    // A missing folder must give exactly this message, not merely contain it.
    EXPECT_EQ(WriteFileAtomically(dir / "no-such-folder" / "a.qor", kNew), "такой папки нет");
    fs::create_directory(dir / "folder");
    // A folder as the target fails and stays a folder; the count of 2 (locked.qor and folder)
    // shows no temporary file was left.
    EXPECT_TRUE(WriteFileAtomically(dir / "folder", kNew).has_value());
    EXPECT_TRUE(fs::is_directory(dir / "folder"));
    EXPECT_EQ(Entries(dir.Path()), 2u);
}

TEST(FileWriter, AnUnwritableFolderIsReported)
{
    // Root writes into any folder of a disk; the process's own /proc entry refuses everyone.
    const fs::path folder = ::geteuid() == 0 ? fs::path("/proc/self") : fs::path("/");
    const auto reason = WriteFileAtomically(folder / "calc.qor", kNew);
    ASSERT_TRUE(reason.has_value());
    EXPECT_FALSE(reason->empty());
    EXPECT_FALSE(fs::exists(folder / "calc.qor"));
}

TEST(FileWriter, ALinkIsFollowedAndKept)
{
    test::TempDir dir;
    fs::create_directory(dir / "real");
    ASSERT_FALSE(WriteFileAtomically(dir / "real" / "calc.qor", kOld).has_value());
    // The relative link target resolves against the link's own folder, so link.qor points at
    // real/calc.qor.
    fs::permissions(dir / "real" / "calc.qor", fs::perms(0640));
    fs::create_symlink("real/calc.qor", dir / "link.qor");

    // The save goes through the link to the file it names: the link stays a link, and the file
    // keeps its 0640 mode instead of taking a new file's.
    ASSERT_FALSE(WriteFileAtomically(dir / "link.qor", kNew).has_value());
    EXPECT_TRUE(fs::is_symlink(dir / "link.qor"));
    EXPECT_EQ(ReadFileBytes(dir / "real" / "calc.qor"), kNew);
    EXPECT_EQ(fs::status(dir / "real" / "calc.qor").permissions(), fs::perms(0640)); // its own mode
    EXPECT_EQ(Entries(dir / "real"), 1u);
    EXPECT_EQ(Entries(dir.Path()), 2u);
}

TEST(FileWriter, ANewFileGetsWhatTheUmaskAllowsAndALongNameFits)
{
    test::TempDir dir;
    // The umask 027 removes group write and every bit for others, so 0640 is what remains of read
    // and write for all.
    const mode_t before = ::umask(027);
    const auto reason = WriteFileAtomically(dir / "new.qor", kNew);
    ::umask(before);
    ASSERT_FALSE(reason.has_value()) << *reason;
    EXPECT_EQ(fs::status(dir / "new.qor").permissions(), fs::perms(0640));

    // A name of 250 bytes is close to the usual 255-byte limit on a file name, and the save must
    // still succeed.
    const std::string longName = std::string(246, 'r') + ".qor"; // 250 bytes
    ASSERT_FALSE(WriteFileAtomically(dir / longName, kNew).has_value());
    EXPECT_EQ(ReadFileBytes(dir / longName), kNew);
}

// Another process saving a file, stopped at the sync of its temporary file: killed there, or
// still waiting there (it tells so through a pipe) until the test kills it.
enum class OtherSave { Killed, Running };

// The fsync replacements are plain functions that receive only a descriptor, so the child passes
// them the pipe's write end through this global before it saves.
int readyPipe = -1;

// Ends the child in the middle of its save, leaving its temporary file behind just as a killed
// process would.
int DieAtSync(int)
{
    ::_exit(0);
}

// Sends one byte to tell the parent that the sync was reached, then sleeps until killed; if the
// byte cannot be sent, it exits with status 1.
int WaitAtSync(int)
{
    const char ready = 1;
    if (::write(readyPipe, &ready, 1) == 1)
        for (;;)
            ::pause();
    ::_exit(1);
}

// Returns the child's pid, or -1 when the pipe cannot be made. A killed save is waited for; a
// running one is waited on until its ready byte arrives.
pid_t SaveInAnotherProcess(const fs::path& target, OtherSave how)
{
    int ends[2];
    if (::pipe(ends) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        readyPipe = ends[1];
        FileWriteCalls calls = InjectedFault::Real();
        calls.fsync = how == OtherSave::Killed ? DieAtSync : WaitAtSync;
        ReplaceFileWriteCalls(calls);
        // Reached only if the replaced fsync returns; _exit keeps the child out of the test
        // framework's exit handling.
        WriteFileAtomically(target, kNew);
        ::_exit(2);
    }
    ::close(ends[1]);
    if (how == OtherSave::Killed) {
        ::waitpid(child, nullptr, 0);
    } else {
        char ready = 0;
        if (::read(ends[0], &ready, 1) != 1)
            ADD_FAILURE() << "the other save did not reach its sync";
    }
    ::close(ends[0]);
    return child;
}

// Counts the names that start with the writer's temporary prefix, ".qor-".
std::size_t Temporaries(const fs::path& folder)
{
    std::size_t count = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        count += entry.path().filename().string().starts_with(".qor-");
    return count;
}

// A save removes the temporary file of a killed save anywhere in its folder, whatever file that
// save targeted. The temporary file of a save still running stays (left is 1) until its process is
// gone.
TEST(FileWriter, ASaveRemovesWhatKilledSavesLeftInItsFolder)
{
    const struct {
        const char* what;
        OtherSave other;
        const char* otherTarget;
        std::size_t left;
    } cases[] = {
        {"killed save of the same file", OtherSave::Killed, "calc.qor", 0},
        {"running save of the same file", OtherSave::Running, "calc.qor", 1},
        {"killed save of another file", OtherSave::Killed, "other.qor", 0},
        {"running save of another file", OtherSave::Running, "other.qor", 1},
    };
    for (const auto& c : cases) {
        test::TempDir dir;
        const pid_t other = SaveInAnotherProcess(dir / c.otherTarget, c.other);
        ASSERT_GT(other, 0) << c.what;
        // Exactly one temporary file before the save shows that the other process stopped after
        // creating it.
        ASSERT_EQ(Temporaries(dir.Path()), 1u) << c.what;
        ASSERT_FALSE(WriteFileAtomically(dir / "calc.qor", kNew).has_value()) << c.what;
        EXPECT_EQ(Temporaries(dir.Path()), c.left) << c.what;
        EXPECT_EQ(ReadFileBytes(dir / "calc.qor"), kNew) << c.what;
        if (c.other == OtherSave::Running) {
            // Once its writer is gone, the file is a leftover like any other.
            ::kill(other, SIGKILL);
            ::waitpid(other, nullptr, 0);
            ASSERT_FALSE(WriteFileAtomically(dir / "calc.qor", kOld).has_value());
            EXPECT_EQ(Temporaries(dir.Path()), 0u) << c.what;
        }
    }
}

// Only the full pattern is removed: ".qor-", 16 hex digits in small letters, "-", then six
// characters. Each case changes one part of that pattern.
TEST(FileWriter, OnlyTheProgramsOwnTemporaryNamesAreRemoved)
{
    const struct {
        const char* name;
        bool removed;
    } cases[] = {
        {".qor-0123456789abcdef-Ab3xY9", true},
        {".qor-0123456789abcdef-Ab3xY", false},  // one letter short
        {".qor-0123456789ABCDEF-Ab3xY9", false}, // the hash is written in small letters
        {".qor-0123456789abcdefxAb3xY9", false},
        {".qor-notes-0123456789-Ab3xY9", false},
        {"qor-0123456789abcdef-Ab3xY9a", false},
    };
    test::TempDir dir;
    for (const auto& c : cases)
        std::ofstream(dir / c.name) << "left";
    RemoveLeftTemporaries(dir.Path());
    for (const auto& c : cases)
        EXPECT_EQ(fs::exists(dir / c.name), !c.removed) << c.name;
}

} // namespace
} // namespace qor
