#include "core/document/FieldRefresh.h"

#include "core/calc/CalcPass.h"
#include "core/decorations/TablePrim.h"

namespace velmora {

void RefreshFields(TScheme &scheme)
{
    UiHost &host = scheme.Host();
    BusyCursor busy(host);
    host.ShowStatus("Обновление меток и таблиц...");
    // Nothing changes while the fields are computed, so every quantity is computed once.
    TCalcPass pass(scheme);
    for (const auto &prim : scheme.Elems().Items())
        prim->RefreshMarks();
    for (const auto &prim : scheme.Wires().Items())
        prim->RefreshMarks();
    for (const auto &decoration : scheme.Decorations()) {
        if (auto *table = dynamic_cast<TTablePrim *>(decoration.get())) {
            table->RebuildTable(table->Mask());
            // An auto-sized table takes the size of its new rows.
            table->SetAutoSize(table->AutoSize());
        }
    }
    host.ShowStatus("Поля обновлены");
}

} // namespace velmora
