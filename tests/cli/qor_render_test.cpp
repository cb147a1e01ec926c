// qor-render as a user runs it: output files, messages and exit codes.
#include "document/CQORDoc.h"
#include "document/calculation_file.h"
#include "document/file_io.h"
#include "document/practice_registry.h"
#include "materials/material_library.h"
#include "note/zip_reader.h"
#include "practices/radiator/radiator.h"
#include "practices/resistance_conversion/resistance_conversion.h"
#include "support/temp_dir.h"

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace qor {
namespace {

// One run of the tool: its exit code and both output streams read as UTF-8.
struct ToolRun {
    int exitCode;
    QString stderrText;
    QString stdoutText;
};

// Starts the tool built as QOR_RENDER_EXE in workDir, so a relative -o path, the libraries the
// tool reads and the default Graf folder are all taken from there.
ToolRun RenderTool(const QStringList& args, const std::filesystem::path& workDir,
                   const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(QString::fromStdString(workDir.string()));
    process.start(QOR_RENDER_EXE, args);
    // Waits at most 60 seconds; the streams are read only after the wait.
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError()),
            QString::fromUtf8(process.readAllStandardOutput())};
}

// What a tool of poppler-utils prints of a PDF.
QString PdfTool(const char* tool, const QStringList& args)
{
    QProcess process;
    process.start(tool, args);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A file that cannot be read gives an empty string, so the contains checks fail rather than the
// test crashing.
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
    // The listing is a text of draw commands, one per line: the command, its position, a colour
    // and then the text.
    EXPECT_TRUE(listing.contains("text 200 0 #000080 ПРЕОБРАЗОВАНИЕ ТЕПЛОВЫХ СОПРОТИВЛЕНИЙ\n"));
    // Each of these values must appear as the text of a line drawn in #800000.
    for (const char* value : {"35000.000000", "175.000000", "350.000000", "700.000000"})
        EXPECT_TRUE(listing.contains(QString(" #800000 ") + value + "\n")) << value;
    // The page's footer, drawn at its fixed position.
    EXPECT_TRUE(listing.contains("text 635 1152 #000000 Страница: 1\n"));
}

