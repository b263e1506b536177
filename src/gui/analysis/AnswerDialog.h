#pragma once

#include <QDialog>

#include <string>

class QButtonGroup;

namespace velmora {

// The question of the link check "Вопрос": the question, one choice per radio button with the
// default chosen, "&OK" for the choice and "&Прервать" (also Escape and the close box) to break
// the check off. Object names: "AnswerDlg", "QuestionMemo", "RadioGroup", "OKBtn",
// "CancelBtn", "HelpBtn".
class AnswerDialog : public QDialog
{
    Q_OBJECT

public:
    // The choices are one text separated by "|".
    AnswerDialog(const std::string &question, const std::string &choices, int defaultChoice,
        QWidget *parent = nullptr);

    // The chosen index from 0 after OK, the abort code otherwise.
    int Answer() const;

private:
    QButtonGroup *choices_;
};

// Asks the question modally over `parent` and gives the chosen index, or the abort code when
// the user breaks off.
int AskChoice(
    const std::string &question, const std::string &choices, int defaultChoice, QWidget *parent);

} // namespace velmora
