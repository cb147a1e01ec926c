/*
 * Exercises the picture catalogue, which loads formula pictures from a Graf folder under the start
 * directory or from a folder given as the second argument. When a file is missing or unreadable,
 * it hands back an empty picture that still carries the requested name. Reloaded pictures are read
 * from disk on every call. The static name lists, the resource bitmaps and the project's own Graf
 * folder are checked against fixed counts, sizes and each other. A vector form that fails to parse
 * leaves the picture drawn from its pixels.
 */
#include "report/qt_picture_catalogue.h"
#include "support/temp_dir.h"

#include "report/qt_report_surface.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <gtest/gtest.h>
#include <set>

namespace qor {
namespace {

TEST(QtPictureCatalogue, LoadsGrafFilesAndLeavesMissingOnesEmpty)
{
    test::TempDir dir;
    const QString start = QString::fromStdString(dir.Path().string());
    // With one argument the catalogue looks in the Graf subfolder of the start directory, so the
    // picture is saved there.
    QDir(start).mkdir("Graf");
    QImage formula(120, 41, QImage::Format_RGB32);
    formula.fill(Qt::white);
    ASSERT_TRUE(formula.save(start + "/Graf/D_12.bmp"));
    // A directory named like a bitmap: the name exists on disk yet no image can be read from it,
    // and the lookup must give an empty picture rather than fail.
    std::filesystem::create_directory(dir / "Graf" / "R12.bmp"); // unreadable as a picture

    const QtPictureCatalogue catalogue(start);
    EXPECT_EQ(catalogue.FormulaImage("D_12.bmp").Width(), 120);
    EXPECT_EQ(catalogue.FormulaImage("D_12.bmp").Height(), 41);
    EXPECT_TRUE(catalogue.FormulaImage("R12.bmp").IsEmpty());
    EXPECT_TRUE(catalogue.FormulaImage("A_12.bmp").IsEmpty());
    // Even an empty picture keeps the name it was asked for.
    EXPECT_EQ(catalogue.FormulaImage("A_12.bmp").Name(), "A_12.bmp");
}

TEST(QtPictureCatalogue, AnotherGrafFolderCanBeNamed)
{
    test::TempDir dir;
    const QString graf = QString::fromStdString(dir.Path().string());
    QImage formula(30, 20, QImage::Format_RGB32);
    formula.fill(Qt::white);
    ASSERT_TRUE(formula.save(graf + "/R1.bmp"));
    // The second argument names the picture folder directly; the start directory does not exist
    // and is not needed for this lookup.
    const QtPictureCatalogue catalogue("/nonexistent", graf);
    EXPECT_EQ(catalogue.FormulaImage("R1.bmp").Width(), 30);
}

TEST(QtPictureCatalogue, AReloadedPictureIsReadAfreshEachTime)
{
    test::TempDir dir;
    const QString graf = QString::fromStdString(dir.Path().string());
    const QtPictureCatalogue catalogue("/nonexistent", graf);
    EXPECT_TRUE(catalogue.ReloadFormulaImage("RAD_REB.bmp").IsEmpty()); // missing: empty, no error
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::white);
    ASSERT_TRUE(picture.save(graf + "/RAD_REB.bmp"));
    EXPECT_EQ(catalogue.ReloadFormulaImage("RAD_REB.bmp").Width(), 40);
    // The file is overwritten 60 wide, so a copy kept from the earlier 40-wide read would fail the
    // next check.
    ASSERT_TRUE(picture.scaled(60, 20).save(graf + "/RAD_REB.bmp"));
    const Picture& again = catalogue.ReloadFormulaImage("RAD_REB.bmp");
    EXPECT_EQ(again.Width(), 60);
    EXPECT_EQ(again.Name(), "RAD_REB.bmp");
}

TEST(QtPictureCatalogue, KnowsSixtyNineFilesAndOneHundredTwentyEightBitmaps)
{
    const auto files = QtPictureCatalogue::GrafFileNames();
    std::set<int> numbers;
    for (const BitmapEntry& bitmap : QtPictureCatalogue::ResourceBitmaps())
        numbers.insert(bitmap.number);
    // Sets drop duplicates, so the counts are of distinct file names and distinct bitmap numbers.
    EXPECT_EQ(std::set<std::string>(files.begin(), files.end()).size(), 69u);
    EXPECT_EQ(numbers.size(), 128u);
}

// The page layout was made for these sizes; a drawing of another size shifts what follows it.
TEST(QtPictureCatalogue, BuiltInBitmapsHaveTheirListedSizeAndDepth)
{
    const QtPictureCatalogue catalogue("/nonexistent");
    int present = 0;
    for (const BitmapEntry& entry : QtPictureCatalogue::ResourceBitmaps()) {
        // Each entry is looked up in the Qt resources as :/bitmaps/<number>.bmp.
        const QImage image(QStringLiteral(":/bitmaps/%1.bmp").arg(entry.number));
        if (image.isNull())
            continue; // not drawn yet
        ++present;
        EXPECT_EQ(image.size(), QSize(entry.width, entry.height)) << entry.number;
        // One bit per pixel exactly when the entry is listed as mono.
        EXPECT_EQ(image.depth() == 1, entry.depth == BitmapDepth::Mono) << entry.number;
        EXPECT_EQ(catalogue.ResourceBitmap(entry.number).Width(), entry.width) << entry.number;
    }
    // The start page, the footer, the units and the practice-12 networks at least.
    EXPECT_GE(present, 13);
}

TEST(QtPictureCatalogue, EveryGrafPictureInTheProjectIsOneTheProgramLoads)
{
    const auto files = QtPictureCatalogue::GrafFileNames();
    std::set<std::string> known(files.begin(), files.end());
    for (const char* reloaded : QtPictureCatalogue::ReloadedFileNames())
        known.insert(reloaded);
    // QOR_SOURCE_DIR points the test at the resources/Graf folder of the source tree.
    const QDir graf(QOR_SOURCE_DIR "/resources/Graf");
    for (const QString& name : graf.entryList({"*.bmp"}, QDir::Files))
        EXPECT_TRUE(known.contains(name.toStdString())) << name.toStdString();
    // Beside each bitmap lies its vector form, and nothing else lies there.
    for (const QString& name : graf.entryList({"*.svg"}, QDir::Files))
        EXPECT_TRUE(known.contains(name.chopped(4).toStdString() + ".bmp")) << name.toStdString();
    EXPECT_EQ(graf.entryList({"*.svg"}, QDir::Files).size(), graf.entryList({"*.bmp"}, QDir::Files).size());
    // With n bitmaps and n SVG files the folder must hold 2n files in all, so any file of a third
    // kind fails.
    EXPECT_EQ(graf.entryList(QDir::Files).size(), 2 * graf.entryList({"*.bmp"}, QDir::Files).size());
    // These eight, the names used by the tests above, must be readable images in the project
    // folder.
    for (const char* name : {"D_12.bmp", "R12.bmp", "R23.bmp", "R31.bmp", "A_12.bmp", "R1.bmp", "R2.bmp", "R3.bmp"})
        EXPECT_FALSE(QImage(graf.filePath(name)).isNull()) << name;
}

// A vector form that does not parse leaves the picture to its pixels, even on a scaled page.
TEST(QtPictureCatalogue, AVectorFormThatDoesNotParseLeavesThePixels)
{
    test::TempDir dir;
    const QString graf = QString::fromStdString(dir.Path().string());
    QImage formula(4, 2, QImage::Format_RGB32);
    formula.fill(QColor(10, 200, 30));
    ASSERT_TRUE(formula.save(graf + "/R1.bmp"));
    QFile broken(graf + "/R1.svg");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("<svg broken");
    broken.close();
    const QtPictureCatalogue catalogue("/nonexistent", graf);
    QImage page(20, 10, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        // Scaling by 2 is the case in which a picture with a parsable vector form is drawn from
        // that form.
        painter.scale(2, 2);
        QtReportSurface surface(painter);
        surface.DrawImage(catalogue.FormulaImage("R1.bmp"), 1, 1);
    }
    // Placed at (1, 1) at scale 2, the 4 × 2 picture covers device pixels 2…9 by 2…5, so (4, 4)
    // shows its green pixels.
    EXPECT_EQ(page.pixelColor(4, 4), QColor(10, 200, 30));
}

} // namespace
} // namespace qor
