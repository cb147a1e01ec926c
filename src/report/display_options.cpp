#include "report/display_options.h"

#include "document/file_io.h"
#include "document/prompts.h"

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
constexpr std::int32_t kMostRememberedStudies = 1000;

void WriteStudies(ArchiveWriter& out, const std::vector<RememberedStudy>& studies)
{
    out.WriteInt(static_cast<std::int32_t>(studies.size()));
    for (const RememberedStudy& s : studies) {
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
}

// The studies are a convenience: a damaged list is dropped, the colours stay.
std::vector<RememberedStudy> ReadStudies(ArchiveReader& in)
{
    std::vector<RememberedStudy> studies;
    try {
        const std::int32_t count = in.ReadInt();
        for (std::int32_t i = 0; i < count && i < kMostRememberedStudies; ++i) {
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
            studies.push_back(std::move(s));
        }
    } catch (const ArchiveError&) {
        return {};
    }
    return studies;
}

} // namespace

const RememberedStudy* FindRememberedStudy(const DisplayOptions& options, int code)
{
    for (const RememberedStudy& study : options.Studies)
        if (study.code == code)
            return &study;
    return nullptr;
}

void RememberStudy(DisplayOptions& options, const RememberedStudy& study)
{
    std::erase_if(options.Studies, [&](const RememberedStudy& s) { return s.code == study.code; });
    options.Studies.push_back(study);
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
    if (!o.Studies.empty())
        WriteStudies(out, o.Studies);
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
            o.Studies = ReadStudies(in);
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
        prompts.Message(MessageIcon::Error, "Не удалось сохранить настройки в файл \"" + file.string() + "\":\r" +
                                                *error + "\rНовые цвета действуют до конца работы программы.");
        return false;
    }
    return true;
}

} // namespace qor
