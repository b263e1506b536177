// Each kind of control painted alone and compared with what it must look like: drawings pixel
// by pixel, texts by where their ink falls (glyph rasterisation is the font engine's business).
#include "PainterFixture.h"

#include "render/QtFonts.h"

#include "core/decorations/FramePrim.h"
#include "core/decorations/ImagePrim.h"
#include "core/decorations/Inscription.h"
#include "core/decorations/Paragraph.h"
#include "core/decorations/TablePrim.h"
#include "core/model/Elem.h"
#include "core/model/Wire.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTemporaryDir>

#include <utility>

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

const QRgb kWhite = 0xffffffff;
const QRgb kBlack = 0xff000000;
const QRgb kGrey = 0xff808080;
const QRgb kRed = 0xffff0000;
const QRgb kLime = 0xff00ff00;
const QRgb kBlue = 0xff0000ff;
const std::map<QRgb, char> kKey {
    {kWhite, '.'}, {kBlack, '#'}, {kGrey, 'g'}, {kRed, 'R'}, {kLime, 'L'}, {kBlue, 'B'}};

TControl ControlOf(ControlType type, Rect rect, TPrimitive *prim = nullptr, int index = 0)
{
    TControl control;
    control.type = type;
    control.rect = rect;
    control.prim = prim;
    control.index = index;
    return control;
}

TControl DecorationControl(TDecoration &decoration)
{
    TControl control;
    control.type = ControlType::Decoration;
    control.rect = decoration.BoundsRect();
    control.decoration = &decoration;
    return control;
}

std::string Repeat(char c, int n)
{
    return std::string(static_cast<size_t>(n), c);
}

using SchemePainterTest = PainterFixture;

TEST_F(SchemePainterTest, ElementPictureIsItsOutlineWithTheElementPenWidth)
{
    TElem *q = AddElem("Q", {0, 0}); // RECT(0,0,20,40)
    const TControl control = ControlOf(ControlType::ElemImage, q->PictureRect(), q);
    ASSERT_EQ(control.rect, (Rect {0, 0, 20, 40}));

    const auto thin = Ascii(PaintOne(control), kKey);
    EXPECT_EQ(thin[0], Repeat('#', 20));
    EXPECT_EQ(thin[20], "#" + Repeat('.', 18) + "#");
    EXPECT_EQ(thin[39], Repeat('#', 20));

    // A wider pen is centred on the outline; the control cuts off what lies outside it.
    look.elemWidth = 3;
    const auto thick = Ascii(PaintOne(control), kKey);
    EXPECT_EQ(thick[20], "##" + Repeat('.', 16) + "##");
    EXPECT_EQ(thick[1], Repeat('#', 20));
}

TEST_F(SchemePainterTest, SelectedElementShowsADottedFrameJustInsideThatInvertsThePicture)
{
    TElem *q = AddElem("Q", {0, 0});
    q->SetSelected(true);
    const auto rows = Ascii(PaintOne(ControlOf(ControlType::ElemImage, q->PictureRect(), q)), kKey);
    // Dots of three pixels with gaps of three, from the frame's top-left corner at (1, 1).
    EXPECT_EQ(rows[1], "####...###...###...#");
    EXPECT_EQ(rows[0], Repeat('#', 20));
    // Down the left side the dots go on: about half of the column inverted.
    int dotted = 0;
    for (int y = 1; y < 39; ++y)
        dotted += rows[static_cast<size_t>(y)][1] == '#';
    EXPECT_NEAR(dotted, 19, 3);
}

TEST_F(SchemePainterTest, ShortCircuitPointsAreDrawnInTheirColour)
{
    look.faultPointColor = 0x00ff00; // green
    TElem *point = AddElem("КЗ", {0, 0});
    const QImage image = PaintOne(ControlOf(ControlType::ElemImage, point->PictureRect(), point));
    int inked = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == kWhite)
                continue;
            ++inked;
            EXPECT_EQ(image.pixel(x, y), kLime) << x << "," << y;
        }
    }
    EXPECT_GT(inked, 20);
}

