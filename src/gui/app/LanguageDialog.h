#pragma once

#include <QDialog>

#include <string>

class QRadioButton;

namespace velmora {

// The choice of the interface's language, Russian or English. The menus and windows are built
// in the language the program started with, so the choice takes effect at the next start, as
// the dialog says.
class LanguageDialog : public QDialog
{
    Q_OBJECT

public:
    // `language` is the settings' kRussianLanguage or kEnglishLanguage.
    explicit LanguageDialog(const std::string &language, QWidget *parent = nullptr);

    // The language chosen now, as the settings hold it.
    std::string Language() const;

private:
    QRadioButton *russian_;
    QRadioButton *english_;
};

} // namespace velmora
