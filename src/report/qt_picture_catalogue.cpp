#include "report/qt_picture_catalogue.h"

#include <QDir>
#include <array>

namespace qor {

namespace {

// In loading order: practices 11, 1, 4, 5, 2 and 12.
constexpr std::array<const char*, 69> kGrafFiles{
    "Radiator_11.bmp", "titc_11.bmp", "beta_11.bmp", "tstc_11.bmp", "A_11.bmp", "q_11.bmp", "F_11.bmp",
    "A_AF_11.bmp", "PB_11.bmp", "AI_11.bmp",
    "USL_TEPOB.bmp", "FP_VOZDUX.bmp", "FP_VODA.bmp", "beta_gaz.bmp", "KOIF_A2.bmp", "AK_14_VERT.bmp",
    "AK_14_GORIZ_V.bmp", "AK_14_GORIZ_N.bmp", "S_HL.bmp", "P_NUT.bmp", "TM.bmp", "KOIF_A3.bmp",
    "AK_13_VERT.bmp", "AK_13_GORIZ_V.bmp", "AK_13_GORIZ_N.bmp",
    "RASX_GID.bmp", "SKOR.bmp", "REF.bmp", "DVIG_GID.bmp", "TEPOT_TUR.bmp", "Z_TUR.bmp", "ET_VODA.bmp",
    "ET_VOZDUX.bmp", "ER_TUR.bmp", "ER_FIX.bmp", "NUF_VODA.bmp", "NUF_VOZDUX.bmp", "GR.bmp",
    "KOIF_TEP_LAMPER.bmp", "NUF_PER.bmp", "M_PER.bmp",
    "V_KORPUS.bmp", "V_SUM.bmp", "KoifZap.bmp", "US_PLOSH.bmp", "P_SUM.bmp", "PLOT_TP.bmp",
    "PEREGREV_SREDA.bmp", "LOG_Q.bmp", "OBLAST_OXLAGD.bmp",
    "FTITJ.bmp", "RIS_1.bmp", "fi12_3.bmp", "ep3.bmp", "alfa_ij.bmp", "PIJ.bmp", "S.bmp", "fi12_2.bmp",
    "ep2.bmp", "fi12_1.bmp", "ep1.bmp",
    "D_12.bmp", "R12.bmp", "R23.bmp", "R31.bmp", "A_12.bmp", "R1.bmp", "R2.bmp", "R3.bmp"};

// Start page, footer, units, the practice-12 networks, then the formula and figure bitmaps.
constexpr std::array<int, 125> kBitmaps{
    138, 143, 370, 371, 372, 373, 280, 232, 236, 302, 394, 396, 397,
    160, 161, 162, 163, 164, 165, 166, 167, 168, 169, 170, 171, 172, 173, 174, 175, 176, 177, 178, 179,
    180, 181, 182, 183, 184, 185, 186, 187, 189, 191, 192, 194, 195, 196, 197, 198, 199, 200, 201, 202,
    208, 209, 211, 212, 213, 214, 215, 216, 218, 219, 220, 221, 224, 225, 227, 229, 230, 237, 238, 239,
    241, 242, 243, 244, 247, 248, 249, 250, 251, 253, 254, 256, 257, 258, 259, 260, 261, 262, 263, 265,
    267, 268, 269, 270, 273, 274, 275, 276, 277, 278, 279, 283, 284, 285, 286, 287, 288, 289, 290, 291,
    293, 294, 295, 296, 297, 298, 299, 300, 301, 303, 349, 356};

} // namespace

std::span<const char* const> QtPictureCatalogue::GrafFileNames()
{
    return kGrafFiles;
}

std::span<const int> QtPictureCatalogue::ResourceBitmapNumbers()
{
    return kBitmaps;
}

QtPictureCatalogue::QtPictureCatalogue(const QString& startDir, const QString& grafDir) : startDir_(startDir)
{
    const QDir graf(grafDir.isEmpty() ? startDir_ + "/Graf" : grafDir);
    for (const char* name : kGrafFiles)
        files_.emplace(name, std::make_unique<QtPicture>(name, QImage(graf.filePath(QString::fromUtf8(name)))));
    for (int number : kBitmaps) {
        const QString resource = QStringLiteral(":/bitmaps/%1.bmp").arg(number);
        bitmaps_.emplace(number, std::make_unique<QtPicture>(std::to_string(number), QImage(resource)));
    }
}

const Picture& QtPictureCatalogue::FormulaImage(std::string_view fileName) const
{
    const auto found = files_.find(fileName);
    return found == files_.end() ? unknown_ : *found->second;
}

const Picture& QtPictureCatalogue::ResourceBitmap(int number) const
{
    const auto found = bitmaps_.find(number);
    return found == bitmaps_.end() ? unknown_ : *found->second;
}

} // namespace qor