TEST_F(SchemePainterTest, PictureCoordinatesAreScaledAndRoundedHalvesToEven)
{
    ShapeList shapes;
    auto line = std::make_unique<LineShape>();
    for (int k = 0; k < 4; ++k)
        line->SetCoord(k, std::array {1, 1, 7, 1}[static_cast<size_t>(k)]);
    shapes.push_back(std::move(line));
    QImage image(8, 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        QPen pen(Qt::black, 0);
        pen.setCapStyle(Qt::FlatCap); // lines leave out their last pixel, as elements draw them
        painter.setPen(pen);
        DrawPicture(painter, shapes, 0.5);
    }
    // 0.5 rounds to 0 and 3.5 to 4 (not to 1 and 4, nor to 0 and 3).
    EXPECT_EQ(Ascii(image, kKey)[0], "####....");
}

TEST_F(SchemePainterTest, ArcRunsCounterClockwiseFromTheFirstRadialToTheSecond)
{
    ShapeList shapes;
    auto arc = std::make_unique<ArcShape>();
    const std::array coords {0, 0, 21, 21, 21, 10, 0, 10}; // the upper half
    for (int k = 0; k < 8; ++k)
        arc->SetCoord(k, coords[static_cast<size_t>(k)]);
    shapes.push_back(std::move(arc));
    QImage image(21, 21, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setPen(QPen(Qt::black, 0));
        DrawPicture(painter, shapes, 1.0);
    }
    const QRect ink = InkBounds(image);
    EXPECT_EQ(ink.top(), 0);
    EXPECT_LE(ink.bottom(), 11);
    EXPECT_LE(ink.left(), 1);
    EXPECT_GE(ink.right(), 19);
}

TEST_F(SchemePainterTest, WireSegmentFillsItsBarBlackOrBlueWhileItsWireIsSelected)
{
    TWire *wire = AddWire("К", {0, 0});
    const TControl bar = ControlOf(ControlType::WireBit, {0, 0, 6, 3}, wire, 1);
    EXPECT_EQ(Ascii(PaintOne(bar, kGrey), kKey), std::vector<std::string>(3, "######"));
    wire->SetSelected(true);
    EXPECT_EQ(Ascii(PaintOne(bar, kGrey), kKey), std::vector<std::string>(3, "BBBBBB"));
}

TEST_F(SchemePainterTest, PinMarkerShapeFollowsThePinKindAndItsFillTheLink)
{
    TElem *bus = AddElem("СБ", {0, 0}); // an assembly: pin 1 input, later pins transit
    TElem *q = AddElem("Q", {50, 0});
    TElem *other = AddElem("Q", {100, 0});
    TWire *wire = AddWire("К", {0, 0});
    q->AddPin({10, 0});
    q->AddPin({10, 40});
    q->AddPin({0, 20});
    q->SetPinLink(2, wire);
    q->SetPinLink(3, other);
    bus->AddPin({0, 5});
    bus->AddPin({30, 10});
    ASSERT_EQ(q->KindOfPin(1), PinKind::Input);
    ASSERT_EQ(q->KindOfPin(2), PinKind::Output);
    ASSERT_EQ(bus->KindOfPin(2), PinKind::Transit);

    auto marker = [&](TElem *elem, int pin) {
        return Ascii(
            PaintOne(ControlOf(ControlType::PinMarker, elem->PinMarkerRect(pin), elem, pin), kGrey),
            kKey);
    };
    // A free input: a white square over the whole marker.
    EXPECT_EQ(marker(q, 1),
        (std::vector<std::string> {
            "#######", "#.....#", "#.....#", "#.....#", "#.....#", "#.....#", "#######"}));
    // An output linked to a wire: a lime square inset by one pixel.
    EXPECT_EQ(marker(q, 2),
        (std::vector<std::string> {
            "ggggggg", "g#####g", "g#LLL#g", "g#LLL#g", "g#LLL#g", "g#####g", "ggggggg"}));
    // Linked directly to an element: red.
    EXPECT_EQ(marker(q, 3)[3], "g#RRR#g");
    // A transit pin: a circle, so the corners stay as they were.
    const auto circle = marker(bus, 2);
    EXPECT_EQ(circle[0][0], 'g');
    EXPECT_EQ(circle[3][3], '.');
    EXPECT_EQ(circle[3][0], '#');
}

