#pragma once

#include "core/library/Library.h"
#include "core/model/Scheme.h"
#include "support/RecordingHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::test {

// A small library text that has one kind of every type the model treats differently:
//   Г  source (U, S; marks SN at the right edge, 'U='+U shown but not enabled)
//   Q  plain element (U, МАРКА, Z; mark SN+' '+U)
//   КМ "Комбайн", Ш bus, КЗ short-circuit point, СБ assembly (ОБ), РУ cell (ОБ),
//   М  consumer (P, COS, КОЛ)
//   К  cable (L, NP, МАРКА; mark SN+' '+L), П jumper (no parameters), БТ element with a
//      parameter of no valid type
// Catalogue: computed I1..I23 (2 decimals), then U|2|кВ (24, default 0.4), S (25), KT (26),
// R (27), X (28), IУ (29), P (30), COS (31), L (32, 1 decimal), F (33), placeholders up to 49,
// N50 (INTEGER), NP (51, INTEGER, default 1), ОБ (52, STRING, default SN); then STRING МАРКА,
// COMPLEX Z, INTEGER КОЛ (default 3) and the untyped ZZ.
std::vector<std::string> SmallLibraryLines();

// A wire of the kind from pin fromPin of one element to pin toPin of another, drawn as the
// editor draws it: a first vertical segment whose end is moved to the target pin.
TWire *ConnectPins(
    TScheme &scheme, const TKind *kind, TElem &from, int fromPin, TElem &to, int toPin);

// A loaded small library, a recording host and an empty scheme over them.
class SchemeFixture : public ::testing::Test
{
protected:
    SchemeFixture();

    const TKind *Kind(std::string_view id) const;
    TElem *AddElem(std::string_view id, Point at);
    TWire *AddWire(std::string_view id, Point at);
    // ConnectPins with a wire of the kind named.
    TWire *Connect(TElem &from, int fromPin, TElem &to, int toPin, std::string_view id = "К");

    RecordingHost host;
    TLibrary library;
    std::unique_ptr<TScheme> scheme;
};

} // namespace velmora::test
