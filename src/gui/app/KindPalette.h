#pragma once

#include "core/library/Library.h"

#include <QDockWidget>

#include <vector>

class QAbstractButton;
class QButtonGroup;
class QToolBox;

namespace velmora {

// The dockable palette of the main window: a page per group of the library, on it a button
// per entry with the kind's picture and its name as the tool tip. A click chooses the entry
// as the group and kind selectors do; the selectors' choice shows here as the checked button
// of the open page.
class KindPalette : public QDockWidget
{
    Q_OBJECT

public:
    static constexpr int kIconSize = 32;

    explicit KindPalette(QWidget *parent = nullptr);

    // A page per group, in the library's order.
    void Fill(const std::vector<TKindGroup> &groups);
    // Opens the group's page and checks the entry's button; -1 for none checks nothing.
    void ShowChoice(int group, int entry);
    // The button of an entry, or none outside the groups.
    QAbstractButton *Button(int group, int entry) const;

signals:
    void chosen(int group, int entry);

private:
    QToolBox *pages_;
    QButtonGroup *buttons_;
    // The id of each group's first button: ids run on across the groups.
    std::vector<int> firstIds_;
};

} // namespace velmora