TEST_F(SchemePainterTest, CrossCursorAndPinFrame)
{
    TTarget cross;
    target = &cross;
    const auto rows = Ascii(PaintOne(ControlOf(ControlType::Target, {0, 0, 9, 9})), kKey);
    for (int y = 0; y < 9; ++y)
        EXPECT_EQ(rows[static_cast<size_t>(y)], y == 4 ? Repeat('R', 9) : "....R....") << y;

    TElem *q = AddElem("Q", {10, 10});
    TFrame pinFrame;
    pinFrame.Outline(q);
    pinFrame.SetMarker({20, 9}); // on the top edge
    frame = &pinFrame;
    const auto outline
        = Ascii(PaintOne(ControlOf(ControlType::PinFrame, pinFrame.BoundsRect())), kKey);
    ASSERT_EQ(pinFrame.BoundsRect(), (Rect {9, 9, 31, 51}));
    // The tick reaches three pixels to the left of the marker and two to its right.
    EXPECT_EQ(outline[0], "BBBBBBBBRRRRRRBBBBBBBB");
    EXPECT_EQ(outline[1], "B....................B");
    EXPECT_EQ(outline[41], Repeat('B', 22));
}

TEST_F(SchemePainterTest, FrameDrawsItsLineStyleInItsColourAndBlueWhenSelected)
{
    auto &frameDecoration = static_cast<TFramePrim &>(
        *scheme->AddDecoration(std::make_unique<TFramePrim>(*scheme, Point {0, 0})));
    frameDecoration.SetColour(255); // red
    const TControl control = DecorationControl(frameDecoration);
    auto dashed = Ascii(PaintOne(control), kKey);
    EXPECT_EQ(
        dashed[0].substr(0, 50), Repeat('R', 18) + Repeat('.', 6) + Repeat('R', 18) + "......RR");
    EXPECT_EQ(dashed[50].substr(0, 3), "R..");
    EXPECT_EQ(dashed[50].substr(97), "..R");

    frameDecoration.SetPenStyleCode(3);
    EXPECT_EQ(Ascii(PaintOne(control), kKey)[0].substr(0, 24),
        Repeat('R', 9) + Repeat('.', 6) + "RRR" + Repeat('.', 6));

    frameDecoration.SetPenStyleCode(0);
    frameDecoration.SetSelected(true);
    EXPECT_EQ(Ascii(PaintOne(control), kKey)[99], Repeat('B', 100));
}

TEST_F(SchemePainterTest, AStyledFrameFarLargerThanThePictureShowsItsPatternWhereItIsSeen)
{
    // A frame of a billion pixels each way: the picture shows its top-left corner and a piece
    // of its far right edge, each with the pattern it has there along the outline.
    auto &frameDecoration = static_cast<TFramePrim &>(
        *scheme->AddDecoration(std::make_unique<TFramePrim>(*scheme, Point {0, 0})));
    frameDecoration.SetColour(255);
    frameDecoration.DragEdges({true, true}, {1000000000, 1000000000});
    const std::vector<TControl> controls {DecorationControl(frameDecoration)};
    const auto corner = Ascii(PaintAll(controls, 50, 30, {0, 0}), kKey);
    EXPECT_EQ(
        corner[0], Repeat('R', 18) + Repeat('.', 6) + Repeat('R', 18) + Repeat('.', 6) + "RR");
    EXPECT_EQ(corner[29].substr(0, 2), "R.") << "the left edge runs down to the corner";

    // The right edge is column 999 999 999; its pixel at row y is 999 999 999 + y pixels along
    // the outline, in a pattern of 24: rows 9 to 14 of the piece below are a gap.
    const auto edge = Ascii(PaintAll(controls, 10, 24, {999999990, 0}), kKey);
    std::string column;
    for (const std::string &line : edge)
        column += line[9];
    const std::int64_t along = 999999999;
    std::string expected;
    for (std::int64_t y = 0; y < 24; ++y)
        expected += (along + y) % 24 < 18 ? 'R' : '.';
    EXPECT_EQ(column, expected);
}

