/*
 * Moves groups of objects between a scheme and the clipboard as scheme text. Copying writes the
 * selection out as lines; pasting hands a copy of those lines to InsertPrimitives, which runs them
 * through a reader. InsertPrimitives also serves restoring, where the renaming pass after the read
 * is left out.
 */
#include "core/document/Transfer.h"

#include "core/text/Translation.h"

#include "core/document/SchemeReader.h"
#include "core/document/SchemeText.h"

#include <utility>

namespace velmora {

void InsertPrimitives(TSchemeDocument &document, std::vector<std::string> lines, bool paste,
    Point insertionPoint, std::vector<TSchemeObject *> *collect)
{
    if (lines.empty())
        return;
    UiHost &host = document.Host();
    TSchemeReader reader(document, paste ? TReadMode::Paste : TReadMode::Restore);
    reader.SetInsertionPoint(insertionPoint);
    // The insertion point and the collect list are set before Read, since reading is what creates
    // the objects.
    reader.SetCollectList(collect);
    TLineSource source(std::move(lines));
    reader.Read(source);
    if (paste) {
        host.ShowStatus(Tr("Transfer", "Определение меток..."));
        // Pasted names were taken as written; now each gets the lowest free one of its kind.
        const std::vector<TSchemeObject *> pasted = document.Scheme().Selection().Items();
        // The loop runs over its own copy of the selection, so nothing done to an object here can
        // disturb the iteration.
        for (TSchemeObject *object : pasted) {
            if (TPrimitive *prim = object->AsPrimitive()) {
                // The name is settled before the marks are refreshed, so a mark that shows the
                // name gets the new one.
                prim->MakeUniqueName();
                prim->RefreshMarks();
            }
        }
    }
    host.ShowStatus("");
}

void CopySelection(const TScheme &scheme, TClipboard &clipboard)
{
    UiHost &host = scheme.Host();
    BusyCursor busy(host);
    host.ShowStatus(Tr("Transfer", "Копирование примитивов..."));
    std::vector<std::string> lines;
    ObjectsToText(scheme.Selection().Items(), lines, true, host);
    clipboard.Fill(std::move(lines));
    host.ShowStatus(Tr("Transfer", "Примитивы скопированы"));
}

void PasteClipboard(TSchemeDocument &document, const TClipboard &clipboard, Point insertionPoint)
{
    BusyCursor busy(document.Host());
    InsertPrimitives(document, clipboard.Lines(), true, insertionPoint);
    document.SetSaved(false);
}

} // namespace velmora