TEST(QorRender, ListsThePracticeExamples)
{
    test::TempDir dir;
    const struct {
        const char* code;
        std::vector<const char*> lines;
    } examples[] = {
        {"0", {"text 200 0 #000080 ТЕПЛООТДАЧА ПЛОСКОЙ ПОВЕРХНОСТИ.", " #800000 5.746307", " #800000 60.336225"}},
        {"1", {"text 200 0 #000080 ПЕРЕНОС ТЕПЛА ИЗЛУЧЕНИЕМ.", " #800000 2.256493", " #800000 0.243684",
               "Дюралюминий Д16. Степень черноты тела - 0.3"}},
        {"2", {"text 100 0 #000080 ПРОХОЖДЕНИЕ ТЕПЛА ЧЕРЕЗ ТВЕРДЫЕ ТЕЛА", " #800000 0.289553", " #800000 3.453601",
               " #800000 69.072027", "Материал - Поликор. Коэффициент теплопроводности - 31.35"}},
        {"9", {"text 200 0 #000080 ИЗМЕРЕНИЕ КОЛИЧЕСТВА ТЕПЛА (КАЛОРИМЕТРИЯ)", " #800000 165 кал (690.822 Дж)\n",
               "Выбран материал - Железо"}},
        {"100", {"text 170 0 #000080 ТЕМПЕРАТУРНЫЙ КОЭФФИЦИЕНТ ЕМКОСТИ (ТКЕ)", " #800000 35.897436",
                 " #800000 -18.283524"}},
    };
    // Each example reuses p.txt in the same directory, overwriting the previous listing.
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

// Staged examples at each continue (practice 8 returns to its first page at the third) and
// examples whose questions are answered by name.
TEST(QorRender, WalksStagesAndAnswersQuestionsOfTheExamples)
{
    test::TempDir dir;
    const struct {
        QStringList args;
        std::vector<const char*> lines;
    } pages[] = {
        {{"--example", "7", "--stage", "0"}, {"(Расчет геометрических параметров.)", " #800000 0.183783\n", "Страница: 1\n"}},
        {{"--example", "7", "--stage", "1"}, {"(Расчет физических параметров.)", " #800000 15.270754\n", "Страница: 2\n"}},
        {{"--example", "7", "--stage", "2"}, {"(Приближенная оценка теплового режима.)", " #800000 51.400286\n",
                                              "Страница: 3\n"}},
        {{"--example", "7", "--stage", "3"}, {"(Расчет геометрических параметров.)", "Страница: 1\n"}},
        {{"--example", "8"}, {"КОРПУСОМ И ГОРИЗОНТАЛЬНО ОРИЕНТИРОВАННЫМ ШАССИ В УСЛОВИЯХ ЕСТЕСТВЕННОЙ КОНВЕКЦИИ.",
                              " #800000 0.519814\n", " #800000 40.792549\n", " #800000 23.648081\n"}},
        {{"--example", "3"},
         {"text 100 0 #000080 ТЕПЛООТДАЧА ПРИ ДВИЖЕНИИ ЖИДКОСТИ В ТРУБАХ", " #800000 2124.833997",
          " #800000 2.040206", " #800000 13.210333", "ER_FIX.bmp"}},
        {{"--example", "3", "--answer", "bent_pipe=1", "--answer", "bend_radius=20"},
         {"ER_TUR.bmp", " #800000 1.360000"}},
        {{"--example", "4"},
         {" #800000 8.63977", " #800000 0.936502", "OBLAST_OXLAGD.bmp", " #800000 Точка расчета в области 1"}},
        // Settled on its second page, where further continues leave it.
        {{"--example", "5", "--stage", "2"},
         {"text 280 48 #008000 Приближение i = 1\n", " #800000 38.294844\n", " #800000 0.338087\n",
          "18) Сходимость достигнута: расчет окончен.\n", "Страница: 2\n"}},
        {{"--example", "6", "--stage", "3"},
         {"text 400 600 #008000 Третий расчет :\n", "text 500 632 #008000 56.3012 Вт\n",
          "Заданная мощность больше рассчитанной в третьем расчете: увеличьте шаг Δtк.\n",
          "fill 160 120 #FFFFFF 640 480\n", "Страница: 4\n"}},
        {{"--example", "6", "--stage", "3", "--hard-copy"},
         {"text 0 700 #008000 Первый расчет :\n", "fill 160 170 #FFFFFF 640 530\n"}},
    };
    // Each case gets -o p.txt added, and each line given must appear somewhere in its listing.
    for (const auto& page : pages) {
        const ToolRun run = RenderTool(page.args + QStringList{"-o", "p.txt"}, dir.Path());
        ASSERT_EQ(run.exitCode, 0) << run.stderrText.toStdString();
        const QString listing = Read(dir / "p.txt");
        for (const char* line : page.lines)
            EXPECT_TRUE(listing.contains(QString::fromUtf8(line))) << page.args.join(' ').toStdString() << ": " << line;
    }
}

TEST(QorRender, DrawsPagesOfThePageSize)
{
    test::TempDir dir;
    // One page in each of the three formats from the suffix; more than 1000 bytes rules out an
    // empty or stub file.
    for (const char* name : {"p.png", "p.pdf", "p.svg"}) {
        const ToolRun run = RenderTool({"--example", "11", "-o", name}, dir.Path());
        EXPECT_EQ(run.exitCode, 0) << name << run.stderrText.toStdString();
        EXPECT_GT(std::filesystem::file_size(dir / name), 1000u) << name;
    }
    const QImage page(QString::fromStdString((dir / "p.png").string()));
    // 800 × 1200 pixels is the page at the default scale.
    EXPECT_EQ(page.size(), QSize(800, 1200));
    // Every PDF file begins with the %PDF marker.
    EXPECT_TRUE(Read(dir / "p.pdf").startsWith("%PDF"));
}

// Scaled, every picture is drawn from its vector form, and Qt's SVG renderer has nothing to leave out.
TEST(QorRender, RendersTheExampleOfEveryCatalogueEntry)
{
    test::TempDir dir;
    const QString graf = QStringLiteral(QOR_SOURCE_DIR "/resources/Graf");
    // Every entry of the registry, by the number of its code.
    for (const PracticeEntry& practice : PracticeRegistry()) {
        const QString code = QString::number(CodeNumber(practice.code));
        const ToolRun run = RenderTool({"--example", code, "-o", "p.png"}, dir.Path());
        ASSERT_EQ(run.exitCode, 0) << code.toStdString() << ": " << run.stderrText.toStdString();
        EXPECT_EQ(QImage(QString::fromStdString((dir / "p.png").string())).size(), QSize(800, 1200)) << code.toStdString();
        // The second run, scaled twice and with the formula pictures, must print nothing under
        // Qt's SVG logging category, which reports parts of a picture its renderer skips.
        const ToolRun scaled = RenderTool({"--example", code, "--graf", graf, "--scale", "2", "-o", "s.png"}, dir.Path());
        ASSERT_EQ(scaled.exitCode, 0) << code.toStdString() << ": " << scaled.stderrText.toStdString();
        EXPECT_FALSE(scaled.stderrText.contains("qt.svg")) << code.toStdString() << ": " << scaled.stderrText.toStdString();
    }
}

TEST(QorRender, ScaledPngIsLargerAndPdfKeepsTextAndFormulasAsVectors)
{
    test::TempDir dir;
    const QString graf = QStringLiteral(QOR_SOURCE_DIR "/resources/Graf");
    for (const QStringList& args : {QStringList{"--scale", "2", "-o", "p.png"}, QStringList{"-o", "p.pdf"}}) {
        const ToolRun run = RenderTool(QStringList{"--example", "11", "--graf", graf} + args, dir.Path());
        ASSERT_EQ(run.exitCode, 0) << run.stderrText.toStdString();
    }
    // Scale 2 doubles both sides of the 800 × 1200 page.
    EXPECT_EQ(QImage(QString::fromStdString((dir / "p.png").string())).size(), QSize(1600, 2400));
    const auto pdf = ReadFileBytes(dir / "p.pdf");
    ASSERT_TRUE(pdf.has_value());
    const QByteArray bytes(reinterpret_cast<const char*>(pdf->data()), static_cast<qsizetype>(pdf->size()));
    // /FontFile2 is the PDF key of an embedded TrueType font program.
    EXPECT_TRUE(bytes.contains("/FontFile2")); // the text is text, with its font
    // An image XObject would carry /Subtype /Image; none means no picture was embedded as pixels.
    EXPECT_FALSE(bytes.contains("/Subtype /Image")); // no picture went in as pixels
}

TEST(QorRender, SaysOnceWhenALibraryGivesWayToItsBuiltInList)
{
    // The radiator up to its material, as a plate of 80 × 50 mm.
    const QStringList radiatorToMaterial{"--example", "10", "--stage", "4", "--answer", "L1=80",
                                         "--answer", "L2=50", "--answer", "profile=12"};
    const struct {
        const char* what;
        const char* file;
        // With no bytes, no file is written, so the library is missing.
        std::optional<Bytes> bytes; // nothing: no file
        QStringList args;
        // Compared with the end of stderr, right after the library's file name.
        const char* says;           // after the file's name; nothing said for an empty text
    } cases[] = {
        {"missing", "StepCher.mat", std::nullopt, {"--example", "1"},
         "» не найдена или не открывается, используется встроенный список."},
        {"damaged", "UdelTepl.mat", Bytes{4, 'Q', 'O', 'R', '4', 9}, {"--example", "9"},
         "» повреждена, используется встроенный список."},
        {"a conductivity below zero", "KoifTep.mat", EncodeMaterialLibrary("своя", {{"Медь", 390}, {"Сталь", -5}}),
         radiatorToMaterial, "» повреждена, используется встроенный список."},
        {"sound", "StepCher.mat", EncodeMaterialLibrary("своя", {{"Сажа", 0.95}, {"Мел", 0.9}, {"Лед", 0.97},
                                                                 {"Вода", 0.96}, {"Бумага", 0.93}}),
         {"--example", "1"}, ""},
    };
    const QString graf = QStringLiteral(QOR_SOURCE_DIR "/resources/Graf");
    for (const auto& c : cases) {
        // A fresh directory per case, so the library written for one case is not seen by the next.
        test::TempDir dir;
        if (c.bytes) {
            // Written under the library's own file name in the working directory, where the tool
            // reads it.
            ASSERT_FALSE(WriteFileAtomically(dir / c.file, *c.bytes).has_value());
        }
        const ToolRun run = RenderTool(c.args + QStringList{"--graf", graf, "-o", "p.txt"}, dir.Path());
        ASSERT_EQ(run.exitCode, 0) << c.what << ": " << run.stderrText.toStdString();
        // An empty text means the library was taken as it is, and stderr must stay empty.
        if (*c.says == 0) {
            EXPECT_EQ(run.stderrText, QString()) << c.what;
            continue;
        }
        // Exactly one line on stderr: the fallback is reported once, however many times the list
        // is used.
        EXPECT_EQ(run.stderrText.count('\n'), 1) << c.what << ": " << run.stderrText.toStdString();
        EXPECT_TRUE(run.stderrText.startsWith("qor-render: Библиотека материалов «")) << run.stderrText.toStdString();
        // The message ends with the file's name and then the case's text.
        EXPECT_TRUE(run.stderrText.endsWith(QString(c.file) + QString::fromUtf8(c.says) + "\n"))
            << run.stderrText.toStdString();
    }
}

TEST(QorRender, PrintsNothingOfQtsOwn)
{
    test::TempDir dir;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With XDG_RUNTIME_DIR unset and every Qt logging category on, any message of Qt's own that
    // the tool lets through would reach stderr.
    environment.remove("XDG_RUNTIME_DIR");
    environment.insert("QT_LOGGING_RULES", "*=true"); // every category of Qt's own, down to debug
    const QString graf = QStringLiteral(QOR_SOURCE_DIR "/resources/Graf");
    const ToolRun run = RenderTool({"--example", "11", "--graf", graf, "-o", "p.png"}, dir.Path(), environment);
    EXPECT_EQ(run.exitCode, 0);
    // Nothing at all on stderr, though Qt was asked to log everything.
    EXPECT_EQ(run.stderrText, QString());
}

// Without its formula pictures a page is written all the same, and the folder they were looked
// for in is named.
TEST(QorRender, SaysWhenFormulaPicturesAreMissing)
{
    test::TempDir dir;
    // No --graf is given, so the pictures are looked for in Graf under the working directory,
    // where there is none.
    const ToolRun run = RenderTool({"--example", "3", "-o", "p.png"}, dir.Path());
    // A missing picture is not a failure: the page is still written and the run exits with 0.
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.stderrText.contains("formula pictures could not be read from " +
                                        QString::fromStdString((dir / "Graf").string())))
        << run.stderrText.toStdString();
}

