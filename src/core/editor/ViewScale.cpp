/*
 * Keeps a window's zoom factor within its limits, moves it along a fixed ladder of percentages,
 * and works out the scale that fits a rectangle into a client area. Stepping assigns through Set,
 * so it obeys the same limits as a direct change. BoundsOfObjects gives a rectangle in the form
 * FitScale takes.
 */
#include "core/editor/ViewScale.h"

#include "core/model/SchemeObject.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velmora {

namespace {

// Must stay ascending: StepIn takes the first larger entry, StepOut walks backwards to the first
// smaller one.
constexpr std::array<int, 16> kSteps {
    10, 15, 25, 33, 50, 67, 75, 100, 125, 150, 200, 250, 300, 400, 600, 800};

// Steps compare in percent with a margin, so that 0.33 after a division counts as the step 33.
constexpr double kSameStep = 0.5;

} // namespace

void ViewScale::Set(double value)
{
    value_ = std::clamp(value, kMinimum, kMaximum);
}

void ViewScale::StepIn()
{
    const double percent = value_ * 100;
    // At 0.40 this picks 50; at 8.00 nothing is larger and the scale stays.
    for (const int step : kSteps)
        if (step > percent + kSameStep) {
            Set(step / 100.0);
            return;
        }
}

void ViewScale::StepOut()
{
    const double percent = value_ * 100;
    for (auto step = kSteps.rbegin(); step != kSteps.rend(); ++step)
        if (*step < percent - kSameStep) {
            Set(*step / 100.0);
            return;
        }
}

int ViewScale::Percent() const
{
    return static_cast<int>(std::lround(value_ * 100));
}

std::span<const int> ViewScale::Steps()
{
    return kSteps;
}

std::optional<double> FitScale(const Rect &extent, int clientWidth, int clientHeight)
{
    // Converted before subtracting, because the difference of two 32-bit edges can overflow.
    const double width = static_cast<double>(extent.right) - extent.left;
    const double height = static_cast<double>(extent.bottom) - extent.top;
    if (width <= 0 || height <= 0 || clientWidth <= 0 || clientHeight <= 0)
        return std::nullopt;
    const double scale = std::min(clientWidth / width, clientHeight / height);
    return std::clamp(scale, ViewScale::kMinimum, ViewScale::kMaximum);
}

std::optional<Rect> BoundsOfObjects(const std::vector<TSchemeObject *> &objects)
{
    std::optional<Rect> bounds;
    for (const TSchemeObject *object : objects) {
        const Rect r = object->BoundsRect();
        bounds = bounds ? UniteRects(*bounds, r) : r;
    }
    return bounds;
}

} // namespace velmora
