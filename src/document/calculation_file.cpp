/*
 * Reads and writes calculation files. A file holds the tag text, the practice's code number and
 * the block that the practice's registry entry stores. Loading reads the tag's version, and
 * AcceptVersion tells the user about older or newer files and refuses some of them. The data is
 * read into a copy of the document, which is assigned back only when everything parsed.
 * OpenCalculationFile first checks the path's size, kind and readability. Saving builds the whole
 * file in memory before writing it, and every failure reaches the user as a Prompts message.
 */
#include "document/calculation_file.h"

#include "document/CQORDoc.h"
#include "document/file_io.h"
#include "document/practice_registry.h"
#include "document/prompts.h"

#include <charconv>
#include <optional>
#include <string_view>

namespace qor {

namespace {

constexpr const char* kCurrentTag = "QOR4";

const char* const kVersion1Message = "Текущая запись произведена\r"
                                     "в старой версии Vemo 1.x!\r"
                                     "Версия Vemo 1.x не поддерживается\r"
                                     "в новой версии QOR 4.0.\r";
const char* const kVersion2Message = "Текущая запись произведена\r"
                                     "в старой версии Vemo 2.x!\r"
                                     "Будет произведена автоматическая.\r"
                                     "конвертация в новую версию QOR 4.0.\r";
const char* const kVersion3Message = "Текущая запись произведена\r"
                                     "в старой версии QOR 3.x!\r"
                                     "Будет произведена автоматическая.\r"
                                     "конвертация в новую версию QOR 4.0.\r";
const char* const kNewerVersionMessage = "Текущая запись произведена\r"
                                         "в более новой версии, чем данная\r"
                                         "версия программы QOR 4.0!\r";

std::string DamagedMessage(const std::string& fileName)
{
    return "Файл «" + fileName + "» поврежден или записан не полностью.\r"
           "Расчет не загружен, текущие данные не изменены.";
}

std::string NotACalculationMessage(const std::string& fileName)
{
    return "Файл «" + fileName + "» не является файлом расчета QOR.";
}

// The number n of a tag "QOR<n>" (written without leading zeros); nothing when the file has no
// such tag: it ends inside its tag, or the tag is empty, garbled or another program's.
std::optional<unsigned long long> ReadTagVersion(ArchiveReader& in)
{
    constexpr std::string_view kPrefix = "QOR";
    std::string tag;
    try {
        tag = in.ReadText();
    } catch (const ArchiveError&) {
        return std::nullopt;
    }
    if (!tag.starts_with(kPrefix))
        return std::nullopt;
    const std::string_view number = std::string_view(tag).substr(kPrefix.size());
    // Each version has one spelling: "QOR4" gives 4, while "QOR04" and a bare "QOR" are not tags.
    if (number.empty() || number.front() == '0')
        return std::nullopt;
    unsigned long long version = 0;
    // from_chars stops at the first character that is not a digit. For "QOR4x" or "QOR-1", end
    // falls short of the text's end and the tag is refused. On result_out_of_range, end still
    // passes all the digits.
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), version);
    if (end != number.data() + number.size())
        return std::nullopt;
    // A number too long to hold is a version still to come.
    return error == std::errc::result_out_of_range ? ~0ULL : version;
}

// The version a tag's number names, after telling the user what it means; nullopt when refused.
std::optional<FileVersion> AcceptVersion(unsigned long long version, Prompts& prompts)
{
    // Versions 2 and 3 load after an information message and 4 loads silently. 1, and every number
    // above 4, including the ~0 of an overflowing tag, is refused with an error.
    switch (version) {
    case 4:
        return FileVersion::V4;
    case 3:
        prompts.Message(MessageIcon::Information, kVersion3Message);
        return FileVersion::V3;
    case 2:
        prompts.Message(MessageIcon::Information, kVersion2Message);
        return FileVersion::V2;
    case 1:
        prompts.Message(MessageIcon::Error, kVersion1Message);
        return std::nullopt;
    default:
        prompts.Message(MessageIcon::Error, kNewerVersionMessage);
        return std::nullopt;
    }
}

} // namespace