// The core of the strokes of a text drawn over white (the pixels that some channel darkens by
// more than half; the smoothed edges blend with the white) is all red.
bool InkIsRed(const QImage &image)
{
    int core = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::min({c.red(), c.green(), c.blue()}) >= 128)
                continue;
            ++core;
            if (c.red() < 200 || c.green() >= 128 || c.blue() >= 128)
                return false;
        }
    return core > 0;
}

TEST_F(SchemePainterTest, MarkLabelsOfShortCircuitPointsTakeTheirColour)
{
    TElem *point = AddElem("КЗ", {0, 0});
    TElem *q = AddElem("Q", {50, 0});
    point->RefreshMarks();
    q->RefreshMarks();
    auto paintLabel = [&](TElem *elem) {
        return PaintOne(ControlOf(
            ControlType::MarkLabel, LabelRect(elem->Label(1), look.markFont, metrics), elem, 1));
    };
    const QImage red = paintLabel(point);
    const QImage black = paintLabel(q);
    EXPECT_FALSE(InkBounds(red).isEmpty());
    EXPECT_TRUE(InkIsRed(red));
    EXPECT_FALSE(InkBounds(black).isEmpty());
    EXPECT_FALSE(InkIsRed(black));
}

// Drawing reads the scheme: a change it reported would make the window's control index measure
// every drawn label again, and pictures drawn side by side would change the index at once.
TEST_F(SchemePainterTest, DrawingAMarkLabelChangesNothingInTheScheme)
{
    struct ChangeCounter : TSchemeWatcher
    {
        int changes = 0;
        void ObjectAdded(TSchemeObject &) override { ++changes; }
        void ObjectChanged(const TSchemeObject &) override { ++changes; }
        void ObjectRemoved(const TSchemeObject &) override { ++changes; }
        void OrderChanged() override { ++changes; }
    };
    TElem *q = AddElem("Q", {50, 0});
    q->RefreshMarks();
    const TControl label = ControlOf(ControlType::MarkLabel,
        LabelRect(std::as_const(*q).Label(1), look.markFont, metrics), q, 1);
    ChangeCounter counter;
    scheme->Watch(&counter);
    const QImage drawn = PaintOne(label);
    scheme->StopWatching(&counter);
    EXPECT_FALSE(InkBounds(drawn).isEmpty());
    EXPECT_EQ(counter.changes, 0);
}

TEST_F(SchemePainterTest, VerticalLabelReadsFromBottomToTop)
{
    TElem *q = AddElem("Q", {0, 0});
    q->RefreshMarks();
    MarkLabel &label = q->Label(1);
    const QImage across = PaintOne(
        ControlOf(ControlType::MarkLabel, LabelRect(label, look.markFont, metrics), q, 1));
    label.vertical = true;
    const TControl upright
        = ControlOf(ControlType::MarkLabel, LabelRect(label, look.markFont, metrics), q, 1);
    const QImage up = PaintOne(upright);
    ASSERT_EQ(up.size(), across.size().transposed());
    // Turned a quarter to the right it reads as the horizontal label does.
    const QImage turned = up.transformed(QTransform().rotate(90));
    const QRect a = InkBounds(across);
    const QRect t = InkBounds(turned);
    EXPECT_LE(std::abs(a.width() - t.width()), 1);
    EXPECT_LE(std::abs(a.height() - t.height()), 1);
    EXPECT_LE(std::abs(a.left() - t.left()), 1);
    int differing = 0;
    int inked = 0;
    for (int y = 0; y < across.height(); ++y)
        for (int x = 0; x < across.width(); ++x) {
            const bool inA = qGray(across.pixel(x, y)) < 128;
            inked += inA;
            differing += inA != (qGray(turned.pixel(x, y)) < 128);
        }
    EXPECT_LT(differing, inked / 4) << differing << " of " << inked;
}