TEST(QorRender, RendersASavedCalculation)
{
    test::TempDir dir;
    // The calculation is built in memory and stored with the same function the program saves with,
    // then rendered from its file.
    CQORDoc doc;
    doc.PracticeType = kResistanceConversionCode;
    doc.In<ResistanceConversionInput>() = {175, 350, 700, 0, 0, 0, 1};
    ASSERT_FALSE(WriteFileAtomically(dir / "t.qor", StoreCalculation(doc)).has_value());
    const ToolRun run = RenderTool({"t.qor", "-o", "t.txt"}, dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.stderrText.toStdString();
    const QString listing = Read(dir / "t.txt");
    EXPECT_TRUE(listing.contains("ТРЕУГОЛЬНИК → ЗВЕЗДА"));
    // 1225 equals the sum of the three inputs, 175 + 350 + 700.
    EXPECT_TRUE(listing.contains("#800000 1225.000000\n"));
}

// A radiator whose overheat is off its chart stops on page 1: the page is written, saying so,
// and the run fails.
TEST(QorRender, AStoppedCalculationWritesItsPageAndFails)
{
    test::TempDir dir;
    CQORDoc doc;
    doc.PracticeType = kRadiatorCode;
    LoadRadiatorExample(doc);
    // With this tc the worked radiator's overheat leaves the range its chart covers.
    doc.In<RadiatorInput>().tc = 70;
    ASSERT_FALSE(WriteFileAtomically(dir / "r.qor", StoreCalculation(doc)).has_value());
    const ToolRun run = RenderTool({"r.qor", "--stage", "1", "-o", "r.txt"}, dir.Path());
    // Exit 1: the page was written, but the calculation did not finish.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.stderrText.contains("the calculation was abandoned on page 1, which was written"))
        << run.stderrText.toStdString();
    const QString listing = Read(dir / "r.txt");
    // The page itself states the value it stopped on and the range allowed.
    EXPECT_TRUE(listing.contains("#CC5500 (ts − tс)′ = 5 °C: в условиях свободной конвекции должно быть от 10 до 50 °C;\n"));
    EXPECT_TRUE(listing.contains("Страница: 1\n"));
}

TEST(QorRender, RefusedOrMissingInputWritesNothing)
{
    test::TempDir dir;
    // Each file holds a few bytes that the reader refuses in its own way; each case's text must
    // appear in its message.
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
        {{"/dev/zero", "-o", "out.png"}, "«zero» не является файлом расчета QOR."},
        {{"none.qor", "-o", "out.png"}, "none.qor"},
        {{"--example", "50", "-o", "out.png"}, "no calculation with the code 50"},
        {{"none50.qor", "-o", "out.png"}, "no calculation with the code 50"},
        {{"empty.qor", "-o", "out.png"}, "no calculation with the code -1"},
        {{"--example", "11", "-o", "out.bmp"}, "bmp"},
        {{"--example", "11"}, "-o"},
        {{"--example", "11", "--stage", "0", "-o", "out.png"}, "no stages"},
        {{"--example", "11", "--answer", "L1", "-o", "out.png"}, "NAME=VALUE"},
        {{"--example", "11", "--answer", "L1=forty", "-o", "out.png"}, "forty"},
        {{"--example", "3", "--answer", "bent_pipe=1", "-o", "out.png"}, "--answer bend_radius="},
    };
    // Every case fails, and neither output file may exist afterwards.
    for (const auto& c : cases) {
        const ToolRun run = RenderTool(c.args, dir.Path());
        EXPECT_NE(run.exitCode, 0) << c.args.join(' ').toStdString();
        EXPECT_TRUE(run.stderrText.contains(QString::fromUtf8(c.says))) << run.stderrText.toStdString();
        EXPECT_FALSE(std::filesystem::exists(dir / "out.png"));
        EXPECT_FALSE(std::filesystem::exists(dir / "out.bmp"));
    }
}

