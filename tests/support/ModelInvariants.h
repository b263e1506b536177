#pragma once

#include "core/model/Scheme.h"

#include <string>

namespace velmora::test {

// Every broken rule of the model, one per line; empty when the scheme is sound:
// - names are unique within the elements and within the wires;
// - every referenced primitive is one of the scheme's (no dangling reference);
// - a pin linked to a wire: the wire starts or ends at the element (or the element is the
//   short-circuit point placed on it); a pin linked to an element: that element links back;
// - a wire's start and end elements have a pin linked to the wire;
// - a short-circuit point is an element of type "Точка КЗ" that belongs to one wire only;
// - segments are straight (horizontal: equal y, vertical: equal x) and form a chain from the
//   wire's position;
// - the selection holds each object once, exactly the objects whose flag is set.
std::string ModelViolations(const TScheme &scheme);

} // namespace velmora::test

// Checks the model rules at the point of call and prints every violation.
#define EXPECT_MODEL_SOUND(scheme) EXPECT_EQ(::velmora::test::ModelViolations(scheme), "")
