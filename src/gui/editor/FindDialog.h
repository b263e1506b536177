#pragma once

#include <QDialog>
#include <QPointer>

class QLabel;
class QLineEdit;
class QListWidget;

namespace velmora {

class SchemeFrame;
class SchemeWindow;

// "Найти": a box for a name or designation and the list of the active scheme's primitives
// that contain it, each with its kind, found anew as the user types. Enter or a double click
// selects the chosen match (the first when none is chosen) and brings it into view; Next goes
// on to the following one, round to the first after the last. It stays open beside the
// scheme windows and always searches the active one; the list holds names, never objects, so
// a primitive deleted meanwhile is simply not found again.
class FindDialog : public QDialog
{
    Q_OBJECT

public:
    explicit FindDialog(SchemeFrame &frame);

    QLineEdit *QueryEdit() const { return query_; }
    QListWidget *MatchList() const { return matches_; }

    // The search again on the active scheme, keeping the query.
    void Refresh();
    // Selects the match on the chosen row of the list, else the first one.
    void GoToChosen();
    // The match after the chosen one; true when there was one to go to.
    bool GoToNext();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void GoTo(int row);

    SchemeFrame *frame_;
    QLineEdit *query_;
    QListWidget *matches_;
    QLabel *count_;
};

} // namespace velmora
