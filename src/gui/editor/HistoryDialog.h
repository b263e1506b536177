#pragma once

#include <QDialog>

#include <optional>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace velmora {

// The history of one scheme window, oldest action first: choosing an action undoes every
// done action from the newest down to it, or redoes every undone one up to it.
class HistoryDialog : public QDialog
{
    Q_OBJECT

public:
    HistoryDialog(
        const std::vector<std::string> &descriptions, int undoneCount, QWidget *parent = nullptr);

    // The item accepted, or none when the dialog was closed.
    static std::optional<int> Choose(
        const std::vector<std::string> &descriptions, int undoneCount, QWidget *parent);

    // The record the user picked, or -1 before any pick.
    int PickedRow() const;

private:
    void ShowChoice();

    QListWidget *list_;
    QLabel *message_;
    QPushButton *ok_;
    int undoneCount_;
};

} // namespace velmora
