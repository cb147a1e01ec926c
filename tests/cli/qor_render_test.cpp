// qor-render as a user runs it: output files, messages and exit codes.
#include "document/CQORDoc.h"
#include "document/calculation_file.h"
#include "document/file_io.h"
#include "support/temp_dir.h"

#include <QImage>
#include <QProcess>
#include <gtest/gtest.h>

namespace qor {
namespace {

struct ToolRun {
    int exitCode;
    QString stderrText;
};

ToolRun RenderTool(const QStringList& args, const std::filesystem::path& workDir)
{
    QProcess process;
    process.setWorkingDirectory(QString::fromStdString(workDir.string()));
    process.start(QOR_RENDER_EXE, args);
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

QString Read(const std::filesystem::path& path)
{
    const auto bytes = ReadFileBytes(path);
    return bytes ? QString::fromUtf8(reinterpret_cast<const char*>(bytes->data()), static_cast<qsizetype>(bytes->size()))
                 : QString();
}

TEST(QorRender, ListsThePracticeTwelveExample)
{
    test::TempDir dir;
    const ToolRun run = RenderTool({"--example", "11", "-o", "p12.txt"}, dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.stderrText.toStdString();
    const QString listing = Read(dir / "p12.txt");
    EXPECT_TRUE(listing.contains("text 200 0 #000080 ПРЕОБРАЗОВАНИЕ ТЕПЛОВЫХ СОПРОТИВЛЕНИЙ\n"));
    for (const char* value : {"35000.000000", "175.000000", "350.000000", "700.000000"})
        EXPECT_TRUE(listing.contains(QString(" #800000 ") + value + "\n")) << value;
    EXPECT_TRUE(listing.contains("text 635 1152 #000000 Страница: 1\n"));
}

TEST(QorRender, ListsTheExamplesOfPracticesOneAndTwo)
{
    test::TempDir dir;
    const struct {
        const char* code;
        std::vector<const char*> lines;
    } examples[] = {
        {"0", {"text 200 0 #000080 ТЕПЛООТДАЧА ПЛОСКОЙ ПОВЕРХНОСТИ.", " #800000 2.559172", " #800000 26.871305"}},
        {"1", {"text 200 0 #000080 ПЕРЕНОС ТЕПЛА ИЗЛУЧЕНИЕМ.", " #800000 2.256493", " #800000 0.243684",
               "Дюралюминий Д16. Степень черноты тела - 0.3"}},
    };
    for (const auto& example : examples) {
        const ToolRun run = RenderTool({"--example", example.code, "-o", "p.txt"}, dir.Path());
        ASSERT_EQ(run.exitCode, 0) << run.stderrText.toStdString();
        const QString listing = Read(dir / "p.txt");
        for (const char* line : example.lines)
            EXPECT_TRUE(listing.contains(QString::fromUtf8(line))) << example.code << ": " << line;
    }
    // It reads the libraries of the working directory but never writes one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST(QorRender, DrawsPagesOfThePageSize)
{
    test::TempDir dir;
    for (const char* name : {"p.png", "p.pdf", "p.svg"}) {
        const ToolRun run = RenderTool({"--example", "11", "-o", name}, dir.Path());
        EXPECT_EQ(run.exitCode, 0) << name << run.stderrText.toStdString();
        EXPECT_GT(std::filesystem::file_size(dir / name), 1000u) << name;
    }
    const QImage page(QString::fromStdString((dir / "p.png").string()));
    EXPECT_EQ(page.size(), QSize(800, 1200));
    EXPECT_TRUE(Read(dir / "p.pdf").startsWith("%PDF"));
}

TEST(QorRender, ScaledPngIsLargerAndPdfKeepsTextAndFormulasAsVectors)
{
    test::TempDir dir;
    const QString graf = QStringLiteral(QOR_SOURCE_DIR "/resources/Graf");
    for (const QStringList& args : {QStringList{"--scale", "2", "-o", "p.png"}, QStringList{"-o", "p.pdf"}}) {
        const ToolRun run = RenderTool(QStringList{"--example", "11", "--graf", graf} + args, dir.Path());
        ASSERT_EQ(run.exitCode, 0) << run.stderrText.toStdString();
    }
    EXPECT_EQ(QImage(QString::fromStdString((dir / "p.png").string())).size(), QSize(1600, 2400));
    const auto pdf = ReadFileBytes(dir / "p.pdf");
    ASSERT_TRUE(pdf.has_value());
    const QByteArray bytes(reinterpret_cast<const char*>(pdf->data()), static_cast<qsizetype>(pdf->size()));
    EXPECT_TRUE(bytes.contains("/FontFile2")); // the text is text, with its font
    EXPECT_FALSE(bytes.contains("/Subtype /Image")); // no picture went in as pixels
}

TEST(QorRender, RendersASavedCalculation)
{
    test::TempDir dir;
    CQORDoc doc;
    doc.PracticeType = 11;
    doc.ResistanceConversion = {175, 350, 700, 0, 0, 0, 1};
    ASSERT_FALSE(WriteFileAtomically(dir / "t.qor", StoreCalculation(doc)).has_value());
    const ToolRun run = RenderTool({"t.qor", "-o", "t.txt"}, dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.stderrText.toStdString();
    const QString listing = Read(dir / "t.txt");
    EXPECT_TRUE(listing.contains("ТРЕУГОЛЬНИК -> ЗВЕЗДА"));
    EXPECT_TRUE(listing.contains("#800000 1225.000000\n"));
}

TEST(QorRender, RefusedOrMissingInputWritesNothing)
{
    test::TempDir dir;
    ASSERT_FALSE(WriteFileAtomically(dir / "old.qor", Bytes{4, 'Q', 'O', 'R', '1', 11, 0, 0, 0}).has_value());
    ASSERT_FALSE(WriteFileAtomically(dir / "cut.qor", Bytes{4, 'Q', 'O', 'R', '4', 11, 0}).has_value());
    ASSERT_FALSE(WriteFileAtomically(dir / "none50.qor", Bytes{4, 'Q', 'O', 'R', '4', 50, 0, 0, 0}).has_value());
    ASSERT_FALSE(WriteFileAtomically(dir / "empty.qor", Bytes{4, 'Q', 'O', 'R', '4', 0xff, 0xff, 0xff, 0xff}).has_value());
    const struct {
        QStringList args;
        const char* says;
    } cases[] = {
        {{"old.qor", "-o", "out.png"}, "Vemo 1.x"},
        {{"cut.qor", "-o", "out.png"}, "поврежден"},
        {{"none.qor", "-o", "out.png"}, "none.qor"},
        {{"--example", "50", "-o", "out.png"}, "no calculation with the code 50"},
        {{"none50.qor", "-o", "out.png"}, "no calculation with the code 50"},
        {{"empty.qor", "-o", "out.png"}, "no calculation with the code -1"},
        {{"--example", "11", "-o", "out.bmp"}, "bmp"},
        {{"--example", "11"}, "-o"},
        {{"--example", "11", "--stage", "0", "-o", "out.png"}, "no stages"},
        {{"--example", "11", "--answer", "L1", "-o", "out.png"}, "NAME=VALUE"},
        {{"--example", "11", "--answer", "L1=forty", "-o", "out.png"}, "forty"},
    };
    for (const auto& c : cases) {
        const ToolRun run = RenderTool(c.args, dir.Path());
        EXPECT_NE(run.exitCode, 0) << c.args.join(' ').toStdString();
        EXPECT_TRUE(run.stderrText.contains(QString::fromUtf8(c.says))) << run.stderrText.toStdString();
        EXPECT_FALSE(std::filesystem::exists(dir / "out.png"));
        EXPECT_FALSE(std::filesystem::exists(dir / "out.bmp"));
    }
}

TEST(QorRender, AnOutputThatCannotBeReplacedKeepsItsContent)
{
    test::TempDir dir;
    const Bytes old{'k', 'e', 'e', 'p'};
    ASSERT_FALSE(WriteFileAtomically(dir / "locked.txt", old).has_value());
    std::filesystem::permissions(dir / "locked.txt", std::filesystem::perms::owner_read);
    const ToolRun run = RenderTool({"--example", "11", "-o", "locked.txt"}, dir.Path());
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.stderrText.contains(QString::fromUtf8("только для чтения"))) << run.stderrText.toStdString();
    EXPECT_EQ(ReadFileBytes(dir / "locked.txt"), old);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST(QorRender, ListsTheQuestionsOfACalculation)
{
    test::TempDir dir;
    QProcess process;
    process.setWorkingDirectory(QString::fromStdString(dir.Path().string()));
    process.start(QOR_RENDER_EXE, {"--questions", "3"});
    process.waitForFinished(60000);
    const QString listed = QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_EQ(process.exitCode(), 0);
    for (const char* name : {"laminar_factor", "transitional_k", "turbulent_factor", "search_notice"})
        EXPECT_TRUE(listed.contains(QString(name) + "\t")) << listed.toStdString();

    const ToolRun unknown = RenderTool({"--questions", "50"}, dir.Path());
    EXPECT_NE(unknown.exitCode, 0);
    EXPECT_TRUE(unknown.stderrText.contains("50"));
}

} // namespace
} // namespace qor
