#include "report/qt_picture_catalogue.h"
#include "support/temp_dir.h"

#include <QDir>
#include <gtest/gtest.h>
#include <set>

namespace qor {
namespace {

TEST(QtPictureCatalogue, LoadsGrafFilesAndLeavesMissingOnesEmpty)
{
    test::TempDir dir;
    const QString start = QString::fromStdString(dir.Path().string());
    QDir(start).mkdir("Graf");
    QImage formula(120, 41, QImage::Format_RGB32);
    formula.fill(Qt::white);
    ASSERT_TRUE(formula.save(start + "/Graf/D_12.bmp"));
    std::filesystem::create_directory(dir / "Graf" / "R12.bmp"); // unreadable as a picture

    const QtPictureCatalogue catalogue(start);
    EXPECT_EQ(catalogue.FormulaImage("D_12.bmp").Width(), 120);
    EXPECT_EQ(catalogue.FormulaImage("D_12.bmp").Height(), 41);
    EXPECT_TRUE(catalogue.FormulaImage("R12.bmp").IsEmpty());
    EXPECT_TRUE(catalogue.FormulaImage("A_12.bmp").IsEmpty());
    EXPECT_EQ(catalogue.FormulaImage("A_12.bmp").Name(), "A_12.bmp");
}

TEST(QtPictureCatalogue, AnotherGrafFolderCanBeNamed)
{
    test::TempDir dir;
    const QString graf = QString::fromStdString(dir.Path().string());
    QImage formula(30, 20, QImage::Format_RGB32);
    formula.fill(Qt::white);
    ASSERT_TRUE(formula.save(graf + "/R1.bmp"));
    const QtPictureCatalogue catalogue("/nonexistent", graf);
    EXPECT_EQ(catalogue.FormulaImage("R1.bmp").Width(), 30);
}

TEST(QtPictureCatalogue, KnowsSixtyNineFilesAndOneHundredTwentyFiveBitmaps)
{
    const auto files = QtPictureCatalogue::GrafFileNames();
    const auto bitmaps = QtPictureCatalogue::ResourceBitmapNumbers();
    EXPECT_EQ(std::set<std::string>(files.begin(), files.end()).size(), 69u);
    EXPECT_EQ(std::set<int>(bitmaps.begin(), bitmaps.end()).size(), 125u);
}

} // namespace
} // namespace qor
