#pragma once

#include "core/editor/AssemblyBuild.h"

#include <QDialog>

#include <optional>

class QButtonGroup;
class QSpinBox;

namespace velmora {

// How many cells an assembly should have, which way new cells go from the last one and how
// far apart they stand.
class AssemblyDialog : public QDialog
{
    Q_OBJECT

public:
    // The proposed count is also the lowest one allowed.
    explicit AssemblyDialog(int proposed, QWidget *parent = nullptr);

    TAssemblyRequest Request() const;

    // Shows the dialog modally: the request on OK, none on Cancel.
    static std::optional<TAssemblyRequest> Ask(int proposed, QWidget *parent);

private:
    QSpinBox *count_;
    QButtonGroup *direction_;
    QSpinBox *offset_;
};

} // namespace velmora
