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

} // namespace velmora::test
