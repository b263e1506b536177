#include "gui/app/StatusPanel.h"

#include "core/app/DocumentSettings.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// The panels' widths at the classic 8-point font; a larger font widens them in proportion.
int ScaledWidth(const QWidget *widget, int classicWidth)
{
    const int classicAverage = 6;
    const int average = QFontMetrics(widget->font()).averageCharWidth();
    return std::max(classicWidth, classicWidth * average / classicAverage);
}

// A message can be longer than any window is wide (a long path, a hand-off of many kilobytes).
// The message panel takes the width the status bar gives it and elides the rest, instead of
// widening the main window; its text stays whole for whoever reads it, and shows whole as the
// panel's tool tip.
class MessageLabel final : public QLabel
{
public:
    explicit MessageLabel(QWidget *parent) : QLabel(parent)
    {
        setSizePolicy(QSizePolicy::Ignored, sizePolicy().verticalPolicy());
    }

protected:
    void paintEvent(QPaintEvent * /*event*/) override
    {
        QPainter painter(this);
        drawFrame(&painter);
        const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
        // Cut in the middle: the start says what happened, the end (a file name, the
        // system's reason) says to what and why.
        const QString shown = fontMetrics().elidedText(text(), Qt::ElideMiddle, area.width());
        setToolTip(shown == text() ? QString() : text());
        style()->drawItemText(&painter, area,
            static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment())), palette(),
            isEnabled(), shown, foregroundRole());
    }
};

} // namespace

StatusPanel::StatusPanel(QWidget *parent) : QStatusBar(parent)
{
    setObjectName("StatusPanel");
    setSizeGripEnabled(true);
    saved_ = AddPanel(new QLabel(this), 32, 0);
    saved_->setObjectName("SavedPanel");
    coord_ = AddPanel(new QLabel(this), 76, 0);
    coord_->setObjectName("CoordPanel");
    elems_ = AddCountPanel();
    elems_->setObjectName("ElemsPanel");
    wires_ = AddCountPanel();
    wires_->setObjectName("WiresPanel");
    scale_ = AddPanel(new QLabel(this), 44, 0);
    scale_->setObjectName("ScalePanel");
    scale_->setToolTip(tr("Масштаб"));
    scale_->setAlignment(Qt::AlignCenter);
    message_ = AddPanel(new MessageLabel(this), 0, 1);
    message_->setObjectName("MessagePanel");
    message_->setText(tr("Библиотека примитивов не подключена"));
    method_ = new QLabel(this);
    method_->setObjectName("MethodPanel");
    method_->setFrameShape(QFrame::Panel);
    method_->setFrameShadow(QFrame::Sunken);
    method_->setTextFormat(Qt::PlainText);
    addPermanentWidget(method_);
    method_->hide();

    gauge_ = new SimpleGauge(coord_);
    gauge_->setObjectName("Gauge");
    gauge_->hide();
}

void StatusPanel::ShowFaultMethod(const QString &name)
{
    method_->setText(name.isEmpty() ? QString() : tr("Токи КЗ: %1").arg(name));
    method_->setVisible(!name.isEmpty());
}

QLabel *StatusPanel::AddPanel(QLabel *panel, int width, int stretch)
{
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    if (width > 0)
        panel->setFixedWidth(ScaledWidth(panel, width));
    panel->setTextFormat(Qt::PlainText);
    addWidget(panel, stretch);
    return panel;
}

QLabel *StatusPanel::AddCountPanel()
{
    QLabel *panel = AddPanel(new QLabel(this), 40, 0);
    // Wide enough for the counts of the largest schemes, six digits, whatever the font.
    panel->setText(QStringLiteral("999999"));
    panel->setFixedWidth(std::max(panel->minimumWidth(), panel->sizeHint().width()));
    panel->clear();
    return panel;
}

void StatusPanel::ShowMessage(const QString &text, bool error)
{
    QPalette palette = message_->palette();
    palette.setColor(QPalette::WindowText, error ? QColor(128, 0, 0) : QColor(Qt::black));
    message_->setPalette(palette);
    QFont font = message_->font();
    font.setBold(error);
    message_->setFont(font);
    message_->setText(text);
    message_->repaint();
}

void StatusPanel::ShowMenuHint(const QString &hint)
{
    // The status bar hides its normal widgets while it shows a message of its own.
    if (hint.isEmpty())
        clearMessage();
    else
        showMessage(hint);
    repaint();
}

void StatusPanel::SetPanelText(QLabel *panel, const QString &text)
{
    panel->setText(text);
    panel->repaint();
}

QString StatusPanel::ScaleText(double scale)
{
    return QStringLiteral("%1 %").arg(std::lround(scale * 100));
}

void StatusPanel::ProgressStart(int minimum, int maximum)
{
    gauge_->SetMin(minimum);
    gauge_->SetMax(maximum);
    // The gauge may have widened the range: an empty range starts one below its minimum.
    gauge_->SetPosition(gauge_->Min());
    gauge_->setGeometry(coord_->rect());
    gauge_->show();
    gauge_->repaint();
}

void StatusPanel::ProgressStep(int position)
{
    gauge_->SetPosition(position);
}

void StatusPanel::ProgressStop()
{
    gauge_->hide();
}

void StatusPanel::resizeEvent(QResizeEvent *event)
{
    QStatusBar::resizeEvent(event);
    gauge_->setGeometry(coord_->rect());
}

void ShowFaultMethod(StatusPanel &status, const AnalysisOptions &options)
{
    const FaultMethod method = SettingsFaultMethod(options);
    status.ShowFaultMethod(method == FaultMethod::Classic
            ? QString()
            : QString::fromStdString(std::string(FaultMethodName(method))));
}

} // namespace velmora
