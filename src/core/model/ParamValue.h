#pragma once

#include "core/library/Complex.h"

#include <cstdint>
#include <string>
#include <variant>

namespace velmora {

// The stored value of one own parameter of a primitive, by the catalogue type of the
// parameter: STRING, INTEGER, REAL or COMPLEX.
using TParamValue = std::variant<std::string, std::int32_t, double, TComplex>;

} // namespace velmora
