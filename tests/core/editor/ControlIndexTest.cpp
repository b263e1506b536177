// The control index over a scheme just read, as large as the program meets: the labels of its
// thousands of objects are measured on several threads at once, each thread with a measurer
// of its own, and what the index then gives must be what the whole list laid out afresh on one
// thread gives.

#include "support/BundledLibrary.h"
#include "support/EditorFixtures.h"

#include "core/document/FieldRefresh.h"
#include "core/document/SyntheticDrawing.h"

#include <atomic>
#include <thread>

namespace velmora::test {
namespace {

// Fixed-width sizes from any thread; counts the measurers handed to other threads and the
// texts they measured.
class SharedMetrics : public FixedMetrics
{
public:
    TextSize Measure(const FontSpec &font, const std::string &utf8Text) const override
    {
        if (std::this_thread::get_id() != owner_)
            ++measuredElsewhere;
        return FixedMetrics::Measure(font, utf8Text);
    }
    std::unique_ptr<TextMetrics> ForAnotherThread() const override
    {
        ++handedOut;
        return std::make_unique<Helper>(*this);
    }

    mutable std::atomic<int> handedOut = 0;
    mutable std::atomic<int> measuredElsewhere = 0;

private:
    // Answers as the measurer it came from and counts there.
    class Helper : public TextMetrics
    {
    public:
        explicit Helper(const SharedMetrics &from) : from_(from) { }
        TextSize Measure(const FontSpec &font, const std::string &utf8Text) const override
        {
            return from_.Measure(font, utf8Text);
        }

    private:
        const SharedMetrics &from_;
    };

    const std::thread::id owner_ = std::this_thread::get_id();
};

class ControlsOfAGeneratedDrawing : public ::testing::Test
{
protected:
    ControlsOfAGeneratedDrawing()
    {
        document = std::make_unique<TSchemeDocument>(host, SharedBundledLibrary(),
            TDecorationServices {metrics, images, settings.inscriptionFont, {}, {}, {}},
            documentEvents);
        editor = std::make_unique<TSchemeEditor>(*document, settings, editorHost, metrics);
        editor->Shown();
        // Read into the shown window, as opening a file does.
        BuildSyntheticDrawing(document->Scheme(), {3000, 0, false});
        RefreshFields(document->Scheme());
    }

    TControlsLook Look() const { return {settings.wireWidth, settings.markFont, &metrics}; }
    std::vector<TControl> Afresh(const Rect &viewport = kWholePlane) const
    {
        return SchemeControls(
            document->Scheme(), editor->Frame(), editor->Target(), Look(), viewport);
    }
    static Point ExtentOf(const std::vector<TControl> &all)
    {
        Point extent;
        // The first two are the pin frame and the cross cursor.
        for (size_t i = 2; i < all.size(); ++i)
            extent
                = {std::max(extent.x, all[i].rect.right), std::max(extent.y, all[i].rect.bottom)};
        return extent;
    }

    RecordingHost host;
    SharedMetrics metrics;
    NullImageProbe images;
    TDocumentEvents documentEvents;
    TSettings settings;
    ScriptedEditorHost editorHost;
    std::unique_ptr<TSchemeDocument> document;
    std::unique_ptr<TSchemeEditor> editor;
};

TEST_F(ControlsOfAGeneratedDrawing, MeasuredOnSeveralThreadsAreTheControlsLaidOutOnOne)
{
    ASSERT_GT(document->Scheme().Elems().Count(), 2500);
    struct Case
    {
        const char *name;
        std::function<void()> change;
    };
    const std::vector<Case> cases = {
        {"as read", [] {}},
        {"in a larger font, every label measured again", [&] { settings.markFont.height = -17; }},
        // A caption changed in place reports no change: the wider wires make the index measure
        // everything again.
        {"every caption longer, and wider wires",
            [&] {
                for (const auto &prim : document->Scheme().Elems().Items())
                    for (int i = 1; i <= prim->LabelCount(); ++i)
                        prim->Label(i).caption += " (резерв)";
                settings.wireWidth = 5;
            }},
    };
    for (const Case &c : cases) {
        c.change();
        const std::vector<TControl> all = Afresh();
        // The extent first: it is what the window asks for first, measuring every object.
        EXPECT_EQ(editor->SchemeExtent(), ExtentOf(all)) << c.name;
        EXPECT_EQ(editor->Controls(), all) << c.name;
        // Windows the index answers by its cells, over the whole drawing: every object is
        // looked for where it lies.
        const Point extent = ExtentOf(all);
        constexpr int kWindow = 3000;
        for (int top = 0; top < extent.y; top += kWindow) {
            for (int left = 0; left < extent.x; left += kWindow) {
                const Rect window {left, top, left + kWindow, top + kWindow};
                EXPECT_EQ(editor->Controls(window), Afresh(window))
                    << c.name << " at " << left << "," << top;
            }
        }
    }
    if (std::thread::hardware_concurrency() > 1) {
        EXPECT_GT(metrics.handedOut, 0);
        EXPECT_GT(metrics.measuredElsewhere, 0);
    }
}

} // namespace
} // namespace velmora::test
