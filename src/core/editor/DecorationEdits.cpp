/*
 * Moves the properties of paragraphs, frames and pictures between a decoration and the plain
 * values that a dialog edits. Of copies them out, and Apply writes them back within one
 * ChangeProperties call, so they change together. Text that could not be stored is turned down
 * before that call: a picture's Apply checks by itself, while a paragraph's Apply relies on Fault
 * having been asked first.
 */
#include "core/editor/DecorationEdits.h"

#include "core/text/Translation.h"

#include "core/decorations/FramePrim.h"
#include "core/decorations/ImagePrim.h"
#include "core/decorations/Paragraph.h"
#include "core/editor/PropertyChange.h"
#include "core/editor/SchemeEditor.h"
#include "core/text/TypedText.h"

#include <algorithm>

namespace velmora {

TParagraphEdit TParagraphEdit::Of(const TParagraph &paragraph)
{
    return {paragraph.lines, paragraph.alignment, paragraph.interval, paragraph.Font()};
}

std::string TParagraphEdit::Text() const
{
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) {
        text += (i > 0 ? "\n" : "") + lines[i];
    }
    // An empty last line needs a break of its own, or it would not come back.
    if (!lines.empty() && lines.back().empty()) {
        // The lines "a" and "" join to "a" and one break, which SetText would read as a single
        // line; the second break brings the empty one back.
        text += "\n";
    }
    return text;
}

void TParagraphEdit::SetText(const std::string &text)
{
    lines.clear();
    size_t start = 0;
    while (start < text.size()) {
        // Without a further break, find gives npos and the end of the text is taken instead. start
        // then lies past the size, which ends the loop.
        const size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

// Reports the first fault found, going through the lines in order and then the font name. Lines
// are numbered from 1 in the messages.
std::optional<std::string> TParagraphEdit::Fault() const
{
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string line = std::to_string(i + 1);
        if (lines[i] == TParagraph::kEndLine) {
            return WithValues(Tr("ParagraphEdit",
                                  "Абзац, строка %1: строка «%2» в файле схемы завершает абзац, "
                                  "поэтому в тексте её "
                                  "записать нельзя"),
                {line, lines[i]});
        }
        if (auto fault = TypedTextFault(lines[i])) {
            return WithValues(Tr("ParagraphEdit", "Абзац, строка %1: %2"), {line, *fault});
        }
    }
    return FontNameFault(font.name);
}

void TParagraphEdit::Apply(TSchemeEditor &editor, TParagraph &paragraph) const
{
    // Nothing is checked here, so the lines and the font must already have passed Fault.
    ChangeProperties(editor, paragraph, [&] {
        paragraph.interval = interval;
        paragraph.alignment = alignment;
        paragraph.SetFont(font);
        paragraph.lines = lines;
    });
}

TFrameEdit TFrameEdit::Of(const TFramePrim &frame)
{
    return {static_cast<int>(frame.PenStyle()), frame.Colour()};
}

void TFrameEdit::Apply(TSchemeEditor &editor, TFramePrim &frame) const
{
    ChangeProperties(editor, frame, [&] {
        frame.SetPenStyleCode(styleCode);
        frame.SetColour(colour);
    });
}

TImageEdit TImageEdit::Of(const TImagePrim &image)
{
    return {image.FileName(), image.AutoSize(), image.Center(), image.Stretch()};
}

bool TImageEdit::Apply(TSchemeEditor &editor, TImagePrim &image) const
{
    // The scheme keeps the picture by its file name, which must come back from the file as it
    // is, or the picture is lost at the next opening.
    if (const auto fault = TypedTextFault(fileName)) {
        editor.Ui().Warning(WithValues(Tr("PictureEdit", "Рисунок, имя файла: %1"), {*fault}));
        return false;
    }
    // Tried before ChangeProperties begins, so a file that cannot be loaded leaves the switches
    // alone as well as the picture.
    if (!image.CanLoad(fileName)) {
        editor.Ui().Error(TImagePrim::CannotLoadMessage(fileName), MsgButtons::OkHelp);
        return false;
    }
    ChangeProperties(editor, image, [&] {
        image.SetAutoSize(autoSize);
        image.SetCenter(center);
        image.SetStretch(stretch);
        image.LoadPicture(fileName);
    });
    return true;
}

} // namespace velmora
