#include "report/display_options.h"

#include "document/file_io.h"
#include "document/prompts.h"
#include "study/study_range.h"
#include "study/tolerance_cells.h"

#include <algorithm>
#include <cmath>

namespace qor {

namespace {

constexpr const char* kTag = "QOR4";

// The five roles in file order.
template <typename Roles>
auto ColourFields(Roles& c)
{
    return std::array{&c.HeadingColour, &c.CommentColour, &c.AnswerColour, &c.FormulaColour, &c.DimensionColour};
}

void WriteColour(ArchiveWriter& out, ColorRef colour)
{
    out.WriteInt(static_cast<std::int32_t>(colour));
}

ColorRef ReadColour(ArchiveReader& in)
{
    return static_cast<ColorRef>(in.ReadInt());
}

// One record per calculation: a longer list is a count damaged.
constexpr std::int32_t kMostRemembered = 1000;

void WriteStudy(ArchiveWriter& out, const RememberedStudy& s)
{
    out.WriteInt(s.code);
    out.WriteText(s.field);
    out.WriteDouble(s.from);
    out.WriteDouble(s.to);
    out.WriteInt(s.count);
    out.WriteInt(s.log);
    out.WriteText(s.results);
    out.WriteText(s.goalResult);
    out.WriteDouble(s.goalTarget);
}

RememberedStudy ReadStudy(ArchiveReader& in)
{
    RememberedStudy s;
    s.code = in.ReadInt();
    s.field = in.ReadText();
    s.from = in.ReadDouble();
    s.to = in.ReadDouble();
    s.count = in.ReadInt();
    s.log = in.ReadInt();
    s.results = in.ReadText();
    s.goalResult = in.ReadText();
    s.goalTarget = in.ReadDouble();
    return s;
}

void WriteTolerance(ArchiveWriter& out, const RememberedTolerance& t)
{
    out.WriteInt(t.code);
    out.WriteText(t.tolerances);
    out.WriteInt(t.normal);
    out.WriteInt(t.samples);
    out.WriteText(t.seed);
    out.WriteText(t.result);
    out.WriteInt(t.limit);
    out.WriteDouble(t.limitValue);
}

RememberedTolerance ReadTolerance(ArchiveReader& in)
{
    RememberedTolerance t;
    t.code = in.ReadInt();
    t.tolerances = in.ReadText();
    t.normal = in.ReadInt();
    t.samples = in.ReadInt();
    t.seed = in.ReadText();
    t.result = in.ReadText();
    t.limit = in.ReadInt();
    t.limitValue = in.ReadDouble();
    return t;
}

void WriteNote(ArchiveWriter& out, const RememberedNote& n)
{
    out.WriteInt(n.bySections);
    out.WriteInt(n.oneAndHalfSpacing);
    out.WriteInt(n.frame);
    for (const std::string* field : {&n.designation, &n.title, &n.developer, &n.checker, &n.organisation})
        out.WriteText(*field);
    out.WriteInt(n.pdf);
}

RememberedNote ReadNote(ArchiveReader& in)
{
    RememberedNote n;
    n.bySections = in.ReadInt();
    n.oneAndHalfSpacing = in.ReadInt();
    n.frame = in.ReadInt();
    for (std::string* field : {&n.designation, &n.title, &n.developer, &n.checker, &n.organisation})
        *field = in.ReadText();
    n.pdf = in.ReadInt();
    return n;
}

// What the program writes into a record: by these a damaged one is told from the others.
constexpr std::int32_t kLargestCode = 999; // practice numbers − 1, and 100
constexpr std::size_t kLongestName = 64;

bool IsCode(int code)
{
    return code >= 0 && code <= kLargestCode;
}

bool IsFlag(int value)
{
    return value == 0 || value == 1;
}

// An input's or a result's ASCII name.
bool IsName(std::string_view text)
{
    return !text.empty() && text.size() <= kLongestName &&
           std::ranges::all_of(text, [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
           });
}

// Names joined by commas, or none.
bool AreNames(std::string_view text)
{
    if (text.empty())
        return true;
    for (std::size_t comma = 0; (comma = text.find(',')) != std::string_view::npos; text.remove_prefix(comma + 1))
        if (!IsName(text.substr(0, comma)))
            return false;
    return IsName(text);
}

// Text as typed: no control characters but a tab, which the dialogs take as a space; a damaged
// length pulls them in from the numbers.
bool IsTyped(std::string_view text)
{
    return std::ranges::none_of(
        text, [](char c) { return (static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F; });
}

bool Plausible(const RememberedStudy& s)
{
    return IsCode(s.code) && IsName(s.field) && std::isfinite(s.from) && std::isfinite(s.to) &&
           s.count >= kFewestStudyPoints && s.count <= kMostStudyPoints && IsFlag(s.log) && AreNames(s.results) &&
           (s.goalResult.empty() || IsName(s.goalResult)) && std::isfinite(s.goalTarget);
}

bool Plausible(const RememberedTolerance& t)
{
    return IsCode(t.code) && IsTyped(t.tolerances) && IsFlag(t.normal) && t.samples >= 1 &&
           static_cast<std::size_t>(t.samples) <= kMostSamples && SeedOf(t.seed) &&
           (t.result.empty() || IsName(t.result)) && t.limit >= 0 && t.limit <= 2 && std::isfinite(t.limitValue);
}

bool Plausible(const RememberedNote& n)
{
    return IsFlag(n.bySections) && IsFlag(n.oneAndHalfSpacing) && IsFlag(n.frame) && IsFlag(n.pdf) &&
           std::ranges::all_of(std::array{&n.designation, &n.title, &n.developer, &n.checker, &n.organisation},
                               [](const std::string* text) { return IsTyped(*text); });
}

// A record the program could not have written is dropped and marks the file damaged; the
// stream goes on after it, so that the records around it stay.
template <typename Kept>
std::optional<Kept> ReadRecord(ArchiveReader& in, Kept (*read)(ArchiveReader&), bool& damaged)
{
    Kept kept = read(in);
    if (Plausible(kept))
        return kept;
    damaged = true;
    return std::nullopt;
}

template <typename Kept>
void WriteList(ArchiveWriter& out, const std::vector<Kept>& list, void (*write)(ArchiveWriter&, const Kept&))
{
    out.WriteInt(static_cast<std::int32_t>(list.size()));
    for (const Kept& kept : list)
        write(out, kept);
}

// Each record is read into the list as it comes, so that a stream cut short keeps the ones before.
template <typename Kept>
void ReadList(ArchiveReader& in, std::vector<Kept>& list, Kept (*read)(ArchiveReader&), bool& damaged)
{
    const std::int32_t count = in.ReadInt();
    if (count < 0 || count > kMostRemembered)
        throw ArchiveError("a count of records that cannot be right");
    for (std::int32_t i = 0; i < count; ++i)
        if (std::optional<Kept> kept = ReadRecord(in, read, damaged))
            list.push_back(std::move(*kept));
}

template <typename Kept>
const Kept* FindByCode(const std::vector<Kept>& list, int code)
{
    const auto found = std::ranges::find(list, code, &Kept::code);
    return found == list.end() ? nullptr : &*found;
}

template <typename Kept>
void ReplaceByCode(std::vector<Kept>& list, const Kept& kept)
{
    std::erase_if(list, [&](const Kept& k) { return k.code == kept.code; });
    list.push_back(kept);
}

// The damaged file is copied beside itself before anything is written over it; then the file
// holds what was read, so that the user is told once. Without the copy it stays as it is.
void SetAsideDamaged(const std::filesystem::path& file, const Bytes& bytes, const DisplayOptions& read,
                     Prompts& prompts)
{
    std::filesystem::path copy = file;
    copy += ".bak";
    const std::string told = "Файл настроек " + file.filename().string() + " поврежден: прочитано то, что удалось; ";
    if (const auto error = WriteFileAtomically(copy, bytes)) {
        prompts.Message(MessageIcon::Error,
                        told + "сохранить его копию как " + copy.filename().string() + " не удалось:\r" + *error);
        return;
    }
    prompts.Message(MessageIcon::Error, told + "поврежденный файл сохранен как " + copy.filename().string() + ".");
    // Should this fail, the next start finds the damage again and says so again.
    WriteFileAtomically(file, StoreDisplayOptions(read));
}

} // namespace

const RememberedStudy* FindRememberedStudy(const DisplayOptions& options, int code)
{
    return FindByCode(options.Studies, code);
}

void RememberStudy(DisplayOptions& options, const RememberedStudy& study)
{
    ReplaceByCode(options.Studies, study);
}

const RememberedTolerance* FindRememberedTolerance(const DisplayOptions& options, int code)
{
    return FindByCode(options.Tolerances, code);
}

void RememberTolerance(DisplayOptions& options, const RememberedTolerance& tolerance)
{
    ReplaceByCode(options.Tolerances, tolerance);
}

Bytes StoreDisplayOptions(const DisplayOptions& o)
{
    ArchiveWriter out;
    out.WriteText(kTag);
    for (const ColorRef* colour : ColourFields(o.Colours))
        WriteColour(out, *colour);
    out.WriteInt(o.HideTemperatureSearch);
    for (const std::string& text : o.ReservedTexts)
        out.WriteText(text);
    for (double value : o.ReservedDoubles)
        out.WriteDouble(value);
    for (int value : o.ReservedInts)
        out.WriteInt(value);
    for (ColorRef colour : o.ReservedColours)
        WriteColour(out, colour);
    for (int value : o.ReservedFlags)
        out.WriteInt(value);
    WriteColour(out, o.Colours.WarningColour); // after all an older file holds
    // Each record follows the one before it, which an older file ends with: the studies, the
    // tolerances, the note.
    const bool note = o.Note.has_value();
    if (!o.Studies.empty() || !o.Tolerances.empty() || note)
        WriteList(out, o.Studies, WriteStudy);
    if (!o.Tolerances.empty() || note)
        WriteList(out, o.Tolerances, WriteTolerance);
    if (note)
        WriteNote(out, *o.Note);
    return out.Data();
}

ParsedDisplayOptions ParseDisplayOptions(const Bytes& bytes)
{
    // Every field is read into its place, so that whatever came before the damage stays.
    ParsedDisplayOptions parsed;
    DisplayOptions& o = parsed.options;
    try {
        ArchiveReader in(bytes);
        if (in.ReadText() != kTag)
            throw ArchiveError("not a settings file of this program");
        for (ColorRef* colour : ColourFields(o.Colours))
            *colour = ReadColour(in);
        o.HideTemperatureSearch = in.ReadInt();
        for (std::string& text : o.ReservedTexts)
            text = in.ReadText();
        for (double& value : o.ReservedDoubles)
            value = in.ReadDouble();
        for (int& value : o.ReservedInts)
            value = in.ReadInt();
        for (ColorRef& colour : o.ReservedColours)
            colour = ReadColour(in);
        for (int& value : o.ReservedFlags)
            value = in.ReadInt();
        if (!in.AtEnd())
            o.Colours.WarningColour = ReadColour(in);
        if (!in.AtEnd())
            ReadList(in, o.Studies, ReadStudy, parsed.damaged);
        if (!in.AtEnd())
            ReadList(in, o.Tolerances, ReadTolerance, parsed.damaged);
        if (!in.AtEnd())
            o.Note = ReadRecord(in, ReadNote, parsed.damaged);
    } catch (const ArchiveError&) {
        parsed.damaged = true;
    }
    return parsed;
}

DisplayOptions ReadDisplayOptions(const std::filesystem::path& file, Prompts& prompts)
{
    const std::optional<Bytes> bytes = ReadFileBytes(file);
    if (!bytes)
        return {};
    ParsedDisplayOptions parsed = ParseDisplayOptions(*bytes);
    if (parsed.damaged)
        SetAsideDamaged(file, *bytes, parsed.options, prompts);
    return std::move(parsed.options);
}

bool WriteDisplayOptions(const std::filesystem::path& file, const DisplayOptions& options, Prompts& prompts)
{
    if (const auto error = WriteFileAtomically(file, StoreDisplayOptions(options))) {
        prompts.Message(MessageIcon::Error, "Не удалось сохранить настройки в файл «" + file.string() + "»:\r" +
                                                *error + "\rНовые цвета действуют до конца работы программы.");
        return false;
    }
    return true;
}

} // namespace qor
