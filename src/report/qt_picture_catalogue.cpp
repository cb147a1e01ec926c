/*
 * Serves the report pictures by name or number, loading each on first request and keeping it for
 * later calls. Two fixed tables say which names and numbers exist. The constructor enters each
 * with no picture yet, and FormulaImage and ResourceBitmap fill an entry on first use. Anything
 * outside the tables gets the shared unknown_ picture. Pictures come from the Graf folder or from
 * the Qt resources under :/bitmaps, each with an optional SVG beside it. ReloadFormulaImage holds
 * one picture at a time outside the tables and replaces it on each call.
 */
#include "report/qt_picture_catalogue.h"

#include <QDir>
#include <QFile>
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

// Read afresh each time a report draws them: the radiator kinds of practice 11.
constexpr std::array<const char*, 3> kReloadedGrafFiles{"RAD_PLAST.bmp", "RAD_REB.bmp", "RAD_IS.bmp"};

using enum BitmapDepth;

// Start page, footer, units, the practice-12 networks, then the formula, figure and chart bitmaps;
// each with the size the page layout was made for.
constexpr std::array<BitmapEntry, 128> kBitmaps{{
    {138, 161, 124, Colour}, {143, 2, 400, Colour}, {370, 24, 24, Colour}, {371, 24, 24, Colour},
    {372, 24, 24, Colour}, {373, 24, 24, Colour}, {280, 68, 64, Colour}, {232, 23, 20, Mono},
    {236, 20, 20, Mono}, {302, 66, 21, Mono}, {394, 21, 19, Mono}, {396, 137, 165, Mono},
    {397, 127, 91, Mono}, {160, 250, 187, Mono}, {161, 180, 41, Mono}, {162, 184, 41, Mono},
    {163, 109, 16, Mono}, {164, 192, 24, Mono}, {165, 191, 47, Mono}, {166, 158, 30, Mono},
    {167, 163, 48, Mono}, {168, 108, 15, Mono}, {169, 205, 20, Mono}, {170, 210, 49, Mono},
    {171, 177, 29, Mono}, {172, 177, 49, Mono}, {173, 237, 71, Mono}, {174, 126, 20, Mono},
    {175, 143, 22, Mono}, {176, 111, 16, Mono}, {177, 204, 22, Mono}, {178, 202, 49, Mono},
    {179, 165, 30, Mono}, {180, 182, 50, Mono}, {181, 172, 52, Mono}, {182, 258, 52, Mono},
    {183, 117, 91, Mono}, {184, 120, 53, Mono}, {185, 107, 41, Mono}, {186, 177, 42, Mono},
    {187, 118, 38, Mono}, {189, 115, 19, Mono}, {191, 112, 25, Mono}, {192, 145, 30, Mono},
    {194, 392, 45, Mono}, {195, 152, 49, Mono}, {196, 141, 25, Mono}, {197, 149, 25, Mono},
    {198, 153, 25, Mono}, {199, 148, 49, Mono}, {200, 157, 49, Mono}, {201, 161, 49, Mono},
    {202, 293, 73, Mono}, {208, 128, 22, Mono}, {209, 129, 31, Mono}, {211, 174, 23, Mono},
    {212, 180, 33, Mono}, {213, 131, 44, Mono}, {214, 174, 52, Mono}, {215, 382, 107, Mono},
    {216, 70, 41, Mono}, {218, 185, 53, Mono}, {219, 207, 52, Mono}, {220, 381, 108, Mono},
    {221, 114, 45, Mono}, {224, 572, 45, Mono}, {225, 575, 44, Mono}, {227, 283, 204, Colour},
    {229, 130, 24, Mono}, {230, 101, 26, Mono}, {237, 75, 19, Mono}, {238, 111, 17, Mono},
    {239, 122, 21, Mono}, {241, 99, 21, Mono}, {242, 101, 22, Mono}, {243, 300, 105, Mono},
    {244, 355, 51, Mono}, {247, 136, 26, Mono}, {248, 129, 45, Mono}, {249, 83, 25, Mono},
    {250, 71, 24, Mono}, {251, 198, 23, Mono}, {253, 70, 41, Mono}, {254, 252, 24, Mono},
    {256, 119, 22, Mono}, {257, 198, 23, Mono}, {258, 210, 20, Mono}, {259, 155, 15, Mono},
    {260, 108, 19, Mono}, {261, 98, 17, Mono}, {262, 351, 25, Mono}, {263, 96, 17, Mono},
    {265, 181, 26, Mono}, {267, 93, 22, Mono}, {268, 197, 24, Mono}, {269, 130, 21, Mono},
    {270, 226, 43, Mono}, {273, 110, 23, Mono}, {274, 114, 21, Mono}, {275, 109, 24, Mono},
    {276, 135, 25, Mono}, {277, 178, 20, Mono}, {278, 105, 23, Mono}, {279, 109, 20, Mono},
    {283, 137, 21, Mono}, {284, 97, 24, Mono}, {285, 98, 18, Mono}, {286, 168, 21, Mono},
    {287, 115, 24, Mono}, {288, 180, 41, Mono}, {289, 159, 45, Mono}, {290, 127, 19, Mono},
    {291, 122, 22, Mono}, {293, 144, 45, Mono}, {294, 188, 48, Mono}, {295, 92, 23, Mono},
    {296, 162, 19, Mono}, {297, 115, 22, Mono}, {298, 165, 50, Mono}, {299, 162, 49, Mono},
    {300, 325, 80, Mono}, {301, 325, 72, Mono}, {303, 94, 20, Mono}, {349, 454, 170, Mono},
    {356, 125, 22, Mono},
    // The radiator's charts, which its dialogs show and the explanatory note draws.
    {383, 444, 278, Colour}, {385, 231, 402, Colour}, {387, 384, 238, Colour}}};

