#pragma once

class QBoxLayout;
class QDialog;
class QPushButton;

namespace velmora {

// The buttons every object dialog ends with: "О&К" accepts, "&Отмена" rejects and "&Помощь"
// (with F1) opens the dialog's help topic.
struct TDialogButtons
{
    QPushButton *ok = nullptr;
    QPushButton *cancel = nullptr;
    QPushButton *help = nullptr;
};

// Appends the buttons to the layout, a help button only for a topic above 0. OK is not wired:
// dialogs that check before they close connect it themselves.
TDialogButtons AddDialogButtons(QDialog &dialog, QBoxLayout &layout, int helpTopic);

} // namespace velmora