// The note's title block is filled from an INI file, whose commas must not cut a field.
TEST(QorRender, WritesANoteWithItsTitleBlockOrNothing)
{
    test::TempDir dir;
    // The Organisation value holds a comma, which must reach the PDF whole.
    const std::string ini = "[Frame]\nDesignation=АБВГ.123456.001 ПЗ\nOrganisation=Кафедра, гр. 01\n";
    ASSERT_FALSE(WriteFileAtomically(dir / "frame.ini", Bytes(ini.begin(), ini.end())).has_value());
    ASSERT_FALSE(WriteFileAtomically(dir / "cut.qor", Bytes{4, 'Q', 'O', 'R', '4', 11, 0}).has_value());
    // Only the first four bytes of a PNG file.
    ASSERT_FALSE(WriteFileAtomically(dir / "cut.png", Bytes{0x89, 'P', 'N', 'G'}).has_value());
    const QString graf = QOR_SOURCE_DIR "/resources/Graf";
    const ToolRun written = RenderTool({"--report", "--example", "0", "--frame", "frame.ini", "--graf", graf, "-o", "note.pdf"},
                                       dir.Path());
    ASSERT_EQ(written.exitCode, 0) << written.stderrText.toStdString();
    // With "-" as its output, pdftotext writes the PDF's text to stdout.
    const QString words = PdfTool("pdftotext", {QString::fromStdString((dir / "note.pdf").string()), "-"});
    EXPECT_TRUE(words.contains("Кафедра, гр. 01")) << words.toStdString();
    EXPECT_TRUE(words.contains("(1)"));

    const struct {
        QStringList args;
        const char* says;
        int exit;
    } cases[] = {
        {{"--report", "--example", "0", "--frame", "none.ini", "-o", "out.odt"}, "none.ini", 1},
        {{"--report", "--example", "0", "cut.qor", "-o", "out.odt"}, "поврежден", 1},
        {{"--report", "--example", "0", "-o", "out.txt"}, "NOTE.odt", 2},
        {{"--report", "--example", "0", "--chart", "none.svg", "-o", "out.odt"}, "«none.svg» не удалось открыть", 1},
        {{"--report", "--example", "0", "--chart", "cut.png", "-o", "out.odt"}, "«cut.png» не является рисунком PNG", 1},
        {{"--report", "--example", "0", "--chart", "frame.ini", "-o", "out.odt"}, "должен быть файлом .svg или .png", 1},
        {{"--report", "--chart", "cut.png", "--example", "0", "-o", "out.odt"}, "--chart follows the calculation", 2},
        {{"--example", "0", "--chart", "cut.png", "-o", "out.odt"}, "--chart", 2},
    };
    for (const auto& c : cases) {
        const ToolRun run = RenderTool(c.args, dir.Path());
        EXPECT_EQ(run.exitCode, c.exit) << c.args.join(' ').toStdString();
        EXPECT_TRUE(run.stderrText.contains(QString::fromUtf8(c.says))) << run.stderrText.toStdString();
        // No case leaves a note behind.
        EXPECT_FALSE(std::filesystem::exists(dir / "out.odt"));
    }
}

