#pragma once
// A document, a view in report mode and a recording surface, for report tests.
#include "document/CQORDoc.h"
#include "report/method_check.h"
#include "report/recording_surface.h"
#include "report/repaint.h"
#include "report/report_view.h"
#include "support/fake_pictures.h"
#include "support/scripted_prompts.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <tuple>
#include <gtest/gtest.h>

namespace qor::test {

class ReportFixture : public ::testing::Test {
protected:
    ReportFixture() { view.ViewMode = kReportMode; }

    const std::vector<DrawnItem>& DrawPage()
    {
        surface = RecordingSurface(16);
        view.DrawPage(surface, 16, 0);
        return surface.Items();
    }

    // Computes as a repaint after new input would, then draws the page.
    void ComputeAndDraw()
    {
        doc.RecomputeNeeded = 1;
        RunPendingCompute(view, prompts);
        DrawPage();
    }

    bool Drawn(const std::string& text) const
    {
        return std::ranges::any_of(surface.Items(), [&](const DrawnItem& item) { return item.text == text; });
    }

    // The first item with this text or picture name; fails the test when there is none.
    DrawnItem Find(const std::string& text) const
    {
        const auto& items = surface.Items();
        const auto found = std::ranges::find(items, text, &DrawnItem::text);
        if (found == items.end()) {
            ADD_FAILURE() << "nothing drawn with \"" << text << "\"" << Alike(text);
            return {};
        }
        return *found;
    }

    // Texts drawn that begin as this one does up to its first space, to show what came instead.
    std::string Alike(const std::string& text) const
    {
        const std::string head = text.substr(0, text.find(' ') + 1);
        std::string alike;
        for (const DrawnItem& item : surface.Items())
            if (!head.empty() && item.text.starts_with(head))
                alike += "\n  drawn: \"" + item.text + "\"";
        return alike;
    }

    // The item with this text is drawn at (x, y) in the colour.
    void ExpectAt(const std::string& text, int x, int y, ColorRef colour) const
    {
        const DrawnItem item = Find(text);
        EXPECT_EQ(item.x, x) << text;
        EXPECT_EQ(item.y, y) << text;
        EXPECT_EQ(item.colour, colour) << text;
    }

    // A check written in a column too narrow for one line: its caption under the item `above`,
    // its value on the next line at the same x, both in the colour of the verdict, and its step
    // counted when it is marked. The value line is returned.
    DrawnItem ExpectCheckInColumn(const std::string& caption, const std::string& value, const std::string& above,
                                  bool marked)
    {
        const DrawnItem first = Find(caption);
        const DrawnItem second = Find(value);
        const ColorRef colour = marked ? view.Colours.WarningColour : view.Colours.CommentColour;
        EXPECT_EQ(first.colour, colour);
        EXPECT_EQ(second.colour, colour);
        EXPECT_EQ(second.x, first.x);
        EXPECT_GT(first.y, Find(above).y);
        EXPECT_EQ(second.y, first.y + 16);
        EXPECT_EQ(StepsMarked({}, view.Results.Checks, doc.Stage), marked ? 1u : 0u);
        return second;
    }

    // Pictures of the sizes the page layout was made for: name or number, width, height.
    void AddPictures(std::initializer_list<std::tuple<const char*, int, int>> sizes)
    {
        for (const auto& [name, width, height] : sizes)
            pictures.Add(name, width, height);
    }

    CQORDoc doc;
    FakePictures pictures;
    ScriptedPrompts prompts;
    ReportView view{doc, pictures};
    RecordingSurface surface;
};

} // namespace qor::test
