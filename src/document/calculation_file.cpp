#include "document/calculation_file.h"

#include "document/CQORDoc.h"
#include "document/file_io.h"
#include "document/practice_registry.h"
#include "document/prompts.h"

#include <optional>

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
    return "Файл \"" + fileName + "\" поврежден или записан не полностью.\r"
           "Расчет не загружен, текущие данные не изменены.";
}

// The version a tag names, after telling the user what the tag means; nullopt when refused.
std::optional<FileVersion> AcceptTag(const std::string& tag, Prompts& prompts)
{
    if (tag == kCurrentTag)
        return FileVersion::V4;
    if (tag == "QOR3") {
        prompts.Message(MessageIcon::Information, kVersion3Message);
        return FileVersion::V3;
    }
    if (tag == "QOR2") {
        prompts.Message(MessageIcon::Information, kVersion2Message);
        return FileVersion::V2;
    }
    prompts.Message(MessageIcon::Error, tag == "QOR1" ? kVersion1Message : kNewerVersionMessage);
    return std::nullopt;
}

} // namespace

Bytes StoreCalculation(const CQORDoc& doc)
{
    ArchiveWriter out;
    out.WriteText(kCurrentTag);
    out.WriteInt(doc.PracticeType);
    if (const PracticeEntry* practice = FindPractice(doc.PracticeType); practice)
        practice->storeBlock(doc, out);
    return out.Data();
}

LoadOutcome LoadCalculation(CQORDoc& doc, const Bytes& bytes, Prompts& prompts, const std::string& fileName)
{
    CQORDoc loaded = doc;
    loaded.ClearScroll();
    try {
        ArchiveReader in(bytes);
        const std::optional<FileVersion> version = AcceptTag(in.ReadText(), prompts);
        if (!version) {
            doc.ClearScroll();
            return LoadOutcome::Refused;
        }
        loaded.Stage = 0;
        loaded.PracticeType = in.ReadInt();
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
    if (FileLargerThan(path, kLargestCalculationFile)) {
        prompts.Message(MessageIcon::Error, "Файл \"" + path.filename().string() +
                                                "\" не является файлом расчета: он слишком велик.\r"
                                                "Расчет не загружен, текущие данные не изменены.");
        return LoadOutcome::Damaged;
    }
    const std::optional<Bytes> bytes = ReadFileBytes(path);
    if (!bytes) {
        prompts.Message(MessageIcon::Error, "Не удалось открыть файл \"" + path.string() + "\".");
        return LoadOutcome::Damaged;
    }
    return LoadCalculation(doc, *bytes, prompts, path.filename().string());
}

bool SaveCalculationFile(const std::filesystem::path& path, const CQORDoc& doc, Prompts& prompts)
{
    if (const auto error = WriteFileAtomically(path, StoreCalculation(doc))) {
        prompts.Message(MessageIcon::Error, "Не удалось сохранить расчет в файл \"" + path.string() +
                                                "\":\r" + *error + "\rПрежнее содержимое файла не изменено.");
        return false;
    }
    return true;
}

} // namespace qor
