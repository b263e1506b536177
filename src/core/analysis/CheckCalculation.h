#pragma once

#include "core/calc/CalcPass.h"
#include "core/model/Scheme.h"

namespace velmora {

// The calculations of one check over a scheme: a calculation pass, so that a quantity several
// devices ask for is walked once, and the context the checks judge by. The checks compute
// with the variant flag off: they judge the installed loads, without load coefficients, which
// is the conservative choice. The side starts at 1; the context the scheme had is restored
// afterwards.
class TCheckCalculation
{
public:
    explicit TCheckCalculation(const TScheme &scheme);
    ~TCheckCalculation();
    TCheckCalculation(const TCheckCalculation &) = delete;
    TCheckCalculation &operator=(const TCheckCalculation &) = delete;

    // Which input of a "Комбайн" the next values follow.
    void SetSide(int side) { context_.side = side; }
    // The design values (with the load coefficients) for a check that judges by them.
    void SetVariant(bool variant) { context_.variant = variant; }

private:
    TCalcContext &context_;
    TCalcContext saved_;
    TCalcPass pass_;
};

} // namespace velmora
