#pragma once
// A calculation's pages drawn with the real pictures, so that the marks of the ranges its steps
// left keep clear of what the pictures move; questions are answered by name, as qor-render's
// --answer answers them.
#include "document/CQORDoc.h"
#include "document/answering_prompts.h"
#include "report/qt_picture_catalogue.h"
#include "report/recording_surface.h"
#include "report/repaint.h"
#include "report/report_view.h"
#include "report/validity.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qor::test {

inline constexpr const char* kRangeCountPrefix = "Внимание: шагов вне области применимости формул — ";

// Answers as given by name, or as each dialog opens; messages go unread.
class NamedPrompts : public AnsweringPrompts {
public:
    using AnsweringPrompts::AnsweringPrompts;
    void Message(MessageIcon, const std::string&) override {}
};

class RangePages : public ::testing::Test {
protected:
    RangePages() { view.ViewMode = kReportMode; }

    void ComputeAndDraw()
    {
        doc.RecomputeNeeded = 1;
        RunPendingCompute(view, prompts);
        DrawPage();
    }
    void DrawPage()
    {
        surface = RecordingSurface(16);
        view.DrawPage(surface, 16, 0);
    }
    bool Drawn(const std::string& text) const
    {
        return std::ranges::any_of(surface.Items(), [&](const DrawnItem& item) { return item.text == text; });
    }

    // The y of the caption that begins with the step's number, or the page's end after the last.
    int StepY(int step) const
    {
        const std::string prefix = std::to_string(step) + ")";
        for (const DrawnItem& item : surface.Items())
            if (item.text.starts_with(prefix))
                return item.y;
        return 1 << 20;
    }

    std::vector<DrawnItem> Warnings() const
    {
        std::vector<DrawnItem> warned;
        for (const DrawnItem& item : surface.Items())
            if (item.colour == view.Colours.WarningColour && item.kind == "text")
                warned.push_back(item);
        return warned;
    }

    // The line in the warning colour between the step and the next, the count first under the
    // title, and no other text of the page on the line's height.
    void ExpectMarkedUnder(int step, const std::string& line) const
    {
        const std::vector<DrawnItem> warned = Warnings();
        std::string marks;
        for (const DrawnItem& item : warned)
            marks += item.text + "\n";
        const auto found = std::ranges::find(warned, line, &DrawnItem::text);
        ASSERT_NE(found, warned.end()) << "the marks drawn:\n" << marks;
        EXPECT_GT(found->y, StepY(step));
        EXPECT_LT(found->y, StepY(step + 1));
        EXPECT_TRUE(warned.front().text.starts_with(kRangeCountPrefix)) << warned.front().text;
        for (const DrawnItem& item : surface.Items())
            if (item.kind == "text" && item.text != line) {
                EXPECT_NE(item.y, found->y) << item.text;
            }
    }

    CQORDoc doc;
    QtPictureCatalogue pictures{"/nonexistent", QOR_SOURCE_DIR "/resources/Graf"};
    NamedAnswers answers;
    NamedPrompts prompts{answers};
    ReportView view{doc, pictures};
    RecordingSurface surface;
};

} // namespace qor::test
