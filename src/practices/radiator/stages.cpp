#include "document/CQORDoc.h"
#include "document/prompts.h"
#include "document/questions.h"
#include "materials/material_library.h"
#include "practices/radiator/profiles.h"
#include "practices/radiator/radiator.h"
#include "practices/radiator/spreading.h"
#include "report/report_view.h"

#include <cmath>
#include <string>

namespace qor {

namespace {

constexpr int kLastStage = 7;
constexpr double kMillimetre = 0.001;

const char* const kOverheatOutOfRange = "Значение (ts-tc) в условиях свободной конвекции\r"
                                        "не может быть меньше 10 или больше 50!\r"
                                        "Необходимо ввести новые исходные значения!\r";
const char* const kAlphaTooHigh = "Значение (аэф) в условиях свободной конвекции\r"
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
int SelectType(ReportView& view, double overheat)
{
    const int type = view.Ask.SelectRadiatorType(overheat, view.Results.Radiator.q);
    return type == RibbedRadiator || type == PinRadiator ? type : PlateRadiator;
}

void SelectBase(ReportView& view)
{
    RadiatorResults& r = view.Results.Radiator;
    const Prompts::RadiatorBase base = view.Ask.SelectRadiatorBase(view.Doc.Radiator.Ai);
    r.L1 = base.L1 * kMillimetre;
    r.L2 = base.L2 * kMillimetre;
    r.delta = base.delta * kMillimetre;
}

// Asked again until the profile belongs to the chosen type.
void SelectProfile(ReportView& view, double overheat, double alpha)
{
    RadiatorResults& r = view.Results.Radiator;
    for (;;) {
        r.ProfileNumber = view.Ask.SelectRadiatorProfile(overheat, alpha);
        if (ProfileFitsType(r.ProfileNumber, r.Type))
            return;
        view.Ask.RefuseAnswer(kRadiatorProfileQuestion, MessageIcon::PlainError, ProfileMismatchText(r.Type));
    }
}

// The conductivity library of the start-up directory; the built-in list, said once, when the
// file offers nothing to choose from.
std::vector<MaterialRecord> ConductivityRecords(ReportView& view)
{
    const std::filesystem::path file = MaterialLibraryPath(view.Doc.WorkDir, MaterialLibraryKind::Conductivity);
    const LibraryReadResult read = ReadMaterialLibrary(file, MaterialLibraryKind::Conductivity);
    if (read.status == LibraryReadStatus::Ok && !read.library.records.empty())
        return read.library.records;
    view.Ask.Message(MessageIcon::Information, BuiltinListText(read.status, file));
    return BuiltinMaterialLibrary(MaterialLibraryKind::Conductivity).records;
}

void SelectMaterial(ReportView& view)
{
    RadiatorResults& r = view.Results.Radiator;
    const std::vector<MaterialRecord> records = ConductivityRecords(view);
    for (;;) {
        r.MaterialIndex = view.Ask.SelectRadiatorMaterial(records);
        if (r.MaterialIndex >= 0 && r.MaterialIndex < static_cast<int>(records.size()))
            break;
        view.Ask.RefuseAnswer(kRadiatorMaterialQuestion, MessageIcon::PlainError, kNoMaterial);
    }
    const MaterialRecord& chosen = records[static_cast<std::size_t>(r.MaterialIndex)];
    r.MaterialName = chosen.name;
    r.lambda = chosen.value;
}

// The dialog opens with the β of the spreading model to two decimals, as one reads it off the
// chart, so that closing it gives a sound value; a β″ that is not positive would make the
// overheat infinite or negative.
void AskBeta(ReportView& view)
{
    RadiatorResults& r = view.Results.Radiator;
    const double model = SpreadingFactor(r.B, r.AreaRatio);
    const double proposed = std::isfinite(model) ? std::round(model * 100) / 100 : r.beta1;
    for (;;) {
        r.beta2 = view.Ask.AskRadiatorBeta(r.B, r.AreaRatio, proposed);
        if (r.beta2 > 0 && std::isfinite(r.beta2))
            return;
        view.Ask.RefuseAnswer(kRadiatorBetaQuestion, MessageIcon::PlainError, kBetaNotPositive);
    }
}

// Asks what the stage needs; false when the calculation stops here.
bool AskForStage(ReportView& view)
{
    CQORDoc& doc = view.Doc;
    RadiatorResults& r = view.Results.Radiator;
    switch (doc.Stage) {
    case 1:
        if (!(r.tsTc1 >= 10 && r.tsTc1 <= 50)) { // an undefined overheat fails too
            view.Ask.Message(MessageIcon::PlainError, kOverheatOutOfRange);
            view.Results.Abandoned = true;
            return false;
        }
        SelectBase(view);
        return true;
    case 2: r.Type = SelectType(view, r.tsTc1); return true;
    case 3:
        if (!(r.alpha1 <= 100)) {
            view.Ask.Message(MessageIcon::PlainError, kAlphaTooHigh);
            doc.Stage = 0;
            return false;
        }
        SelectProfile(view, r.tsTc1, r.alpha1);
        return true;
    case 4: SelectMaterial(view); return true;
    case 5: AskBeta(view); return true;
    case 6: r.Type = SelectType(view, r.tsTc2); return true;
    case 7: SelectProfile(view, r.tsTc2, r.alpha2); return true;
    default: return false;
    }
}

} // namespace

void ContinueRadiator(ReportView& view)
{
    CQORDoc& doc = view.Doc;
    if (++doc.Stage > kLastStage) {
        doc.Stage = 0; // page 1 again, with the results it had
        return;
    }
    if (AskForStage(view))
        ComputeRadiator(view);
}

bool RadiatorSelected(const ReportView& view)
{
    return view.Doc.Stage == kLastStage;
}

} // namespace qor
