/*
 * Carries the core's requests for messages, status texts, progress and a busy cursor to Qt. A
 * message maps its kind and button set to QMessageBox values, runs the box modally and maps the
 * pressed button back to a MsgAnswer. Status, hint and progress calls go straight to the status
 * panel, which this object does not own, with std::string texts converted from UTF-8. The busy
 * cursor uses the application-wide override cursor, which messages also look at.
 */
#include "gui/app/GuiHost.h"

#include "gui/app/StatusPanel.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace velmora {

namespace {

// A kind outside the listed cases gets a box without an icon.
QMessageBox::Icon IconOf(MsgKind kind)
{
    switch (kind) {
    case MsgKind::Warning:
        return QMessageBox::Warning;
    case MsgKind::Error:
        return QMessageBox::Critical;
    case MsgKind::Information:
        return QMessageBox::Information;
    case MsgKind::Confirmation:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ButtonsOf(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok:
        return QMessageBox::Ok;
    case MsgButtons::OkHelp:
        return QMessageBox::Ok | QMessageBox::Help;
    case MsgButtons::YesNoHelp:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Help;
    case MsgButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// Takes the value QMessageBox::exec() returns. Whatever is not Yes, No, Cancel or Help counts as
// Ok.
MsgAnswer AnswerOf(int button)
{
    switch (button) {
    case QMessageBox::Yes:
        return MsgAnswer::Yes;
    case QMessageBox::No:
        return MsgAnswer::No;
    case QMessageBox::Cancel:
        return MsgAnswer::Cancel;
    case QMessageBox::Help:
        return MsgAnswer::Help;
    default:
        return MsgAnswer::Ok;
    }
}

// Closing the box from its frame counts as the safe answer.
QMessageBox::StandardButton EscapeButtonOf(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::YesNoHelp:
        return QMessageBox::No;
    case MsgButtons::YesNoCancel:
        return QMessageBox::Cancel;
    default:
        return QMessageBox::Ok;
    }
}

} // namespace

QString MessageBoxText(const std::string &text)
{
    // The pairs must go first: "a\r\nb" becomes "a\nb", while replacing the lone "\r" first would
    // leave "a\n\nb", an extra empty line.
    QString result = QString::fromStdString(text);
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return result;
}

MsgAnswer GuiHost::Message(
    MsgKind kind, const std::string &title, const std::string &text, MsgButtons buttons)
{
    QMessageBox box(IconOf(kind), QString::fromStdString(title), MessageBoxText(text),
        ButtonsOf(buttons), window_);
    box.setEscapeButton(EscapeButtonOf(buttons));
    // A box shown while the hourglass is up must still take the mouse.
    const bool busy = QApplication::overrideCursor() != nullptr;
    // Override cursors form a stack, so the arrow is laid over the hourglass here and taken off
    // after the box, which brings the hourglass back.
    if (busy)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int answer = box.exec();
    if (busy)
        QApplication::restoreOverrideCursor();
    return AnswerOf(answer);
}

void GuiHost::ShowStatus(const std::string &text)
{
    status_->ShowMessage(QString::fromStdString(text), false);
}

void GuiHost::ShowStatusError(const std::string &text)
{
    status_->ShowMessage(QString::fromStdString(text), true);
}

void GuiHost::ShowMenuHint(const std::string &text)
{
    status_->ShowMenuHint(QString::fromStdString(text));
}

void GuiHost::ProgressStart(int minimum, int maximum)
{
    status_->ProgressStart(minimum, maximum);
}

void GuiHost::ProgressStep(int position)
{
    status_->ProgressStep(position);
}

void GuiHost::ProgressStop()
{
    status_->ProgressStop();
}

void GuiHost::SetBusy(bool busy)
{
    // Each true pushes one cursor and each false pops one, so the calls must come in pairs; nested
    // pairs keep the hourglass until the outermost false.
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

} // namespace velmora