// Charts a study and a tolerance analysis saved end the section of the calculation before them.
TEST(QorRender, ANoteEndsASectionWithTheChartsGivenAfterItsCalculation)
{
    test::TempDir dir;
    // The two charts are made first, in the same directory: a study as SVG and a tolerance
    // analysis of 500 samples as PNG.
    ASSERT_EQ(RenderTool({"--example", "0", "--study", "t=30:100:10", "--result", "P", "-o", "study.svg"}, dir.Path()).exitCode, 0);
    ASSERT_EQ(RenderTool({"--example", "0", "--tolerance", "t=±5", "--result", "P", "--samples", "500", "-o", "spread.png"},
                         dir.Path())
                  .exitCode,
              0);
    const QString graf = QOR_SOURCE_DIR "/resources/Graf";
    // Both notes take the charts after the first calculation and before the second.
    for (const char* note : {"note.pdf", "note.odt"}) {
        const ToolRun run = RenderTool({"--report", "--example", "0", "--chart", "study.svg", "--chart", "spread.png", "--example",
                                        "3", "--graf", graf, "-o", note},
                                       dir.Path());
        ASSERT_EQ(run.exitCode, 0) << run.stderrText.toStdString();
    }
    // The PDF: the PNG its one raster image (the two calculations have none), the SVG drawn as vectors.
    const QString pdf = QString::fromStdString((dir / "note.pdf").string());
    // The PDF's image list, kept to the rows that show an image.
    const QStringList images = PdfTool("pdfimages", {"-list", pdf}).split('\n').filter(" image ");
    ASSERT_EQ(images.size(), 1) << images.join('\n').toStdString();
    // The one raster is 900 pixels wide, the width of a chart picture: the PNG.
    EXPECT_TRUE(images.front().simplified().contains(" image 900 ")) << images.front().toStdString();
    const QString text = PdfTool("pdftotext", {pdf, "-"});
    const qsizetype study = text.indexOf("Рисунок — study");
    const qsizetype spread = text.indexOf("Рисунок — spread");
    // The two captions come in the given order, both before the heading of the second
    // calculation's section.
    EXPECT_TRUE(study > 0 && study < spread && spread < text.indexOf("2 Теплоотдача при движении")) << text.toStdString();
    // The ODT: each picture in the package, listed in its manifest, in the first section.
    const auto odt = ReadFileBytes(dir / "note.odt");
    ASSERT_TRUE(odt);
    const std::vector<ZipEntry> package = ReadZip(std::string(odt->begin(), odt->end()));
    const std::string content = ZipContent(package, "content.xml");
    const std::string manifest = ZipContent(package, "META-INF/manifest.xml");
    const std::string href = "<draw:image xlink:href=\"";
    std::size_t before = 0;
    // For each caption the nearest picture before it must lie after the previous caption, so no
    // two captions share one picture.
    for (const std::string caption : {"Рисунок — study<", "Рисунок — spread<"}) {
        const std::size_t at = content.find(caption);
        ASSERT_NE(at, std::string::npos) << caption;
        const std::size_t image = content.rfind(href, at) + href.size();
        ASSERT_GT(image, before) << caption; // each caption under its own picture
        const std::string picture = content.substr(image, content.find('"', image) - image);
        // Each picture of the package begins with the PNG signature, the study's SVG included.
        EXPECT_TRUE(ZipContent(package, picture).starts_with("\x89PNG")) << picture;
        // The manifest lists each picture by its path, as image/png.
        EXPECT_NE(manifest.find("manifest:full-path=\"" + picture + "\" manifest:media-type=\"image/png\""), std::string::npos);
        before = at;
    }
    // The later caption still lies before the level-1 heading of section 2.
    EXPECT_LT(before, content.find("text:outline-level=\"1\">2 "));
}

