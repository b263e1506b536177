#pragma once

// Test kinds that carry the standards methods' parameters, beside the calculation test kinds:
// a system with Sкмин and R/X, a transformer with its rating, vector group and zero sequence,
// a cable with its conductor data and a breaker with its release multiple and coil resistance.

#include "CalcFixture.h"

namespace velmora::test {

inline std::vector<std::string> StandardsLibraryLines()
{
    std::vector<std::string> lines = CalcTestLibraryLines();
    const std::vector<std::string> kinds = {
        "#[Источник]Система/СС",
        "RECT(0,0,10,10)",
        "U",
        "Sк",
        "Sкмин",
        "RXс",
        "!",
        "#[Трансформатор]Трансформатор/ТС",
        "RECT(0,0,10,10)",
        "K",
        "R",
        "X",
        "Sном",
        "СХЕМА",
        "R0",
        "X0",
        "!",
        "#[Кабель]Кабель/КМ",
        "МАРКА",
        "F",
        "L",
        "N",
        "МАТ",
        "ИЗОЛ",
        "r1",
        "x1",
        "Fn",
        "Iдоп",
        "!",
        "#Автомат/QFС",
        "RECT(0,0,10,10)",
        "Iном",
        "Iуст",
        "Iотк",
        "Кмгн",
        "Rкв",
        "Xкв",
        "!",
    };
    lines.insert(lines.end(), kinds.begin(), kinds.end());
    return lines;
}

// The reference feed the standards' figures are worked out for: a 10 kV system of 500 MVA → a
// 630 kVA 10/0.4 kV transformer, "Д/Ун-11" (R = 0.003064 Ω, X = 0.013628 Ω at 0.4 kV) → the
// 0.4 kV bus.
class ReferenceFeedFixture : public CalcFixture
{
protected:
    ReferenceFeedFixture() : CalcFixture(StandardsLibraryLines()) { }

    void SetUp() override
    {
        CalcFixture::SetUp();
        Set(system, "U", "10000");
        Set(system, "Sк", "500");
        Set(transformer, "K", "25");
        Set(transformer, "R", "0.003064");
        Set(transformer, "X", "0.013628");
        Set(transformer, "Sном", "630");
        Set(transformer, "СХЕМА", "Д/Ун-11");
        Link(system, transformer);
        Link(transformer, bus);
    }

    TElem &system = Elem("СС");
    TElem &transformer = Elem("ТС");
    TElem &bus = Elem("Э");
};

} // namespace velmora::test
