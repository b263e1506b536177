#pragma once

#include "core/app/HelpTopic.h"

#include <QString>

class QBoxLayout;
class QDialog;
class QPushButton;

namespace velmora {

// The buttons the dialogs end with: OK accepts, "&Отмена" rejects and "&Помощь" (with F1)
// opens the dialog's help topic.
struct DialogButtons
{
    QPushButton *ok = nullptr;
    QPushButton *cancel = nullptr;
    QPushButton *help = nullptr;
};

// The object dialogs spell their OK "О&К" in Cyrillic letters, the decoration dialogs "O&K" in
// Latin ones; each family keeps the spelling its users have always seen.
inline const QString kCyrillicOk = QStringLiteral("О&К");
inline const QString kLatinOk = QStringLiteral("O&K");

// Appends the buttons to the layout, a help button only for a topic. OK is the default
// button but not wired: dialogs that check before they close connect it themselves.
DialogButtons AddDialogButtons(
    QDialog &dialog, QBoxLayout &layout, HelpTopic helpTopic, const QString &okText = kCyrillicOk);

// The right-aligned row of those buttons that ends a dialog which closes on OK without a check
// of its own: OK accepts. Returns the OK button.
QPushButton *AddAcceptingButtonRow(
    QDialog &dialog, QBoxLayout &layout, HelpTopic helpTopic, const QString &okText = kCyrillicOk);

} // namespace velmora
