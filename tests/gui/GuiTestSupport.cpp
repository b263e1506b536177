#include "GuiTestSupport.h"

#include "app/StatusPanel.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTimer>

namespace velmora::test {

MainFormFixture::MainFormFixture() : startFolder_(QDir::currentPath())
{
    Start();
}

void MainFormFixture::Start()
{
    const QString program = folder_.filePath(QStringLiteral("velmora"));
    form_ = std::make_unique<TMainForm>(
        TProgramFiles(program, folder_.filePath(QStringLiteral("config"))));
    form_->show();
}

void MainFormFixture::Shutdown()
{
    form_->close();
    form_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

MainFormFixture::~MainFormFixture()
{
    form_.reset();
    QDir::setCurrent(startFolder_);
}

QString MainFormFixture::CopyOfExample(const char *name) const
{
    const QString target = folder_.filePath(QString::fromUtf8(name));
    QFile::copy(QStringLiteral(VELMORA_EXAMPLES_DIR "/") + QString::fromUtf8(name), target);
    QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return target;
}

QString MainFormFixture::PanelText(const char *panel) const
{
    return form_->Status().findChild<QLabel *>(QString::fromUtf8(panel))->text();
}

bool MainFormFixture::Enabled(const char *item) const
{
    return form_->Item(item)->isEnabled();
}

std::vector<AnsweredBox> AnswerBoxes(
    std::vector<QMessageBox::StandardButton> answers, const std::function<void()> &action)
{
    std::vector<AnsweredBox> boxes;
    size_t next = 0;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        boxes.push_back({box->windowTitle(), box->text()});
        const QMessageBox::StandardButton answer
            = next < answers.size() ? answers[next++] : QMessageBox::Cancel;
        if (QAbstractButton *button = box->button(answer))
            button->click();
        else
            box->reject();
    });
    timer.start();
    action();
    return boxes;
}

int AnswerModals(
    const std::function<bool(QWidget &modal)> &handler, const std::function<void()> &action)
{
    int answered = 0;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (QWidget *modal = QApplication::activeModalWidget(); modal && handler(*modal))
            ++answered;
    });
    timer.start();
    action();
    return answered;
}

} // namespace velmora::test
