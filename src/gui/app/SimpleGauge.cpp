#include "gui/app/SimpleGauge.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace velmora {

SimpleGauge::SimpleGauge(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SimpleGauge::SetMin(int value)
{
    min_ = value;
    if (value >= max_)
        max_ = value + 1;
    SetPosition(position_);
}

void SimpleGauge::SetMax(int value)
{
    max_ = value;
    if (min_ >= value)
        min_ = value - 1;
    SetPosition(position_);
}

int SimpleGauge::FilledWidth() const
{
    // In 64 bits: a range of millions times a width of hundreds does not fit 32.
    return static_cast<int>(static_cast<long long>(position_ - min_) * width() / (max_ - min_));
}

void SimpleGauge::SetPosition(int value)
{
    position_ = std::clamp(value, min_, max_);
    if (!isVisible())
        return;
    const int filled = FilledWidth();
    if (filled == paintedWidth_)
        return;
    const int left = std::min(filled, paintedWidth_);
    // At once: the operation that steps does not return to the event loop until it ends.
    repaint(QRect(left, 0, std::abs(filled - paintedWidth_), height()));
    // Asked for once: a window not on the screen yet paints nothing now, and the first paint
    // it gets paints the whole bar.
    paintedWidth_ = filled;
}

void SimpleGauge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int filled = FilledWidth();
    painter.fillRect(QRect(0, 0, filled, height()), barColor_);
    painter.fillRect(QRect(filled, 0, width() - filled, height()),
        parentWidget() ? parentWidget()->palette().window() : palette().window());
    paintedWidth_ = filled;
}

} // namespace velmora
