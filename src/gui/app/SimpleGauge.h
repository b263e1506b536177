#pragma once

#include <QColor>
#include <QWidget>

namespace velmora {

// The progress bar of long operations. A step repaints only the strip of the bar that changed,
// so that loading a large scheme, which steps once per primitive, stays cheap.
class SimpleGauge : public QWidget
{
    Q_OBJECT

public:
    explicit SimpleGauge(QWidget *parent = nullptr);

    // The range always keeps its maximum above its minimum: a minimum at or above the maximum
    // pushes the maximum to minimum + 1, and the other way round.
    void SetMin(int value);
    void SetMax(int value);
    // Clamped into the range.
    void SetPosition(int value);

    int Min() const { return min_; }
    int Max() const { return max_; }
    int Position() const { return position_; }
    // The pixels the bar fills at the current position and width.
    int FilledWidth() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
    QColor barColor_ {0, 0, 128}; // navy
    // The width of the bar last painted or asked to be painted.
    int paintedWidth_ = 0;
};

} // namespace velmora
