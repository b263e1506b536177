// The CAD drawing's own rules: how texts and names are stored, and the ellipse's major axis.
#include "render/DxfDocument.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

TEST(DxfDocumentTest, TextsKeepEveryCharacterInTheCodePageOrAsAnEscape)
{
    const struct
    {
        const char *utf8;
        std::string stored;
    } cases[] = {
        {"QF1", "QF1"},
        {"ТМГ-630/10", "\xD2\xCC\xC3-630/10"},
        {"R=5 Ω", "R=5 \\U+03A9"},
        {"≥ 2", "\\U+2265 2"},
        {"Ш1 😀",
            "\xD8"
            "1 ?"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DxfTextBytes(c.utf8), c.stored) << c.utf8;
}

TEST(DxfDocumentTest, NamesLoseTheCharactersCadProgramsReserve)
{
    EXPECT_EQ(DxfSymbolName("Точка КЗ"), "Точка КЗ");
    EXPECT_EQ(DxfSymbolName("A/B:C|D*E?\"F"), "A_B_C_D_E__F");
    EXPECT_EQ(DxfSymbolName(""), "_");
}

// A taller ellipse has its major axis upwards and its parameters turned by a quarter.
TEST(DxfDocumentTest, AnEllipseMeasuresItsParametersFromItsLongerAxis)
{
    DxfDocument drawing;
    drawing.Add({DxfEllipse {{0, 0}, 1, 2, 0, 3.14159265358979}, "0", {}});
    const std::string text = drawing.Write();
    const auto at = text.find("AcDbEllipse");
    ASSERT_NE(at, std::string::npos);
    const std::string ellipse = text.substr(at, 200);
    EXPECT_NE(ellipse.find("\r\n11\r\n0\r\n21\r\n2\r\n"), std::string::npos) << ellipse;
    EXPECT_NE(ellipse.find("\r\n40\r\n0.5\r\n"), std::string::npos) << ellipse;
    EXPECT_NE(ellipse.find("\r\n41\r\n-1.570796327\r\n"), std::string::npos) << ellipse;
}

} // namespace
} // namespace velmora
