/*
 * Checks a fresh document's defaults and the practice registry. Iterating PracticeRegistry must
 * give codes 0 to 11 and then 100, in that order. FindPractice must return the entry's catalogue
 * text and section for a known code and nullptr for a code outside the table. Each entry must bind
 * all five routines or none.
 */
#include "document/CQORDoc.h"
#include "document/practice_registry.h"
#include "practices/capacitor_task/capacitor_task.h"
#include "practices/resistance_conversion/resistance_conversion.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>

namespace qor {
namespace {

TEST(Document, StartsWithNoCalculation)
{
    const CQORDoc doc;
    // A default document holds no practice, so CodeNumber gives -1; it still waits for its startup
    // step and works in the program's current folder.
    EXPECT_EQ(CodeNumber(doc.PracticeType), -1);
    EXPECT_EQ(doc.StartupPending, 1);
    EXPECT_EQ(doc.Stage, 0);
    EXPECT_EQ(doc.RecomputeNeeded, 0);
    EXPECT_EQ(doc.WorkDir, std::filesystem::current_path().string());
    const ResistanceConversionInput& r = doc.In<ResistanceConversionInput>();
    // Putting the six resistances into a set collapses equal values, so the comparison holds only
    // when every one of them is zero.
    EXPECT_EQ(std::set<double>({r.R12, r.R23, r.R31, r.R1, r.R2, r.R3}), std::set<double>{0.0});
    EXPECT_EQ(r.ConversionKind, 0);
}

TEST(PracticeRegistry, CoversTheThirteenCodesInCatalogueOrder)
{
    std::vector<int> codes;
    for (const PracticeEntry& entry : PracticeRegistry())
        codes.push_back(CodeNumber(entry.code));
    EXPECT_EQ(codes, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 100}));
    EXPECT_STREQ(FindPractice(kResistanceConversionCode)->catalogueText, "12 - Преобразование тепловых сопротивлений.");
    EXPECT_EQ(FindPractice(kCapacitorTaskCode)->section, CatalogueSection::Schematic);
}

TEST(PracticeRegistry, CodesOutsideTheTableSelectNothing)
{
    for (int code : {-1, 12, 50, 99, 101})
        EXPECT_EQ(FindPractice(PracticeCode{code}), nullptr) << code;
}

TEST(PracticeRegistry, ABuiltPracticeBindsEveryRoutine)
{
    for (const PracticeEntry& entry : PracticeRegistry()) {
        // A mixed result fails: an entry passes only when every routine is bound or none is.
        const bool any = entry.loadExample || entry.compute || entry.report || entry.storeBlock || entry.loadBlock;
        const bool all = entry.loadExample && entry.compute && entry.report && entry.storeBlock && entry.loadBlock;
        EXPECT_EQ(any, all) << "code " << CodeNumber(entry.code) << " is half bound";
    }
    EXPECT_TRUE(FindPractice(kResistanceConversionCode)->compute);
}

} // namespace
} // namespace qor