TEST_F(SchemePainterTest, InscriptionTextAndItsSelectionOutline)
{
    auto &inscription = static_cast<TInscription &>(
        *scheme->AddDecoration(std::make_unique<TInscription>(*scheme, Point {0, 0}, services)));
    const TControl control = DecorationControl(inscription);
    const TextSize size = metrics.Measure(inscription.Font(), "Надпись");
    ASSERT_EQ(control.rect, (Rect {0, 0, size.width, size.height}));
    const QImage plain = PaintOne(control);
    EXPECT_FALSE(InkBounds(plain).isEmpty());
    EXPECT_EQ(plain.pixel(1, 1), kWhite); // above the letters
    inscription.SetSelected(true);
    const QImage selected = PaintOne(control);
    EXPECT_EQ(selected.pixel(1, 1), kBlack);
    EXPECT_EQ(selected.pixel(4, 1), kWhite);
    EXPECT_EQ(selected.pixel(7, 1), kBlack);
}

class ParagraphPainting : public SchemePainterTest
{
protected:
    TParagraph &Paragraph(std::vector<std::string> lines, int width, int height)
    {
        auto &paragraph = static_cast<TParagraph &>(
            *scheme->AddDecoration(std::make_unique<TParagraph>(*scheme, Point {0, 0}, services)));
        paragraph.lines = std::move(lines);
        paragraph.SetSize(width, height);
        return paragraph;
    }
};

TEST_F(ParagraphPainting, AlignsEachLineInItsBand)
{
    TParagraph &paragraph = Paragraph({"Абзац"}, 200, 40);
    struct Case
    {
        std::uint8_t alignment;
        int expectedCentre;
    };
    const int textWidth = metrics.Measure(paragraph.Font(), "Абзац").width;
    for (const Case &c : {Case {kAlignLeft, textWidth / 2}, Case {kAlignRight, 200 - textWidth / 2},
             Case {kAlignCenter, 100}}) {
        paragraph.alignment = c.alignment;
        const QRect ink = InkBounds(PaintOne(DecorationControl(paragraph)));
        EXPECT_NEAR(ink.center().x(), c.expectedCentre, 3) << int {c.alignment};
        EXPECT_LT(ink.bottom(), paragraph.LineHeight());
    }
}

TEST_F(ParagraphPainting, ShowsOnlyTheBandsThatStartInsideAndCutsEachAtItsBottom)
{
    // Doubled spacing, and a line too long for the width: it wraps into the second half of
    // its band; the third line's band starts below the paragraph.
    TParagraph &paragraph = Paragraph({"ааа ббб ввв ггг", "дд", "ЕЕ"}, 60, 0);
    paragraph.interval = 100;
    const int band = paragraph.LineHeight();
    const int single = metrics.Measure(paragraph.Font(), "M0").height;
    ASSERT_EQ(band, 2 * single);
    paragraph.SetSize(60, 2 * band);
    const QImage image = PaintOne(DecorationControl(paragraph));
    const QRect first = InkBounds(image.copy(0, 0, 60, band));
    EXPECT_GT(first.bottom(), single); // wrapped into a second row
    EXPECT_LE(first.right(), 59);
    EXPECT_FALSE(InkBounds(image.copy(0, band, 60, band)).isEmpty());
    // Taller by a few pixels, the third band starts inside and shows its top.
    paragraph.SetSize(60, 2 * band + 6);
    EXPECT_FALSE(
        InkBounds(PaintOne(DecorationControl(paragraph)).copy(0, 2 * band, 60, 6)).isEmpty());
}

