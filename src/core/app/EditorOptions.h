#pragma once

#include "core/app/Settings.h"

#include "core/text/Translation.h"

#include <array>

namespace velmora {

// What the editor options dialog edits: a copy of the editor's settings that the dialog's
// controls show and change, and that OK stores back into the settings. Cancel simply drops it.
struct TEditorOptions
{
    unsigned faultPointColor = 0;
    unsigned backColor = 0;
    int pictureColorDepth = 0;
    bool showScale = false;
    bool delWithWire = false;
    bool moveWithWire = false;
    bool showPageGrid = false;
    int wireWidth = 0;
    int elemWidth = 0;
    int historyCount = 0;
    int gridStepX = 1;
    int gridStepY = 1;
    FontSpec markFont;
    FontSpec inscriptionFont;
    int autosaveMinutes = 0;

    static TEditorOptions From(const TSettings &settings);
    // Stores every value, each held in its box's range. The caller then shows the change in
    // every open scheme: background, wire width, mark font, grid and page lines at once.
    void ApplyTo(TSettings &settings) const;

    friend bool operator==(const TEditorOptions &, const TEditorOptions &) = default;
};

struct TOptionRange
{
    int minimum;
    int maximum;
};

// The line widths and the undo depth are bytes. The grid steps are bytes as well, so their
// boxes stop at 255 too: a larger step would be stored as its low byte, 256 as no step at all.
inline constexpr TOptionRange kWidthRange {0, 255};
inline constexpr TOptionRange kHistoryCountRange {0, 255};
inline constexpr TOptionRange kGridStepRange {1, 255};
// Minutes between recovery copies, 0 for none: at most every two hours.
inline constexpr TOptionRange kAutosaveMinutesRange {0, 120};

// The colour depths of a saved picture, by the "PictureColorDepth" code 0 to 7; shown through
// Tr("ColorDepth", name).
inline constexpr std::array<const char *, 8> kColorDepthNames {
    TrNoop("ColorDepth", "(цвета экрана)"), TrNoop("ColorDepth", "1 бит (2 цвета)"),
    TrNoop("ColorDepth", "4 бита (16 цветов)"), TrNoop("ColorDepth", "8 бит (256 цветов)"),
    TrNoop("ColorDepth", "15 бит"), TrNoop("ColorDepth", "16 бит"), TrNoop("ColorDepth", "24 бит"),
    TrNoop("ColorDepth", "32 бит")};

} // namespace velmora
