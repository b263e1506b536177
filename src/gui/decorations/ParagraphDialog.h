#pragma once

#include "core/editor/DecorationEdits.h"

#include <QDialog>

class QCheckBox;
class QSpinBox;
class QTextEdit;

namespace velmora {

class AlignmentGroup;
class TParagraph;
class TSchemeEditor;

// The paragraph dialog "Абзац": the text in the paragraph's font and alignment, the
// alignment, the line interval and the font. OK applies them as one undoable change. Object
// names: "ParagraphDlg", "TextMemo", "AligmentGroup", "IntervalSpinEdit",
// "FontBtn", "OKBtn", "CancelBtn", "HelpBtn".
class ParagraphDialog : public QDialog
{
    Q_OBJECT

public:
    ParagraphDialog(TSchemeEditor &editor, TParagraph &paragraph, QWidget *parent = nullptr);

    // What OK would apply.
    TParagraphEdit Edit() const;

    void accept() override;

private:
    void ShowAlignment(std::uint8_t alignment);
    void ShowFont();
    void FontBtnClick();

    TSchemeEditor *editor_;
    TParagraph *paragraph_;
    // The text box's alignment and font, which OK gives the paragraph.
    std::uint8_t alignment_;
    FontSpec font_;
    QTextEdit *textMemo_;
    AlignmentGroup *alignmentGroup_;
    QSpinBox *intervalSpinEdit_;
};

} // namespace velmora