Bytes StoreCalculation(const CQORDoc& doc)
{
    ArchiveWriter out;
    out.WriteText(kCurrentTag);
    out.WriteInt(CodeNumber(doc.PracticeType));
    // A code with no registered practice stores only the tag and the code.
    if (const PracticeEntry* practice = FindPractice(doc.PracticeType); practice)
        practice->storeBlock(doc, out);
    return out.Data();
}

LoadOutcome LoadCalculation(CQORDoc& doc, const Bytes& bytes, Prompts& prompts, const std::string& fileName)
{
    ArchiveReader in(bytes);
    const std::optional<unsigned long long> tagged = ReadTagVersion(in);
    if (!tagged) {
        prompts.Message(MessageIcon::Error, NotACalculationMessage(fileName));
        return LoadOutcome::Damaged;
    }
    const std::optional<FileVersion> version = AcceptVersion(*tagged, prompts);
    if (!version) {
        // A refused version still resets the document's scroll state, but nothing else in it
        // changes.
        doc.ClearScroll();
        return LoadOutcome::Refused;
    }
    // The copy keeps the inputs of other calculations met in the session. An ArchiveError partway
    // through leaves doc untouched, because only a fully read copy is assigned back.
    CQORDoc loaded = doc;
    loaded.ClearScroll();
    try {
        loaded.Stage = 0;
        loaded.PracticeType = PracticeCode{in.ReadInt()};
        // An unknown code loads with no block read; TakeCalculation rejects such a code
        // afterwards.
        if (const PracticeEntry* practice = FindPractice(loaded.PracticeType); practice)
            practice->loadBlock(loaded, in, *version);
    } catch (const ArchiveError&) {
        prompts.Message(MessageIcon::Error, DamagedMessage(fileName));
        return LoadOutcome::Damaged;
    }
    loaded.RecomputeNeeded = 1;
    doc = loaded;
    return LoadOutcome::Loaded;
}

LoadOutcome OpenCalculationFile(const std::filesystem::path& path, CQORDoc& doc, Prompts& prompts)
{
    // Real calculations take a few hundred bytes; anything near this is not one of them.
    constexpr std::uintmax_t kLargestCalculationFile = 1 << 20;
    // The size is checked before reading, so an oversized file is never read into memory; 1 << 20
    // is 1 MiB.
    if (FileLargerThan(path, kLargestCalculationFile)) {
        prompts.Message(MessageIcon::Error, "Файл «" + path.filename().string() +
                                                "» не является файлом расчета: он слишком велик.\r"
                                                "Расчет не загружен, текущие данные не изменены.");
        return LoadOutcome::Damaged;
    }
    std::error_code error;
    // When exists cannot inspect the path it reports false, so the path falls through to the read
    // below.
    if (std::filesystem::exists(path, error) && !std::filesystem::is_regular_file(path, error)) {
        // A device, a folder or a pipe: nothing a calculation was saved to.
        prompts.Message(MessageIcon::Error, NotACalculationMessage(path.filename().string()));
        return LoadOutcome::Damaged;
    }
    const std::optional<Bytes> bytes = ReadFileBytes(path);
    if (!bytes) {
        prompts.Message(MessageIcon::Error, "Не удалось открыть файл «" + path.string() + "».");
        return LoadOutcome::Damaged;
    }
    // The load messages name only the file, not its full path.
    return LoadCalculation(doc, *bytes, prompts, path.filename().string());
}

bool SaveCalculationFile(const std::filesystem::path& path, const CQORDoc& doc, Prompts& prompts)
{
    // If writing fails, the error text is shown and false is returned; the caller must not treat
    // the calculation as saved.
    if (const auto error = WriteFileAtomically(path, StoreCalculation(doc))) {
        prompts.Message(MessageIcon::Error, "Не удалось сохранить расчет в файл «" + path.string() +
                                                "»:\r" + *error + "\rПрежнее содержимое файла не изменено.");
        return false;
    }
    return true;
}

} // namespace qor
