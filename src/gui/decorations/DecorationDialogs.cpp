#include "gui/decorations/DecorationDialogs.h"

#include "core/decorations/FramePrim.h"
#include "core/decorations/ImagePrim.h"
#include "core/decorations/Paragraph.h"
#include "core/decorations/TablePrim.h"
#include "gui/decorations/FrameDlg.h"
#include "gui/decorations/ImageDlg.h"
#include "gui/decorations/ParagraphDlg.h"
#include "gui/decorations/TableDlg.h"

#include <memory>

namespace velmora {

bool EditDecoration(TSchemeEditor &editor, TDecoration &decoration, QWidget *parent)
{
    std::unique_ptr<QDialog> dialog;
    if (auto *paragraph = dynamic_cast<TParagraph *>(&decoration))
        dialog = std::make_unique<TParagraphDlg>(editor, *paragraph, parent);
    else if (auto *frame = dynamic_cast<TFramePrim *>(&decoration))
        dialog = std::make_unique<TFrameDlg>(editor, *frame, parent);
    else if (auto *image = dynamic_cast<TImagePrim *>(&decoration))
        dialog = std::make_unique<TImageDlg>(editor, *image, parent);
    else if (auto *table = dynamic_cast<TTablePrim *>(&decoration))
        dialog = std::make_unique<TTableDlg>(editor, *table, parent);
    return dialog && dialog->exec() == QDialog::Accepted;
}

} // namespace velmora
