#include "document/computation.h"
#include "document/questions.h"
#include "materials/material_library.h"
#include "practices/radiator/beta_agreement.h"
#include "practices/radiator/profiles.h"
#include "practices/radiator/questions.h"
#include "practices/radiator/radiator.h"
#include "practices/radiator/spreading.h"

#include <cmath>
#include <string>

namespace qor {

namespace {

constexpr double kMillimetre = 0.001;

const char* const kOverheatOutOfRange = "Значение (ts − tс) в условиях свободной конвекции\r"
                                        "не может быть меньше 10 или больше 50!\r"
                                        "Необходимо ввести новые исходные значения!\r";
const char* const kAlphaTooHigh = "Значение αэф в условиях свободной конвекции\r"
                                  "не может быть больше 100!\r"
                                  "Необходимо выбрать новые значения L1 и L2!\r"
                                  "Если не удается подобрать значения L1 и L2,\r"
                                  "введите новые исходные данные!\r";
const char* const kNoMaterial = "Вы не выбрали материал радиатора!\r"
                                "Пожалуйста повторите!\r";
const char* const kBetaNotPositive = "Значение β″ должно быть больше нуля!\r"
                                     "Пожалуйста повторите!\r";

std::string ProfileMismatchText(int type)
{
    static const char* const kFirstLines[] = {
        "Вы определили тип радиатора как пластинчатый!\r"
        "Выбранная зона должна быть равна 12!\r",
        "Вы определили тип радиатора как ребристый!\r"
        "Выбранная зона должна лежать в диапазоне 9-11!\r",
        "Вы определили тип радиатора как игольчато-штыревой!\r"
        "Выбранная зона должна лежать в диапазоне 1-8!\r",
    };
    return std::string(kFirstLines[type]) + "Повторите выбор снова, если невозможно\r"
                                            "уложиться в этот диапазон измените исходные данные!\r";
}

// A type that no radio button shows counts as the plate, the dialog's first choice.
int SelectType(Computation& c, double overheat, double heatFlux)
{
    const int type = static_cast<int>(AskOne(c.Ask, TypeQuestion(overheat, heatFlux)).value_or(PlateRadiator));
    return type == RibbedRadiator || type == PinRadiator ? type : PlateRadiator;
}

void SelectBase(Computation& c, const RadiatorInput& in, RadiatorResults& r)
{
    const Question question = BaseQuestion(in.Ai);
    const RadiatorBase base = BaseOf(c.Ask.Ask(question).value_or(Openings(question)));
    r.L1 = base.L1 * kMillimetre;
    r.L2 = base.L2 * kMillimetre;
    r.delta = base.delta * kMillimetre;
}

// Asked again until the profile belongs to the chosen type.
void SelectProfile(Computation& c, RadiatorResults& r, double overheat, double alpha)
{
    for (;;) {
        r.ProfileNumber = static_cast<int>(AskOne(c.Ask, ProfileQuestion(overheat, alpha)).value_or(1));
        if (ProfileFitsType(r.ProfileNumber, r.Type))
            return;
        c.Ask.RefuseAnswer(kRadiatorProfileQuestion, MessageIcon::PlainError, ProfileMismatchText(r.Type));
    }
}

// The conductivity library of the start-up directory; the built-in list, said once, when the
// file offers nothing to choose from.
std::vector<MaterialRecord> ConductivityRecords(Computation& c)
{
    const std::filesystem::path file = MaterialLibraryPath(c.WorkDir, MaterialLibraryKind::Conductivity);
    const LibraryReadResult read = ReadMaterialLibrary(file, MaterialLibraryKind::Conductivity);
    if (read.status == LibraryReadStatus::Ok && !read.library.records.empty())
        return read.library.records;
    c.Ask.Message(MessageIcon::Information, BuiltinListText(read.status, file));
    return BuiltinMaterialLibrary(MaterialLibraryKind::Conductivity).records;
}

void SelectMaterial(Computation& c, RadiatorResults& r)
{
    const std::vector<MaterialRecord> records = ConductivityRecords(c);
    for (;;) {
        r.MaterialIndex = static_cast<int>(AskOne(c.Ask, MaterialQuestion(records)).value_or(-1));
        if (r.MaterialIndex >= 0 && r.MaterialIndex < static_cast<int>(records.size()))
            break;
        c.Ask.RefuseAnswer(kRadiatorMaterialQuestion, MessageIcon::PlainError, kNoMaterial);
    }
    const MaterialRecord& chosen = records[static_cast<std::size_t>(r.MaterialIndex)];
    r.MaterialName = chosen.name;
    r.lambda = chosen.value;
}

// The dialog opens with the β of the spreading model to two decimals, as one reads it off the
// chart, so that closing it gives a sound value: on the first pass for B′, on each further one
// the β its pass before would have agreed with, on the curve of that β's B″. A β″ that is not
// positive would make the overheat infinite or negative.
void AskBeta(Computation& c, const RadiatorInput& in, RadiatorResults& r)
{
    const bool further = r.betaPasses > 0;
    const double B = further ? SecondB(in, r, r.betaConsistent) : r.B;
    const double model = further ? r.betaConsistent : SpreadingFactor(r.B, r.AreaRatio);
    const double proposed = std::isfinite(model) ? ReadBeta(model) : r.beta1;
    ++r.betaPasses;
    for (;;) {
        r.beta2 = AskOne(c.Ask, BetaQuestion(B, r.AreaRatio, proposed)).value_or(proposed);
        if (r.beta2 > 0 && std::isfinite(r.beta2))
            return;
        c.Ask.RefuseAnswer(kRadiatorBetaQuestion, MessageIcon::PlainError, kBetaNotPositive);
    }
}

} // namespace

bool AskForRadiatorStage(const RadiatorInput& in, RadiatorResults& r, Computation& c)
{
    switch (c.Stage) {
    case 1:
        if (!(r.tsTc1 >= 10 && r.tsTc1 <= 50)) { // an undefined overheat fails too
            c.Ask.Message(MessageIcon::PlainError, kOverheatOutOfRange);
            c.Abandoned = true;
            c.Stage = 0; // page 1 stays, its overheat marked
            return false;
        }
        SelectBase(c, in, r);
        return true;
    case 2: r.Type = SelectType(c, r.tsTc1, r.q); return true;
    case 3:
        if (!(r.alpha1 <= 100)) {
            c.Ask.Message(MessageIcon::PlainError, kAlphaTooHigh);
            c.Stage = 0;
            return false;
        }
        SelectProfile(c, r, r.tsTc1, r.alpha1);
        return true;
    case 4: SelectMaterial(c, r); return true;
    case 5: AskBeta(c, in, r); return true;
    case 6: r.Type = SelectType(c, r.tsTc2, r.q); return true;
    case 7: SelectProfile(c, r, r.tsTc2, r.alpha2); return true;
    default: return false;
    }
}

bool RadiatorSelected(const RadiatorInput&, const RadiatorResults& r, int stage)
{
    return stage == kRadiatorLastStage && !AnotherBetaPass(r);
}

} // namespace qor
