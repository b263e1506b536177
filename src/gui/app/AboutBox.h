#pragma once

#include <QDialog>

namespace velmora {

// The program's name and version and where to reach its developers; the links open in the
// desktop's browser and mail program.
class AboutBox : public QDialog
{
    Q_OBJECT

public:
    explicit AboutBox(QWidget *parent = nullptr);
};

} // namespace velmora
