/*
 * Builds the about window: a single rich-text label with the version, a translated description and
 * two links, above a button row.
 */
#include "gui/app/AboutBox.h"

#include "gui/widgets/DialogButtons.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace velmora {

AboutBox::AboutBox(QWidget *parent) : QDialog(parent)
{
    setObjectName("AboutBox");
    setWindowTitle(tr("О программе"));
    auto *layout = new QVBoxLayout(this);
    auto *text = new QLabel(this);
    text->setObjectName("AboutText");
    text->setTextFormat(Qt::RichText);
    text->setOpenExternalLinks(true);
    // %1 takes the application version and %2 the description; passing both to one arg() call
    // replaces them in a single pass, so a percent sign inside the version is not taken for a
    // placeholder.
    text->setText(QStringLiteral("<h2>Velmora %1</h2><p>%2</p>"
                                 "<p><a href=\"https://velmora.org\">https://velmora.org</a><br>"
                                 "<a href=\"mailto:dev@velmora.org\">dev@velmora.org</a></p>")
                      .arg(QCoreApplication::applicationVersion(),
                          tr("Редактор и калькулятор однолинейных схем сетей электроснабжения")));
    layout->addWidget(text);
    AddAcceptingButtonRow(*this, *layout, ButtonRowOptions::Captions(kOkCaption, QString()));
}

} // namespace velmora
