#pragma once

#include <QGroupBox>

#include <cstdint>

class QRadioButton;

namespace velmora {

// The group "Выравнивание" of the paragraph and table dialogs: three radio buttons in one row,
// left, centre and right, for the stored alignment codes 0, 2 and 1.
class AlignmentGroup : public QGroupBox
{
    Q_OBJECT

public:
    explicit AlignmentGroup(QWidget *parent = nullptr);

    void SetAlignment(std::uint8_t alignment);

signals:
    void alignmentChosen(std::uint8_t alignment);

private:
    QRadioButton *left_;
    QRadioButton *center_;
    QRadioButton *right_;
};

} // namespace velmora
