#pragma once

#include <QDialogButtonBox>

class QDialog;
class QPushButton;

namespace velmora {

// The help topic of the analysis window, its settings and its questions.
inline constexpr int kAnalysisHelpTopic = 25;

// The row of OK, "&Отмена" and "&Помощь" that the settings dialogs end with: OK accepts (the
// default button), "&Отмена" and Escape reject, "&Помощь" and F1 open the dialog's help topic.
// Object names "OKBtn", "CancelBtn", "HelpBtn".
class TDialogButtons : public QDialogButtonBox
{
    Q_OBJECT

public:
    TDialogButtons(QDialog &dialog, const QString &okCaption, int helpTopic);

    QPushButton *Ok() const { return ok_; }

private:
    QPushButton *ok_;
};

} // namespace velmora
