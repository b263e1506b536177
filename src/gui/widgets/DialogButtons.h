#pragma once

#include <QCoreApplication>
#include <QString>

#include <string_view>

class QBoxLayout;
class QDialog;
class QPushButton;

namespace velmora {

// A caption shared by every dialog, read in the interface's language each time it is used:
// the constants below exist before the program installs its translation, so they hold the
// source text and translate it when they become a QString.
struct SharedCaption
{
    const char *source;

    operator QString() const { return QCoreApplication::translate("DialogButtons", source); }
};

// The captions of the buttons the dialogs end with. OK is spelt in Cyrillic letters like
// every other caption of the program, so that its access key is the one under the Russian
// layout's "К".
// Help is in every dialog, so its access letter is one no other caption of the program uses;
// "П" stays free for the dialogs' own "Параметры", "Принять", "Показывать" and the like.
inline constexpr SharedCaption kOkCaption {QT_TRANSLATE_NOOP("DialogButtons", "О&К")};
inline constexpr SharedCaption kCancelCaption {QT_TRANSLATE_NOOP("DialogButtons", "&Отмена")};
inline constexpr SharedCaption kHelpCaption {QT_TRANSLATE_NOOP("DialogButtons", "Помо&щь")};

// What a dialog's row differs in: the captions of its accepting and rejecting buttons (the
// analysis window's "&Начать" and "&Закрыть"; no rejecting button for an empty caption), and the
// name under which the table of help topics knows the window when its class serves more than
// one (empty: the class).
struct ButtonRowOptions
{
    QString ok = kOkCaption;
    QString cancel = kCancelCaption;
    std::string_view window;

    static ButtonRowOptions Captions(const QString &ok, const QString &cancel)
    {
        return {ok, cancel, {}};
    }
    static ButtonRowOptions OfWindow(std::string_view window)
    {
        return {kOkCaption, kCancelCaption, window};
    }
};

// The buttons of the row: the accepting one is the dialog's default button, the rejecting one
// rejects, and help (with F1 anywhere in the dialog) opens the window's help topic.
struct DialogButtons
{
    QPushButton *ok = nullptr;
    QPushButton *cancel = nullptr;
    QPushButton *help = nullptr;
};

// Appends the row's buttons to the layout, in the order accept, reject, help. OK is not wired:
// dialogs that check before they close connect it themselves. A dialog with more buttons
// inserts them before help.
DialogButtons AddDialogButtons(
    QDialog &dialog, QBoxLayout &layout, const ButtonRowOptions &options = {});

// The right-aligned row of those buttons that ends a dialog which closes on OK without a check
// of its own: OK accepts. Returns the OK button.
QPushButton *AddAcceptingButtonRow(
    QDialog &dialog, QBoxLayout &layout, const ButtonRowOptions &options = {});

} // namespace velmora
