#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace velmora::test {

// Runs `answer` on each modal window of type Dialog that `action` opens, in the order they
// open, until `answer` has been called `count` times; a modal window of another type is left
// alone. Returns how many windows were answered.
template<typename Dialog>
int AnswerModal(
    int count, const std::function<void(Dialog &)> &answer, const std::function<void()> &action)
{
    int answered = 0;
    QWidget *last = nullptr;
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (!dialog || dialog == last || answered >= count || !dialog->isVisible())
            return;
        last = dialog;
        ++answered;
        answer(*dialog);
    });
    timer.start();
    action();
    return answered;
}

} // namespace velmora::test