// The picture at `path` (a .bmp) with the vector form beside it, when there is one.
std::unique_ptr<QtPicture> LoadPicture(std::string name, const QString& path)
{
    // The .svg path is the .bmp path with its last four characters replaced: Graf/S.bmp looks for
    // Graf/S.svg. A missing SVG leaves the vector form empty.
    QFile svg(path.chopped(4) + ".svg");
    VectorForm vector = svg.open(QIODevice::ReadOnly) ? VectorForm(svg.readAll()) : VectorForm();
    // A BMP that fails to load gives a null QImage, so the picture is 0 x 0 and IsEmpty, with no
    // error raised.
    return std::make_unique<QtPicture>(std::move(name), QImage(path), std::move(vector));
}

} // namespace

// Each of these three spans views a constexpr array of static storage, so it stays valid for the
// whole run.
std::span<const char* const> QtPictureCatalogue::GrafFileNames()
{
    return kGrafFiles;
}

std::span<const char* const> QtPictureCatalogue::ReloadedFileNames()
{
    return kReloadedGrafFiles;
}

std::span<const BitmapEntry> QtPictureCatalogue::ResourceBitmaps()
{
    return kBitmaps;
}

// An empty grafDir means the Graf folder under startDir. The initializer reads startDir_, so
// startDir_ must stay declared ahead of grafDir_ to be set by then.
QtPictureCatalogue::QtPictureCatalogue(const QString& startDir, const QString& grafDir)
    : startDir_(startDir), grafDir_(grafDir.isEmpty() ? startDir_ + "/Graf" : grafDir)
{
    // Null entries mark the known names, so a lookup can tell a picture not yet loaded from an
    // unknown name.
    for (const char* name : kGrafFiles)
        files_.emplace(name, nullptr);
    for (const BitmapEntry& bitmap : kBitmaps)
        bitmaps_.emplace(bitmap.number, nullptr);
}

// Each picture is read when a page first needs it, so that the program starts without reading
// them all.
const Picture& QtPictureCatalogue::FormulaImage(std::string_view fileName) const
{
    const auto found = files_.find(fileName);
    // A name outside kGrafFiles, such as any of the reloaded radiator files, gets unknown_ instead
    // of a read.
    if (found == files_.end())
        return unknown_;
    // Loaded once. A failed load is kept too, as an empty picture, so it is not retried.
    if (!found->second)
        found->second = LoadPicture(found->first, QDir(grafDir_).filePath(QString::fromStdString(found->first)));
    return *found->second;
}

std::vector<std::string> QtPictureCatalogue::MissingFormulaImages() const
{
    std::vector<std::string> missing;
    // Only entries already requested count: a file that no page has asked for is not listed, even
    // if it is absent.
    for (const auto& [name, picture] : files_)
        if (picture && picture->IsEmpty())
            missing.push_back(name);
    return missing;
}

const Picture& QtPictureCatalogue::ReloadFormulaImage(std::string_view fileName) const
{
    // The previous picture is freed first, so a reference from an earlier call must not be used
    // after this one. Any name is read, not only those in kReloadedGrafFiles, and nothing is
    // cached.
    reloaded_.reset();
    const QString name = QString::fromUtf8(fileName.data(), static_cast<qsizetype>(fileName.size()));
    reloaded_ = LoadPicture(std::string(fileName), QDir(grafDir_).filePath(name));
    return *reloaded_;
}

const Picture& QtPictureCatalogue::ResourceBitmap(int number) const
{
    // Numbers outside kBitmaps get unknown_. The sizes in kBitmaps are not used here: the picture
    // takes the size of the loaded image.
    const auto found = bitmaps_.find(number);
    if (found == bitmaps_.end())
        return unknown_;
    if (!found->second)
        found->second = LoadPicture(std::to_string(number), QStringLiteral(":/bitmaps/%1.bmp").arg(number));
    return *found->second;
}

} // namespace qor
