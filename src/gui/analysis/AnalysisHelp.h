#pragma once

#include <QString>

class QBoxLayout;
class QDialog;
class QPushButton;

namespace velmora {

// The help topic of the analysis window, its settings and its questions.
inline constexpr int kAnalysisHelpTopic = 25;

// The row of OK, "&Отмена" and "&Помощь" that ends a settings dialog of the analysis, right
// aligned, with OK as the default button accepting the dialog. Returns the OK button.
QPushButton *AddSettingsButtons(
    QDialog &dialog, QBoxLayout &layout, int helpTopic, const QString &okText);

} // namespace velmora
