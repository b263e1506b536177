#pragma once

#include "core/host/TextMetrics.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class TFramePrim;
class TImagePrim;
class TParagraph;
class TSchemeEditor;

// What the property dialogs of the paragraph, the frame and the picture edit: each is filled
// from its decoration, changed by the dialog's controls and, when the user accepts, applied as
// one undoable property change that marks the scheme changed.

// Extra line spacing in percent of the text height, as the paragraph and table dialogs offer it.
inline constexpr int kMinInterval = -100;
inline constexpr int kMaxInterval = 5000;

struct TParagraphEdit
{
    std::vector<std::string> lines;
    std::uint8_t alignment = 0;
    int interval = 0;
    FontSpec font;

    static TParagraphEdit Of(const TParagraph &paragraph);
    // The lines as the text box holds them, one after the other with line breaks between. An
    // empty text has no lines, and a break at the very end opens no line of its own, so an
    // empty last line is given a break after it.
    std::string Text() const;
    void SetText(const std::string &text);
    // Why OK cannot take the lines: each must come back from the file exactly as typed
    // (TypedTextFault), and the line that ends a paragraph's block in the file cannot be one of
    // them; the font's name must be one the file can hold (FontNameFault). None when the
    // paragraph can be stored.
    std::optional<std::string> Fault() const;
    // Interval, alignment, font, then the lines.
    void Apply(TSchemeEditor &editor, TParagraph &paragraph) const;
};

struct TFrameEdit
{
    int styleCode = 0; // the frame's line style code, 0 to 4
    unsigned colour = 0;

    static TFrameEdit Of(const TFramePrim &frame);
    void Apply(TSchemeEditor &editor, TFramePrim &frame) const;
};

struct TImageEdit
{
    std::string fileName;
    bool autoSize = false;
    bool center = false;
    bool stretch = false;

    static TImageEdit Of(const TImagePrim &image);
    // The switches (auto-size, centre, stretch), then the picture of the file. A file whose
    // picture does not load, or whose name the scheme file could not hold, is reported and
    // changes nothing: the decoration keeps its picture and its name, and the dialog stays open
    // for another name. False in that case.
    bool Apply(TSchemeEditor &editor, TImagePrim &image) const;
};

} // namespace velmora
