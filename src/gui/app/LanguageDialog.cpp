/*
 * Offers the two interface languages as radio buttons and gives back the settings value of the
 * checked one. The constructor checks the button of the language passed in; Language() reads the
 * buttons and changes no settings itself.
 */
#include "gui/app/LanguageDialog.h"

#include "core/app/Settings.h"
#include "gui/widgets/DialogButtons.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velmora {

LanguageDialog::LanguageDialog(const std::string &language, QWidget *parent) : QDialog(parent)
{
    setObjectName("LanguageDlg");
    setWindowTitle(tr("Язык"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);

    // Each language is named in itself: whoever cannot read the one in use finds their own.
    russian_ = new QRadioButton(QStringLiteral("&Русский"), this);
    russian_->setObjectName("RussianButton");
    english_ = new QRadioButton(QStringLiteral("&English"), this);
    english_->setObjectName("EnglishButton");
    (language == kEnglishLanguage ? english_ : russian_)->setChecked(true);

    auto *group = new QGroupBox(tr("Язык интерфейса"), this);
    auto *choices = new QVBoxLayout(group);
    // The layout moves both buttons into the group box; as siblings there they exclude each other.
    choices->addWidget(russian_);
    choices->addWidget(english_);
    auto *note = new QLabel(tr("Язык сменится при следующем запуске программы."), this);
    note->setObjectName("LanguageNote");

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(note);
    AddAcceptingButtonRow(*this, *layout);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

std::string LanguageDialog::Language() const
{
    return std::string(english_->isChecked() ? kEnglishLanguage : kRussianLanguage);
}

} // namespace velmora
