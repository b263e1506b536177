// Refreshing the fields of a whole scheme takes each kind's masks apart once and shares the
// pieces among the primitives of the kind: every caption must still be its own primitive's
// mask expanded, whatever kind came first and however many marks a kind has.
#include "DocumentFixture.h"

#include "core/document/FieldRefresh.h"
#include "core/document/SyntheticDrawing.h"
#include "core/model/Primitive.h"

#include <gtest/gtest.h>

#include <set>

namespace velmora {
namespace {

class FieldRefresh : public test::DocumentFixture
{
protected:
    FieldRefresh() : DocumentFixture(true) { }
};

TEST_F(FieldRefresh, EveryCaptionIsItsOwnMaskExpanded)
{
    BuildSyntheticDrawing(Scheme(), {300, 0, false});
    RefreshFields(Scheme());
    std::set<std::string> kinds;
    std::set<std::string> captions;
    for (const TPrimitives *collection :
        std::initializer_list<const TPrimitives *> {&Scheme().Elems(), &Scheme().Wires()}) {
        for (const auto &prim : collection->Items()) {
            for (int i = 1; i <= prim->LabelCount(); ++i) {
                SCOPED_TRACE(prim->Name() + " mark " + std::to_string(i));
                EXPECT_EQ(prim->Label(i).caption, prim->ExpandMask(prim->Kind().Mark(i).mask));
                kinds.insert(prim->Kind().Id());
                captions.insert(prim->Label(i).caption);
            }
        }
    }
    // Several kinds with marks, and captions that tell primitives of one kind apart.
    EXPECT_GE(kinds.size(), 4u);
    EXPECT_GT(captions.size(), 300u);
}

} // namespace
} // namespace velmora
