// Mark labels of one primitive laid out and painted in a larger mark font: the lines of a mark
// keep a line of their font apart.
#include "PainterFixture.h"

#include "core/editor/ObjectControls.h"
#include "core/model/Elem.h"
#include "render/QtFonts.h"
#include "support/ModelFixtures.h"

#include <QFontMetrics>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>

namespace velmora::test {
namespace {

// A kind whose three marks stand one under another 14 pixels apart, the step the library's
// kinds use for the usual 8-point mark font.
TEST(StackedMarkPainting, TheLinesOfAMarkFollowTheFontAndNeverOverlap)
{
    RecordingHost host;
    QtTextMetrics metrics;
    TLibrary library;
    std::vector<std::string> lines = SmallLibraryLines();
    lines.insert(std::find(lines.begin(), lines.end(), "##Линии"),
        {"#[Простой]Стопка/СТ", "RECT(0,0,20,40)", "!", "25,0/0/SN", "25,14/0/SN+'-2'",
            "25,28/0/SN+'-3'"});
    library.LoadFromLines(lines, host);
    ASSERT_TRUE(host.Messages().empty()) << host.Dump();
    TScheme scheme(host, library);
    TElem *elem = scheme.Elems().AddElem(library.KindOfId("СТ"), {100, 100});
    elem->RefreshMarks();
    PictureCache pictures;

    struct Case
    {
        const char *name;
        int points;
        bool keepsStoredPlaces;
    };
    const Case cases[] = {{"8 pt", 8, true}, {"14 pt", 14, false}, {"20 pt", 20, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PaintLook look;
        look.markFont = FontSpec {"DejaVu Sans", 0, -(c.points * 96 + 36) / 72, 0};
        std::vector<TControl> labels;
        LabelControls(
            *elem, TControlLayer::ElemLabels,
            [&](const TPrimitive &, int, const MarkLabel &label) {
                return metrics.Measure(look.markFont, label.caption);
            },
            [&](const TControl &control, TControlLayer) { labels.push_back(control); });
        ASSERT_EQ(labels.size(), 3u);
        const int lineHeight = QFontMetrics(ToQFont(look.markFont)).height();
        QImage image(300, 300, QImage::Format_ARGB32);
        QRect inkAbove;
        for (size_t i = 0; i < labels.size(); ++i) {
            const Rect &r = labels[i].rect;
            EXPECT_EQ(r.left, 125) << "the column stays";
            if (c.keepsStoredPlaces) {
                EXPECT_EQ(r.top, elem->Label(static_cast<int>(i) + 1).pos.y) << i;
            }
            if (i > 0) {
                EXPECT_GE(r.top - labels[i - 1].rect.top, lineHeight) << i;
            }
            // Painted alone, each line's ink lies below the ink of the line above it.
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.translate(r.left - 100, r.top - 100);
            SchemePainter(painter, look, pictures).PaintControl(labels[i]);
            painter.end();
            const QRect ink = InkBounds(image);
            ASSERT_FALSE(ink.isEmpty()) << i;
            if (i > 0) {
                EXPECT_GT(ink.top(), inkAbove.bottom()) << i;
            }
            inkAbove = ink;
        }
    }
}

} // namespace
} // namespace velmora::test
