// Finding primitives by name or designation: a substring in either case, Latin and Cyrillic,
// elements before wires in the scheme's order, over the names and the texts of the marks.
#include "support/ModelFixtures.h"

#include "core/editor/SchemeSearch.h"
#include "core/model/Elem.h"
#include "core/model/Wire.h"

#include <string>
#include <vector>

namespace velmora::test {
namespace {

class SchemeSearchTest : public SchemeFixture
{
protected:
    SchemeSearchTest()
    {
        for (const char *name : {"QF1", "Ввод-1", "ввод-2", "QF12", "Ёлка", "Елка"})
            AddElem("Q", {100, 100})->ForceName(name);
        // A designation written on the sheet, not the name.
        TElem *cabinet = AddElem("Q", {300, 100});
        cabinet->ForceName("Q7");
        cabinet->Label(1).caption = "ЩР-3 Щит рабочий";
        AddWire("К", {100, 400})->ForceName("К1");
    }

    std::vector<std::string> Found(const char *query) const
    {
        std::vector<std::string> names;
        for (const TPrimitive *prim : FindPrimitives(*scheme, query))
            names.push_back(prim->Name());
        return names;
    }
};

TEST_F(SchemeSearchTest, QueriesFindTheirPrimitivesInTheSchemesOrder)
{
    struct Case
    {
        const char *query;
        std::vector<std::string> found;
    };
    const Case cases[] = {
        {"qf", {"QF1", "QF12"}},
        {"QF1", {"QF1", "QF12"}},
        {"QF12", {"QF12"}},
        {"ВВОД", {"Ввод-1", "ввод-2"}},
        {"вВоД-2", {"ввод-2"}},
        // Ё is a letter of its own: it finds only itself, in either case.
        {"ё", {"Ёлка"}},
        {"ЕЛКА", {"Елка"}},
        // The designation on a mark counts as the name does.
        {"щр-3", {"Q7"}},
        {"рабочий", {"Q7"}},
        // Elements first, then wires.
        {"1", {"QF1", "Ввод-1", "QF12", "К1"}},
        {"к1", {"К1"}},
        {"", {}},
        {"Ввод-3", {}},
        {"QF123", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(Found(c.query), c.found);
    }
}

} // namespace
} // namespace velmora::test
