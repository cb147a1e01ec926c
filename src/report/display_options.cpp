#include "report/display_options.h"

#include "document/file_io.h"
#include "document/prompts.h"

#include <algorithm>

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

// A calculation code, with the tag and the colours, is read far fewer times than this.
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

// Like a list, a damaged record is dropped and the rest stays.
std::optional<RememberedNote> ReadNote(ArchiveReader& in)
{
    RememberedNote n;
    try {
        n.bySections = in.ReadInt();
        n.oneAndHalfSpacing = in.ReadInt();
        n.frame = in.ReadInt();
        for (std::string* field : {&n.designation, &n.title, &n.developer, &n.checker, &n.organisation})
            *field = in.ReadText();
        n.pdf = in.ReadInt();
    } catch (const ArchiveError&) {
        return std::nullopt;
    }
    return n;
}

template <typename Kept>
void WriteList(ArchiveWriter& out, const std::vector<Kept>& list, void (*write)(ArchiveWriter&, const Kept&))
{
    out.WriteInt(static_cast<std::int32_t>(list.size()));
    for (const Kept& kept : list)
        write(out, kept);
}

// What a calculation remembers is a convenience: a damaged list is dropped, the colours stay.
template <typename Kept>
std::vector<Kept> ReadList(ArchiveReader& in, Kept (*read)(ArchiveReader&))
{
    std::vector<Kept> list;
    try {
        const std::int32_t count = in.ReadInt();
        for (std::int32_t i = 0; i < count && i < kMostRemembered; ++i)
            list.push_back(read(in));
    } catch (const ArchiveError&) {
        return {};
    }
    return list;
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

std::optional<DisplayOptions> ParseDisplayOptions(const Bytes& bytes)
{
    DisplayOptions o;
    try {
        ArchiveReader in(bytes);
        if (in.ReadText() != kTag)
            return std::nullopt;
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
            o.Studies = ReadList(in, ReadStudy);
        if (!in.AtEnd())
            o.Tolerances = ReadList(in, ReadTolerance);
        if (!in.AtEnd())
            o.Note = ReadNote(in);
    } catch (const ArchiveError&) {
        return std::nullopt;
    }
    return o;
}

DisplayOptions ReadDisplayOptions(const std::filesystem::path& file)
{
    const std::optional<Bytes> bytes = ReadFileBytes(file);
    if (!bytes)
        return {};
    return ParseDisplayOptions(*bytes).value_or(DisplayOptions{});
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
