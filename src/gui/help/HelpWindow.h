#pragma once

#include "core/app/HelpTopic.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QUrl>
#include <QWidget>

class QHelpEngine;
class QLineEdit;
class QTabWidget;

namespace velmora {

// The pages of the user guide come out of the help collection, not from files.
class HelpBrowser : public QTextBrowser
{
    Q_OBJECT

public:
    HelpBrowser(QHelpEngine &engine, QWidget *parent);
    QVariant loadResource(int type, const QUrl &name) override;

private:
    QHelpEngine *engine_;
};

// The program's help: the user guide compiled into the program, in the interface's language,
// with its contents, its keyword index and a full-text search beside the page being read. The
// guide is unpacked into a folder of this window's own, where the help engine keeps its collection
// and search index.
class HelpWindow : public QWidget
{
    Q_OBJECT

public:
    explicit HelpWindow(QWidget *owner);

    // The page of a help topic; a topic the guide does not know shows the contents page.
    void ShowTopic(HelpTopic topic);
    void ShowContents();
    // The keyword index, with an empty keyword to type into.
    void ShowSearch();

    // A help window opened from a modal dialog must belong to it, or the dialog would block
    // it; when the dialog goes away it returns to the main window.
    void BelongTo(QWidget *owner);

    QHelpEngine &Engine() const { return *engine_; }
    // The page of a topic, empty when the guide has none.
    QUrl TopicPage(HelpTopic topic) const;
    QUrl ContentsPage() const;
    QUrl CurrentPage() const { return browser_->source(); }
    QString CurrentTitle() const { return browser_->documentTitle(); }
    // The full-text search is usable once the guide is indexed.
    bool IsIndexed() const { return indexed_; }

signals:
    void indexed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ShowPage(const QUrl &page);
    void Present();
    void Search();
    QWidget *CreateIndexTab();
    QWidget *CreateSearchTab();

    QTemporaryDir folder_;
    QHelpEngine *engine_;
    QTabWidget *tabs_;
    QLineEdit *keywordEdit_ = nullptr;
    QWidget *searchTab_ = nullptr;
    HelpBrowser *browser_;
    // Where the pages of the guide in the interface's language are.
    QString guideRoot_;
    QPointer<QWidget> mainOwner_;
    bool indexed_ = false;
};

} // namespace velmora
