#pragma once

#include "core/analysis/AnalysisLog.h"

#include <QDialog>

class QLineEdit;

namespace velmora {

// The question of the protection check "Уставка защиты": the device with its fault and load
// currents, and its setting to edit; "&Принять" takes the edited setting, "&Дальше" (focused
// at first, also Escape and the close box) leaves the device as it is, "П&рервать" ends the
// check. Object names: "SafeCurDlg", "ElemNameLabel", "IaLabel", "Ia2Label", "InomLabel",
// "IyEdit", "OKBtn", "IgnoreBtn", "AbortBtn".
class SettingQuestionDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SettingQuestionDialog(const TSettingQuestion &question, QWidget *parent = nullptr);

    TSettingAnswer Answer() const { return answer_; }

private:
    void Finish(TSettingAnswer::Action action);

    QLineEdit *setting_;
    TSettingAnswer answer_;
};

// Asks about one weak setting modally over `parent`.
TSettingAnswer AskSetting(const TSettingQuestion &question, QWidget *parent);

} // namespace velmora
