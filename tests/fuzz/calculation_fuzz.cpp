// A calculation file of any code, as a user might open it: load, store and load again to the
// same fields, then compute and draw every stage the continue command reaches.
#include "document/CQORDoc.h"
#include "document/answering_prompts.h"
#include "document/calculation_file.h"
#include "document/practice_registry.h"
#include "report/continue_command.h"
#include "report/recording_surface.h"
#include "report/repaint.h"
#include "report/report_view.h"
#include "support/fake_pictures.h"

#include <cstdint>
#include <cstdlib>

namespace {

class SilentPrompts : public qor::AnsweringPrompts {
public:
    using AnsweringPrompts::AnsweringPrompts;
    void Message(qor::MessageIcon, const std::string&) override {}
};

void DrawStages(qor::CQORDoc& doc, qor::Prompts& prompts)
{
    qor::test::FakePictures pictures;
    qor::ReportView view(doc, pictures);
    view.ViewMode = qor::kReportMode;
    const qor::PracticeEntry* practice = qor::FindPractice(doc.PracticeType);
    const int continues = practice && practice->staged ? 9 : 0;
    try {
        qor::RunPendingCompute(view, prompts);
        for (int stage = 0; stage <= continues; ++stage) {
            if (stage > 0)
                qor::ContinueCalculation(view, prompts);
            qor::RecordingSurface surface(16);
            view.DrawPage(surface, 16, stage % 2);
        }
    } catch (const qor::UnsettledQuestion&) {
        // A refused answer that would only repeat: the renderer stops here too.
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const qor::Bytes bytes(data, data + size);
    qor::NamedAnswers answers;
    SilentPrompts prompts(answers);
    qor::CQORDoc doc;
    if (qor::LoadCalculation(doc, bytes, prompts, "fuzz.qor") != qor::LoadOutcome::Loaded)
        return 0;
    const qor::Bytes stored = qor::StoreCalculation(doc);
    qor::CQORDoc reloaded;
    if (qor::LoadCalculation(reloaded, stored, prompts, "fuzz.qor") != qor::LoadOutcome::Loaded)
        std::abort();
    // A staged calculation opened from a saved file may start again at its first stage (an older
    // file may not): every other field comes back as it was saved.
    qor::CQORDoc saved = doc;
    saved.Stage = reloaded.Stage;
    if (qor::StoreCalculation(reloaded) != qor::StoreCalculation(saved))
        std::abort();
    DrawStages(doc, prompts);
    return 0;
}