TEST(QorRender, AnOutputThatCannotBeReplacedKeepsItsContent)
{
    test::TempDir dir;
    const Bytes old{'k', 'e', 'e', 'p'};
    ASSERT_FALSE(WriteFileAtomically(dir / "locked.txt", old).has_value());
    // Owner read only: the tool cannot open the file to write it.
    std::filesystem::permissions(dir / "locked.txt", std::filesystem::perms::owner_read);
    const ToolRun run = RenderTool({"--example", "11", "-o", "locked.txt"}, dir.Path());
    EXPECT_NE(run.exitCode, 0);
    // The message says the file is read-only.
    EXPECT_TRUE(run.stderrText.contains(QString::fromUtf8("только для чтения"))) << run.stderrText.toStdString();
    EXPECT_EQ(ReadFileBytes(dir / "locked.txt"), old);
    // The old bytes are kept and no other file is left in the directory.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST(QorRender, ListsTheQuestionsOfACalculation)
{
    test::TempDir dir;
    QProcess process;
    process.setWorkingDirectory(QString::fromStdString(dir.Path().string()));
    // The questions of calculation 3, one per line, each name followed by a tab.
    process.start(QOR_RENDER_EXE, {"--questions", "3"});
    process.waitForFinished(60000);
    const QString listed = QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_EQ(process.exitCode(), 0);
    for (const char* name :
         {"laminar_factor", "transitional_k", "turbulent_factor", "search_notice", "bent_pipe", "bend_radius"})
        EXPECT_TRUE(listed.contains(QString(name) + "\t")) << listed.toStdString();

    // An unknown code fails and its message names the code.
    const ToolRun unknown = RenderTool({"--questions", "50"}, dir.Path());
    EXPECT_NE(unknown.exitCode, 0);
    EXPECT_TRUE(unknown.stderrText.contains("50"));
}

TEST(QorRender, WalksTheStagesOfTheRadiatorSelection)
{
    test::TempDir dir;
    // Pinned answers so every stage can be reached without a question left open.
    const QStringList pin{"--example", "10", "--answer", "L1=80", "--answer", "L2=50", "--answer", "type=2",
                          "--answer", "profile=1"};
    const char* const firstLines[] = {"2) Температура tи в месте крепления элемента",
                                      "1) В первом приближении площадь основания радиатора",
                                      "1) Выбран радиатор игольчато-штыревой",
                                      "1) В первом приближении выбран радиатор игольчато-штыревой",
                                      "1) Материал радиатора",
                                      "2) Уточняем перегрев",
                                      "1) Выбран радиатор игольчато-штыревой",
                                      "1) Во втором приближении выбран радиатор игольчато-штыревой",
                                      "2) Температура tи в месте крепления элемента"};
    // Nine stages, 0 to 8; the page is stage % 8 + 1, so stage 5 is page 6 and stage 8 is page 1
    // again.
    for (int stage = 0; stage <= 8; ++stage) {
        const ToolRun run = RenderTool(pin + QStringList{"--stage", QString::number(stage), "-o", "p.txt"}, dir.Path());
        ASSERT_EQ(run.exitCode, 0) << stage << run.stderrText.toStdString();
        const QString listing = Read(dir / "p.txt");
        EXPECT_TRUE(listing.contains(QString::fromUtf8(firstLines[stage]))) << stage;
        EXPECT_TRUE(listing.contains(QString("Страница: %1\n").arg(stage % 8 + 1))) << stage;
    }

    // A plate needs profile 12: the unanswered profile would be refused for ever.
    std::filesystem::remove(dir / "p.txt");
    const ToolRun plate = RenderTool({"--example", "10", "--answer", "L1=80", "--answer", "L2=50", "--stage", "3",
                                      "-o", "p.txt"},
                                     dir.Path());
    EXPECT_NE(plate.exitCode, 0);
    EXPECT_TRUE(plate.stderrText.contains("--answer profile=")) << plate.stderrText.toStdString();
    // The refusal names the answer to give and the value it must have.
    EXPECT_TRUE(plate.stderrText.contains(QString::fromUtf8("равна 12"))) << plate.stderrText.toStdString();
    EXPECT_FALSE(std::filesystem::exists(dir / "p.txt"));

    // The smallest base gives αэф 250: back to page 1 from the third continue on.
    for (const auto& [stage, page] : {std::pair{2, 3}, std::pair{3, 1}, std::pair{5, 3}, std::pair{6, 1}}) {
        const ToolRun run =
            RenderTool({"--example", "10", "--stage", QString::number(stage), "-o", "p.txt"}, dir.Path());
        ASSERT_EQ(run.exitCode, 0) << run.stderrText.toStdString();
        EXPECT_TRUE(Read(dir / "p.txt").contains(QString("Страница: %1\n").arg(page))) << stage;
    }
}

// A study as its user runs it: the table by CSV, the curves by PNG, the goal on stdout, and
// the command line refused with its reason.
TEST(QorRender, StudiesAnInputIntoATableOrCurvesAndSeeksTheGoal)
{
    test::TempDir dir;
    const ToolRun study = RenderTool(
        {"--example", "5", "--study", "P=10:200:50", "--result", "tk", "--goal", "tk=60", "-o", "study.csv"}, dir.Path());
    EXPECT_EQ(study.exitCode, 0) << study.stderrText.toStdString();
    EXPECT_TRUE(study.stdoutText.startsWith("tк = 60 °C при P = ")) << study.stdoutText.toStdString();
    const QStringList rows = Read(dir / "study.csv").split('\n', Qt::SkipEmptyParts);
    // 50 points and the header row.
    ASSERT_EQ(rows.size(), 51);
    // Every header cell is quoted: the input, the result, the out-of-range flag and the skip
    // reason.
    EXPECT_EQ(rows[0], "\"P, Вт\",\"t_к, °C\",\"вне области применимости\",\"причина пропуска\"");
    EXPECT_TRUE(rows[1].startsWith("10,"));
    // α of the pipe leaps from one step of the transitional K to the next: no input gives 45.
    const ToolRun leap = RenderTool(
        {"--example", "3", "--study", "w=9:30:40", "--result", "alpha", "--goal", "alpha=45", "-o", "leap.csv"}, dir.Path());
    // The goal cannot be met, and stdout reports the input where the result jumps past it.
    EXPECT_TRUE(leap.stdoutText.startsWith("α = 45 Вт/(м²·К): результат перескакивает через цель при w ≈ 11.29"))
        << leap.stdoutText.toStdString();

    EXPECT_EQ(RenderTool({"--example", "5", "--study", "P=10:200:50", "-o", "study.png"}, dir.Path()).exitCode, 0);
    const QImage chart(QString::fromStdString((dir / "study.png").string()));
    // A curve picture is 900 × 560 pixels.
    EXPECT_EQ(chart.size(), QSize(900, 560));
    // The radiator studied without answers takes its worked example's choices.
    EXPECT_EQ(RenderTool({"--example", "10", "--study", "Phi=5:100:40", "-o", "radiator.csv"}, dir.Path()).exitCode, 0);

    const struct {
        QStringList args;
        const char* reason;
    } refused[] = {
        {{"--example", "5", "--study", "Q=1:2:3", "-o", "x.csv"}, "«Q»"},
        {{"--example", "5", "--study", "P=1:2:1", "-o", "x.csv"}, "Число точек"},
        {{"--example", "5", "--study", "P=0:2:5:log", "-o", "x.csv"}, "логарифмической"},
        {{"--example", "5", "--study", "P=1:2:5", "--result", "tz", "-o", "x.csv"}, "«tz»"},
        {{"--example", "5", "--study", "P=1:2:5", "--result", "tk", "--goal", "sigma=3", "-o", "x.csv"}, "sigma"},
        {{"--example", "5", "--result", "tk", "-o", "x.png"}, "--study"},
        // Every point a gap: no empty axes, but why.
        {{"--example", "10", "--study", "Phi=40:100:5", "-o", "x.csv"},
         "no point of the study gives a value; nothing was written:\n  Пропуск при Φ от 40 до 100 Вт: расчет прерван: Значение "
         "(ts − tс) в условиях свободной конвекции не может быть меньше 10 или больше 50! Необходимо ввести новые "
         "исходные значения!"},
    };
    for (const auto& r : refused) {
        const ToolRun run = RenderTool(r.args, dir.Path());
        EXPECT_NE(run.exitCode, 0) << r.reason;
        EXPECT_TRUE(run.stderrText.contains(QString::fromUtf8(r.reason))) << run.stderrText.toStdString();
    }
    // No refused study left its table.
    EXPECT_FALSE(std::filesystem::exists(dir / "x.csv"));
}

// A table for a spreadsheet in a Russian locale: ";" between cells, a decimal comma, UTF-8
// marked by its byte order mark; a locale without a form is a wrong command line.
TEST(QorRender, WritesATableInTheFormOfTheLocaleAsked)
{
    test::TempDir dir;
    const QStringList study{"--example", "5", "--study", "P=10:200:5", "--result", "tk"};
    // A tolerance table of 20 samples, in the Russian form only.
    const QStringList tolerance{"--example", "5", "--tolerance", "P=±10%", "--samples", "20"};
    const struct {
        QStringList args;
        const char* file;
        // Its last cell, quoted, with the separator before it.
        const char* header; // its last cell with the separator before it
        // The tolerance table's samples are random, so it sets no first row, and an empty prefix
        // matches any.
        const char* firstRow;
    } cases[] = {
        {study + QStringList{"-o", "plain.csv"}, "plain.csv", ",\"причина пропуска\"", "10,"},
        {study + QStringList{"--csv-locale", "C", "-o", "c.csv"}, "c.csv", ",\"причина пропуска\"", "10,"},
        {study + QStringList{"--csv-locale", "ru", "-o", "ru.csv"}, "ru.csv", ";\"причина пропуска\"", "10;"},
        {tolerance + QStringList{"--csv-locale", "ru", "-o", "t.csv"}, "t.csv", ";\"причина\"", ""},
    };
    for (const auto& c : cases) {
        const ToolRun run = RenderTool(c.args, dir.Path());
        ASSERT_EQ(run.exitCode, 0) << run.stderrText.toStdString();
        const std::optional<Bytes> bytes = ReadFileBytes(dir / c.file);
        ASSERT_TRUE(bytes) << c.file;
        const bool russian = QString(c.header).startsWith(';');
        // The first three bytes are the UTF-8 byte order mark, in the Russian table and no other.
        EXPECT_EQ(Bytes(bytes->begin(), bytes->begin() + 3) == (Bytes{0xEF, 0xBB, 0xBF}), russian) << c.file;
        const QStringList rows = Read(dir / c.file).split('\n', Qt::SkipEmptyParts);
        EXPECT_TRUE(rows[0].endsWith(QString::fromUtf8(c.header))) << rows[0].toStdString();
        EXPECT_TRUE(rows[1].startsWith(c.firstRow)) << rows[1].toStdString();
        // Every number of a Russian table has its decimal comma: no point is left.
        EXPECT_EQ(rows[1].contains('.'), !russian) << rows[1].toStdString();
    }
    const ToolRun unknown = RenderTool(study + QStringList{"--csv-locale", "de", "-o", "de.csv"}, dir.Path());
    // An unknown locale is a wrong command line: exit 2, and no file.
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(unknown.stderrText.contains("--csv-locale needs C or ru, not \"de\"")) << unknown.stderrText.toStdString();
    EXPECT_FALSE(std::filesystem::exists(dir / "de.csv"));
}

TEST(QorRender, AnalysesTolerancesIntoSamplesFiguresAndAChart)
{
    test::TempDir dir;
    // The three forms a tolerance takes: a relative ±, a range and an absolute +-, over 500
    // samples with seed 4.
    const QStringList tolerances{"--example", "5", "--tolerance", "P=±10%", "--tolerance", "tc=15..35",
                                 "--tolerance", "eps=+-0.05", "--samples", "500", "--seed", "4", "--limit", "tk<=45"};
    const ToolRun figures = RenderTool(tolerances + QStringList{"-o", "t.txt"}, dir.Path());
    EXPECT_EQ(figures.exitCode, 0) << figures.stderrText.toStdString();
    const QString listing = Read(dir / "t.txt");
    // ±10 % of 38 W is 3.8, so P runs from 34.2 to 41.8.
    for (const char* line : {"Допуски: tк — температура корпуса, найденная приближением, °C\n", "  P = 38 Вт, ±10 %: 34.2 … 41.8\n", "Номинальное значение: 38.2948 °C\n",
                             "Наихудший случай (по вершинам области допусков): от ", "выборок 500, с результатом 500, seed 4",
                             "  95 %: ", "Предел tк ≤ 45 °C: нарушен в ", "Чувствительность"})
        EXPECT_TRUE(listing.contains(QString::fromUtf8(line))) << line << "\n" << listing.toStdString();
    EXPECT_EQ(RenderTool(tolerances + QStringList{"-o", "t.csv"}, dir.Path()).exitCode, 0);
    const QStringList rows = Read(dir / "t.csv").split('\n', Qt::SkipEmptyParts);
    // 500 samples and the header row.
    ASSERT_EQ(rows.size(), 501);
    // The toleranced inputs in the order given, then the result and the reason.
    EXPECT_EQ(rows[0], QString::fromUtf8("\"Суммарная мощность внутренних источников, Вт\",\"Температура среды, °C\","
                                         "\"Степень черноты поверхности корпуса\",\"t_к, °C\",\"причина\""));
    EXPECT_EQ(RenderTool(tolerances + QStringList{"-o", "t.png"}, dir.Path()).exitCode, 0);
    EXPECT_FALSE(QImage(QString::fromStdString((dir / "t.png").string())).isNull());

    // Every sample refused: nothing to tell of but the reason.
    const ToolRun none = RenderTool({"--example", "5", "--tolerance", "P=-20..-10", "-o", "n.txt"}, dir.Path());
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_TRUE(none.stderrText.contains(QString::fromUtf8("значение вне поля"))) << none.stderrText.toStdString();
    const ToolRun unknown = RenderTool({"--example", "5", "--tolerance", "Q=±1", "-o", "u.txt"}, dir.Path());
    // An unknown input here exits with 1, not 2, and names the input; no file is written.
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_TRUE(unknown.stderrText.contains(QString::fromUtf8("«Q»")));
    EXPECT_FALSE(std::filesystem::exists(dir / "u.txt"));
}

// A slip in an answer's name or a value its dialog cannot hold is a wrong command line: said
// with the name or the range, exit 2, nothing written.
TEST(QorRender, RefusesAnswersItCannotTake)
{
    test::TempDir dir;
    const struct {
        QStringList args;
        const char* says;
    } cases[] = {
        {{"--example", "10", "--stage", "2", "--answer", "l1=80"}, "asks no question \"l1\""},
        {{"--example", "10", "--stage", "2", "--answer", "L1=-5"}, "L1=-5 is not one its dialog takes: from 40 to 80"},
        {{"--example", "10", "--stage", "3", "--answer", "L1=80", "--answer", "type=3"}, "type=3 is not one its dialog takes: from 0 to 2"},
    };
    for (const auto& c : cases) {
        const ToolRun run = RenderTool(c.args + QStringList{"-o", "a.png"}, dir.Path());
        // Exit 2 in every case, and no picture is written.
        EXPECT_EQ(run.exitCode, 2) << c.says;
        EXPECT_TRUE(run.stderrText.contains(QString::fromUtf8(c.says))) << run.stderrText.toStdString();
        EXPECT_FALSE(std::filesystem::exists(dir / "a.png"));
    }
}

TEST(QorRender, ListsTheInputsAndResultsOfACalculation)
{
    test::TempDir dir;
    // The inputs and results of calculation 7.
    const ToolRun run = RenderTool({"--fields", "7"}, dir.Path());
    const QString& listed = run.stdoutText;
    EXPECT_EQ(run.exitCode, 0);
    // Each line starts with two spaces, then tab-separated cells: name, label, unit.
    for (const char* line : {"  G\tМассовый расход\tкг/сек\t", "  tz\tt_З\t°C"})
        EXPECT_TRUE(listed.contains(QString::fromUtf8(line))) << listed.toStdString();
}

} // namespace
} // namespace qor
