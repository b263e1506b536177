// Printed pages: drawn straight onto the device, a page is the screen's picture of its scheme
// rectangle with every scheme pixel a square of device pixels — the same content in the same
// place, only finer; a reduced print depth keeps only that depth's colours; the cut line lies
// just outside the printed area.
#include "render/PagePrinting.h"

#include "PainterFixture.h"
#include "core/decorations/FramePrim.h"
#include "core/model/Elem.h"

#include <gtest/gtest.h>

#include <set>

namespace velmora::test {
namespace {

class PagePrinting : public PainterFixture
{
protected:
    PagePrinting()
    {
        TElem *q = AddElem("Q", {12, 6});
        frameDecoration = &static_cast<TFramePrim &>(
            *scheme->AddDecoration(std::make_unique<TFramePrim>(*scheme, Point {40, 8})));
        frameDecoration->SetColour(255); // red, dashed
        // The pin frame and the cross cursor come first and are never printed.
        TControl hidden;
        hidden.visible = false;
        controls = {hidden, hidden, Control(ControlType::ElemImage, q->PictureRect(), q),
            Control(ControlType::Decoration, frameDecoration->BoundsRect())};
        controls.back().decoration = frameDecoration;
    }

    static TControl Control(ControlType type, Rect rect, TPrimitive *prim = nullptr)
    {
        TControl control;
        control.type = type;
        control.rect = rect;
        control.prim = prim;
        return control;
    }

    QImage Paper(int scale, int colorDepth)
    {
        QImage paper((page.right - page.left) * scale, (page.bottom - page.top) * scale,
            QImage::Format_RGB32);
        paper.fill(Qt::gray);
        QPainter painter(&paper);
        PaintPage(painter, paper.rect(), controls, page, look, pictures, colorDepth, {0.5, 0.5});
        return paper;
    }

    TFramePrim *frameDecoration = nullptr;
    std::vector<TControl> controls;
    const Rect page {10, 4, 74, 52};
};

TEST_F(PagePrinting, APageOnPaperIsTheScreenPictureWithEachPixelASquareOfDots)
{
    const std::vector<TControl> shown(controls.begin() + 2, controls.end());
    const QImage screen
        = PaintAll(shown, page.right - page.left, page.bottom - page.top, {page.left, page.top});
    ASSERT_FALSE(InkBounds(screen).isEmpty());
    for (const int scale : {1, 3, 4}) {
        const QImage expected = screen.scaled(screen.size() * scale);
        const QImage paper = Paper(scale, 0);
        int differing = 0;
        for (int y = 0; y < paper.height(); ++y)
            for (int x = 0; x < paper.width(); ++x)
                differing += paper.pixel(x, y) != expected.pixel(x, y);
        EXPECT_EQ(differing, 0) << "at " << scale << " dots a pixel";
    }
}

TEST_F(PagePrinting, AReducedDepthKeepsOnlyItsColours)
{
    const auto colours = [](const QImage &image) {
        std::set<QRgb> found;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                found.insert(image.pixel(x, y));
        return found;
    };
    EXPECT_TRUE(colours(Paper(4, 0)).count(qRgb(255, 0, 0)));
    // Two colours: the red frame is nearer to black than to white.
    EXPECT_EQ(colours(Paper(4, 1)), (std::set<QRgb> {qRgb(0, 0, 0), qRgb(255, 255, 255)}));
    // The bitmap is drawn at half the device's resolution here, then stretched: still the page.
    EXPECT_EQ(InkBounds(Paper(4, 1)), InkBounds(Paper(4, 0)));
}

TEST_F(PagePrinting, TheCutLineLiesJustOutsideThePrintedArea)
{
    for (const int dot : {1, 3}) {
        QImage sheet(60, 60, QImage::Format_RGB32);
        sheet.fill(Qt::white);
        const QRect area(20, 20, 20, 20);
        {
            QPainter painter(&sheet);
            PaintCutLine(painter, area, dot);
        }
        EXPECT_EQ(InkBounds(sheet), area.adjusted(-dot, -dot, dot, dot)) << dot;
        EXPECT_TRUE(InkBounds(sheet.copy(area)).isEmpty()) << dot;
        EXPECT_EQ(sheet.pixel(area.left(), area.top() - dot), qRgb(192, 192, 192)) << dot;
    }
}

} // namespace
} // namespace velmora::test
