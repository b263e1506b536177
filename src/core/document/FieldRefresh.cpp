/*
 * Walks the scheme once, passing one set of mark plans through all elements and wires before the
 * decorations refresh their values, with a status message at either end.
 */
#include "core/document/FieldRefresh.h"

#include "core/text/Translation.h"

#include "core/calc/CalcPass.h"
#include "core/model/Decoration.h"
#include "core/model/Marks.h"

namespace velmora {

void RefreshFields(TScheme &scheme)
{
    UiHost &host = scheme.Host();
    // Named so that it lasts until the function returns; a temporary would end at once.
    BusyCursor busy(host);
    host.ShowStatus(Tr("FieldRefresh", "Обновление меток и таблиц..."));
    // Nothing changes while the fields are computed, so every quantity is computed once.
    TCalcPass pass(scheme);
    MarkPlans plans;
    for (const auto &prim : scheme.Elems().Items())
        prim->RefreshMarks(plans);
    for (const auto &prim : scheme.Wires().Items())
        prim->RefreshMarks(plans);
    for (const auto &decoration : scheme.Decorations())
        decoration->RefreshValues();
    host.ShowStatus(Tr("FieldRefresh", "Поля обновлены"));
}

} // namespace velmora
