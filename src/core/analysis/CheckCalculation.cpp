#include "core/analysis/CheckCalculation.h"

namespace velmora {

TCheckCalculation::TCheckCalculation(const TScheme &scheme)
    : context_(scheme.Calc()), saved_(context_), pass_(scheme)
{
    context_.side = 1;
    context_.variant = false;
}

TCheckCalculation::~TCheckCalculation()
{
    // The pass puts its own memo back when it ends, after this.
    context_.side = saved_.side;
    context_.variant = saved_.variant;
    context_.faultMode = saved_.faultMode;
}

} // namespace velmora
