#pragma once

#include <QHBoxLayout>

class QDialog;
class QPushButton;

namespace velmora {

// The row "O&K", "&Отмена", "&Помощь" that closes the decoration dialogs: OK accepts and is the
// default button, Cancel rejects, Help and F1 open the dialog's help topic.
class TDialogButtons : public QHBoxLayout
{
public:
    TDialogButtons(QDialog &dialog, int helpTopic);

    QPushButton *Ok() const { return ok_; }

private:
    QPushButton *ok_;
};

} // namespace velmora
