/*
 * Picks the property dialog that matches a decoration's kind, runs it modally and tells the caller
 * whether it was accepted. The changes themselves are made by the dialog's own accept(), before
 * exec() returns.
 */
#include "gui/decorations/DecorationDialogs.h"

#include "core/decorations/FramePrim.h"
#include "core/decorations/ImagePrim.h"
#include "core/decorations/Paragraph.h"
#include "core/decorations/TablePrim.h"
#include "gui/decorations/FrameDialog.h"
#include "gui/decorations/ImageDialog.h"
#include "gui/decorations/ParagraphDialog.h"
#include "gui/decorations/TableDialog.h"

#include <memory>

namespace velmora {

// The casts rely on Kind() naming the real class of the decoration. Editor and decoration are
// passed by reference and must live until the dialog closes.
bool EditDecoration(TSchemeEditor &editor, TDecoration &decoration, QWidget *parent)
{
    std::unique_ptr<QDialog> dialog;
    switch (decoration.Kind()) {
    case DecorationKind::Paragraph:
        dialog = std::make_unique<ParagraphDialog>(
            editor, static_cast<TParagraph &>(decoration), parent);
        break;
    case DecorationKind::Frame:
        dialog
            = std::make_unique<FrameDialog>(editor, static_cast<TFramePrim &>(decoration), parent);
        break;
    case DecorationKind::Picture:
        dialog
            = std::make_unique<ImageDialog>(editor, static_cast<TImagePrim &>(decoration), parent);
        break;
    case DecorationKind::Table:
        dialog
            = std::make_unique<TableDialog>(editor, static_cast<TTablePrim &>(decoration), parent);
        break;
    case DecorationKind::Inscription:
        // An inscription has its own dialog, which the scheme window opens.
        break;
    }
    // With no dialog made, as for an inscription, the result is false, the same as for a cancelled
    // one.
    return dialog && dialog->exec() == QDialog::Accepted;
}

} // namespace velmora