TEST_F(ParagraphPainting, ExpandsTabsToStopsOfEightAverageCharacters)
{
    TParagraph &paragraph = Paragraph({"\tш"}, 300, 30);
    const QRect ink = InkBounds(PaintOne(DecorationControl(paragraph)));
    const int stop = 8 * QFontMetrics(ToQFont(paragraph.Font())).averageCharWidth();
    EXPECT_NEAR(ink.left(), stop, 2);
}

TEST_F(SchemePainterTest, TableDrawsItsLinesAndClipsEachCellText)
{
    auto &table = static_cast<TTablePrim &>(
        *scheme->AddDecoration(std::make_unique<TTablePrim>(*scheme, Point {0, 0}, services)));
    table.SetColCount(2);
    table.SetRowCount(2);
    table.SetColWidth(0, 30);
    table.SetColWidth(1, 40);
    table.SetVertLineWidth(1);
    table.SetCell(0, 0, "ШШШШШШШШШШШШ");
    table.SetCell(1, 1, "ж");
    // Sized to its columns by hand: auto-size would widen the first column to its text.
    table.SetAutoSize(false);
    table.SetSize(table.GridWidth(), table.GridHeight());
    const int rowHeight = table.RowHeight();
    ASSERT_EQ(table.BoundsRect(), (Rect {0, 0, 72, 2 * (rowHeight + 1)}));
    const QImage image = PaintOne(DecorationControl(table));
    const auto rows = Ascii(image, kKey);
    // Column lines after each column and its line: at 31 and at 72 (the right edge cuts that).
    for (int y = 0; y < image.height(); ++y) {
        EXPECT_EQ(rows[static_cast<size_t>(y)][31], '#') << y;
        EXPECT_EQ(rows[static_cast<size_t>(y)][0], '#') << y;
    }
    EXPECT_EQ(rows[static_cast<size_t>(rowHeight + 1)], Repeat('#', 72));
    // The long text of the first cell stops at its column's line.
    EXPECT_TRUE(InkBounds(image.copy(32, 1, 38, rowHeight - 1)).isEmpty());
    EXPECT_FALSE(InkBounds(image.copy(1, 1, 30, rowHeight)).isEmpty());
    EXPECT_FALSE(InkBounds(image.copy(33, rowHeight + 2, 38, rowHeight - 1)).isEmpty());

    // Selected, it shows on white over any ground.
    EXPECT_EQ(PaintOne(DecorationControl(table), kGrey).pixel(60, 3), kGrey);
    table.SetSelected(true);
    EXPECT_EQ(PaintOne(DecorationControl(table), kGrey).pixel(60, 3), kWhite);
}

class PicturePainting : public SchemePainterTest
{
protected:
    TImagePrim &Picture(int width, int height)
    {
        EXPECT_TRUE(dir.isValid());
        const QString path = dir.filePath("red.png");
        QImage red(10, 6, QImage::Format_RGB32);
        red.fill(Qt::red);
        EXPECT_TRUE(red.save(path));
        auto &image = static_cast<TImagePrim &>(
            *scheme->AddDecoration(std::make_unique<TImagePrim>(*scheme, Point {0, 0}, services)));
        image.LoadPicture(path.toStdString());
        EXPECT_TRUE(host.Messages().empty()) << host.Dump();
        image.SetSize(width, height);
        return image;
    }

    QTemporaryDir dir;
};

