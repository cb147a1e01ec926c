/*
 * Runs the shown calculation's next stage when it can go on, with a notice setting built from the
 * view's options.
 */
#include "report/continue_command.h"

#include "document/calculation_run.h"
#include "report/report_view.h"

namespace qor {

bool CanContinue(const ReportView& view)
{
    return CanContinue(view.Doc, view.Results);
}

void ContinueCalculation(ReportView& view, Prompts& prompts)
{
    if (CanContinue(view))
        ComputeCalculation(view.Doc, view.Results, prompts, SearchSetting(view), ComputeStart::Continue);
}

TemperatureSearchSetting SearchSetting(ReportView& view)
{
    TemperatureSearchSetting setting;
    setting.HideTemperatureSearch = view.Options.HideTemperatureSearch;
    // Captures the view by reference, so the setting must not outlive it; the option is set before
    // saving so that the file holds the new choice.
    setting.SaveSettings = [&view](int hide) {
        view.Options.HideTemperatureSearch = hide;
        if (view.SaveSettings)
            view.SaveSettings();
    };
    return setting;
}

} // namespace qor
