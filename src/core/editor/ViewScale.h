#pragma once

#include "core/library/Geometry.h"

#include <optional>
#include <span>
#include <vector>

namespace velmora {

class TSchemeObject;

// The scale of a scheme window: screen pixels per scheme unit. The window draws the scheme
// plane through one transformation of this scale; the editor never sees it and works in
// scheme units whatever the user looks at.
class ViewScale
{
public:
    static constexpr double kMinimum = 0.10;
    static constexpr double kMaximum = 8.00;

    double Value() const { return value_; }
    // Held between the minimum and the maximum.
    void Set(double value);
    // The next step of the zoom ladder above or below the current scale; a scale between two
    // steps (after a fit) goes to the nearer step in that direction.
    void StepIn();
    void StepOut();
    // The rounded percentage the status bar shows.
    int Percent() const;

    // The ladder the zoom keys and the wheel step along, in percent.
    static std::span<const int> Steps();

private:
    double value_ = 1.0;
};

// The largest scale at which the rectangle fits the client area, held inside the scale's
// limits; none for an empty rectangle or client area.
std::optional<double> FitScale(const Rect &extent, int clientWidth, int clientHeight);

// The rectangle around every object's bounds; none for no objects.
std::optional<Rect> BoundsOfObjects(const std::vector<TSchemeObject *> &objects);

} // namespace velmora