TEST_F(PicturePainting, PlacesThePictureByItsSwitchesInsideItsOutline)
{
    TImagePrim &image = Picture(30, 20);
    const auto topLeft = Ascii(PaintOne(DecorationControl(image)), kKey);
    EXPECT_EQ(topLeft[0], Repeat('R', 10) + Repeat('#', 20));
    EXPECT_EQ(topLeft[10], "#" + Repeat('.', 28) + "#");
    EXPECT_EQ(topLeft[19], Repeat('#', 30));

    image.SetCenter(true);
    const auto centred = Ascii(PaintOne(DecorationControl(image)), kKey);
    EXPECT_EQ(centred[7], "#" + Repeat('.', 9) + Repeat('R', 10) + Repeat('.', 9) + "#");
    EXPECT_EQ(centred[6], "#" + Repeat('.', 28) + "#");

    image.SetStretch(true);
    EXPECT_EQ(Ascii(PaintOne(DecorationControl(image)), kKey),
        std::vector<std::string>(20, Repeat('R', 30)));

    // Selected: a dotted outline over the picture.
    image.SetStretch(false);
    image.SetCenter(false);
    image.SetSelected(true);
    const auto selected = Ascii(PaintOne(DecorationControl(image)), kKey);
    EXPECT_EQ(selected[0], "###RRR###R..###...###...###...");
}

TEST_F(SchemePainterTest, PaintControlsShiftsByTheOriginClipsToEachControlAndSkipsHiddenOnes)
{
    // The tap's line starts 10 pixels left of the element: only the part over its control,
    // from its position to the right edge, is drawn.
    TElem *tap = AddElem("ОТ", {20, 20});
    TElem *hidden = AddElem("Q", {12, 12});
    TElem *skipped = AddElem("Q", {0, 0});
    TControl hiddenControl = ControlOf(ControlType::ElemImage, hidden->PictureRect(), hidden);
    hiddenControl.visible = false;
    const std::vector<TControl> controls {
        ControlOf(ControlType::ElemImage, skipped->PictureRect(), skipped), hiddenControl,
        ControlOf(ControlType::ElemImage, tap->PictureRect(), tap)};
    ASSERT_EQ(controls[2].rect, (Rect {20, 20, 31, 26}));

    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        SchemePainter schemePainter(painter, look, pictures);
        PaintControls(painter, controls, 1, {10, 10}, schemePainter);
    }
    EXPECT_EQ(InkBounds(image), QRect(10, 15, 10, 1));

    // Scrolled so that the control starts left of the window: the rest of it still shows.
    EXPECT_EQ(InkBounds(PaintAll({controls[2]}, 40, 40, {25, 0})), QRect(0, 25, 5, 1));
}

} // namespace
} // namespace velmora::test

namespace velmora::test {
namespace {

TEST_F(SchemePainterTest, AWindowZoomedOutDrawsMarksAsLightBarsAndThenNotAtAll)
{
    TElem *q = AddElem("Q", {0, 0});
    q->RefreshMarks();
    const TControl control
        = ControlOf(ControlType::MarkLabel, LabelRect(q->Label(1), look.markFont, metrics), q, 1);
    struct Case
    {
        double viewScale;
        TextDetail detail;
    };
    // The mark font is 11 pixels high: legible from 5 screen pixels, a bar from 1.5.
    const Case cases[] = {{1.0, TextDetail::Full}, {0.5, TextDetail::Full}, {0.3, TextDetail::Bar},
        {0.14, TextDetail::Bar}, {0.1, TextDetail::None}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.viewScale);
        EXPECT_EQ(TextDetailAt(c.viewScale, look.markFont), c.detail);
        look.viewScale = c.viewScale;
        const QImage image = PaintOne(control);
        int dark = 0;
        int light = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const int grey = qGray(image.pixel(x, y));
                dark += grey < 100;
                light += grey >= 100 && grey < 255;
            }
        switch (c.detail) {
        case TextDetail::Full:
            EXPECT_GT(dark, 0) << "the letters";
            break;
        case TextDetail::Bar:
            EXPECT_EQ(dark, 0);
            EXPECT_GT(light, 0) << "the bar";
            break;
        case TextDetail::None:
            EXPECT_EQ(dark + light, 0);
            break;
        }
    }
}

} // namespace
} // namespace velmora::test
