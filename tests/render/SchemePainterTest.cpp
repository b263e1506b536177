// Each kind of control painted alone and compared with what it must look like: drawings pixel
// by pixel, texts by where their ink falls (glyph rasterisation is the font engine's business).
#include "PainterFixture.h"

#include "decorations/FramePrim.h"
#include "decorations/ImagePrim.h"
#include "decorations/Inscription.h"
#include "decorations/Paragraph.h"
#include "decorations/TablePrim.h"
#include "model/Elem.h"
#include "model/Wire.h"

#include <QPainter>
#include <QTemporaryDir>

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
    look.kzPointColor = 0x00ff00; // green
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
    GPrimList shapes;
    auto line = std::make_unique<TLineGP>();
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
    GPrimList shapes;
    auto arc = std::make_unique<TArcGP>();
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
    ASSERT_EQ(q->PinKind(1), kPinInput);
    ASSERT_EQ(q->PinKind(2), kPinOutput);
    ASSERT_EQ(bus->PinKind(2), kPinTransit);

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

} // namespace
} // namespace velmora::test
