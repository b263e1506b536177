#include "gui/help/HelpWindow.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QHelpContentItem>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QTranslator>
#include <QVBoxLayout>

namespace velmora {

namespace {

// The guide as the build compiled it, one for each language of the interface. Both hold the
// same page files under the same topic numbers, so the topic table serves either.
struct Guide
{
    const char *compiled;
    const char *unpacked;
    const char *root;
};
const Guide kRussianGuide
    = {":/velmora/help/velmora.qch", "velmora.qch", "qthelp://org.velmora.velmora/guide/"};
const Guide kEnglishGuide
    = {":/velmora/help/velmora_en.qch", "velmora_en.qch", "qthelp://org.velmora.velmora.en/guide/"};
// The page the contents start with.
const char *const kContentsPage = "index.html";

// The program sets the default locale to English at start when English is its language.
bool InEnglish()
{
    return QLocale().language() == QLocale::English;
}

const Guide &GuideOfInterface()
{
    return InEnglish() ? kEnglishGuide : kRussianGuide;
}

// The help engine's own widgets (search fields, buttons) speak the interface's language: their
// source texts are English, so only the Russian interface needs their translation.
void InstallHelpTranslation()
{
    static bool installed = false;
    if (installed || InEnglish())
        return;
    installed = true;
    auto *translator = new QTranslator(qApp);
    if (translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qt_help"),
            QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    else
        delete translator;
}

// The help engine keeps its collection and search index in a database beside the guide, so
// both go into a folder the program may write.
QString UnpackGuide(const Guide &source, const QTemporaryDir &folder)
{
    QString guide = folder.filePath(QString::fromLatin1(source.unpacked));
    if (!folder.isValid() || !QFile::copy(QString::fromLatin1(source.compiled), guide))
        return {};
    QFile::setPermissions(guide, QFile::ReadOwner | QFile::WriteOwner);
    return guide;
}

QToolButton *NavigationButton(const QString &text, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setText(text);
    button->setAutoRaise(true);
    return button;
}

} // namespace

HelpBrowser::HelpBrowser(QHelpEngine &engine, QWidget *parent)
    : QTextBrowser(parent), engine_(&engine)
{
    setObjectName("HelpBrowser");
}

QVariant HelpBrowser::loadResource(int type, const QUrl &name)
{
    if (name.scheme() == QLatin1String("qthelp"))
        return engine_->fileData(name);
    return QTextBrowser::loadResource(type, name);
}

HelpWindow::HelpWindow(QWidget *owner)
    : QWidget(owner, Qt::Window),
      engine_(new QHelpEngine(folder_.filePath(QStringLiteral("velmora.qhc")), this)),
      guideRoot_(QString::fromLatin1(GuideOfInterface().root)), mainOwner_(owner)
{
    setObjectName("HelpWindow");
    setWindowTitle(tr("Справка Velmora"));
    InstallHelpTranslation();

    engine_->setReadOnly(false);
    const QString guide = UnpackGuide(GuideOfInterface(), folder_);
    const bool ready
        = !guide.isEmpty() && engine_->setupData() && engine_->registerDocumentation(guide);

    browser_ = new HelpBrowser(*engine_, this);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("HelpTabs");
    tabs_->addTab(engine_->contentWidget(), tr("Содержание"));
    tabs_->addTab(CreateIndexTab(), tr("Указатель"));
    tabs_->addTab(CreateSearchTab(), tr("Поиск"));
    connect(
        engine_->contentWidget(), &QHelpContentWidget::linkActivated, this, &HelpWindow::ShowPage);
    // The tree activates an entry only on a double click under most styles; a reader expects
    // the page on a single one, as in every help viewer.
    connect(engine_->contentWidget(), &QHelpContentWidget::clicked, this,
        [this](const QModelIndex &entry) {
            if (const QHelpContentItem *item = engine_->contentModel()->contentItemAt(entry))
                ShowPage(item->url());
        });
    // The guide is small: its whole contents are open from the start.
    connect(engine_->contentModel(), &QHelpContentModel::contentsCreated, this, [this] {
        engine_->contentWidget()->expandAll();
        ShowPage(browser_->source());
    });

    auto *back = NavigationButton(tr("< Назад"), this);
    auto *forward = NavigationButton(tr("Вперед >"), this);
    auto *home = NavigationButton(tr("Содержание"), this);
    connect(back, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(home, &QToolButton::clicked, this, [this] { ShowPage(ContentsPage()); });
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QToolButton::setEnabled);
    back->setEnabled(false);
    forward->setEnabled(false);

    auto *pagePane = new QWidget(this);
    auto *pageLayout = new QVBoxLayout(pagePane);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    auto *navigation = new QHBoxLayout;
    navigation->addWidget(back);
    navigation->addWidget(forward);
    navigation->addWidget(home);
    navigation->addStretch();
    pageLayout->addLayout(navigation);
    pageLayout->addWidget(browser_);

    auto *splitter = new QSplitter(this);
    splitter->addWidget(tabs_);
    splitter->addWidget(pagePane);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({260, 620});
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(splitter);
    resize(900, 640);

    if (!ready) {
        browser_->setHtml(
            QStringLiteral("<p>%1</p>")
                .arg(tr("Справка недоступна: %1").arg(engine_->error()).toHtmlEscaped()));
        return;
    }
    engine_->contentModel()->createContents(QString());
    engine_->indexModel()->createIndex(QString());
    // The search engine indexes the guide by itself once it is registered; a search made
    // before it finishes would find nothing.
    QHelpSearchEngine *search = engine_->searchEngine();
    connect(search, &QHelpSearchEngine::indexingStarted, this, [this] {
        searchTab_->setEnabled(false);
        indexed_ = false;
    });
    connect(search, &QHelpSearchEngine::indexingFinished, this, [this] {
        searchTab_->setEnabled(true);
        indexed_ = true;
        emit indexed();
    });
}

QWidget *HelpWindow::CreateIndexTab()
{
    auto *tab = new QWidget(this);
    auto *layout = new QVBoxLayout(tab);
    auto *label = new QLabel(tr("&Ключевое слово:"), tab);
    keywordEdit_ = new QLineEdit(tab);
    keywordEdit_->setObjectName("KeywordEdit");
    label->setBuddy(keywordEdit_);
    QHelpIndexWidget *index = engine_->indexWidget();
    connect(keywordEdit_, &QLineEdit::textChanged, index,
        [index](const QString &text) { index->filterIndices(text); });
    connect(keywordEdit_, &QLineEdit::returnPressed, index, &QHelpIndexWidget::activateCurrentItem);
    connect(index, &QHelpIndexWidget::documentActivated, this,
        [this](const QHelpLink &document) { ShowPage(document.url); });
    connect(index, &QHelpIndexWidget::documentsActivated, this,
        [this](const QList<QHelpLink> &documents) {
            if (!documents.isEmpty())
                ShowPage(documents.first().url);
        });
    layout->addWidget(label);
    layout->addWidget(keywordEdit_);
    layout->addWidget(index);
    return tab;
}

QWidget *HelpWindow::CreateSearchTab()
{
    searchTab_ = new QWidget(this);
    auto *layout = new QVBoxLayout(searchTab_);
    QHelpSearchEngine *search = engine_->searchEngine();
    layout->addWidget(search->queryWidget());
    layout->addWidget(search->resultWidget(), 1);
    // The result list says how many pages were found even before anything was asked
    // ("0 documents found"); it appears with the first search.
    search->resultWidget()->hide();
    layout->addStretch(1);
    connect(search->queryWidget(), &QHelpSearchQueryWidget::search, this, &HelpWindow::Search);
    connect(search->resultWidget(), &QHelpSearchResultWidget::requestShowLink, this,
        &HelpWindow::ShowPage);
    return searchTab_;
}

void HelpWindow::Search()
{
    QHelpSearchEngine *search = engine_->searchEngine();
    if (search->resultWidget()->isHidden()) {
        auto *layout = static_cast<QBoxLayout *>(searchTab_->layout());
        delete layout->takeAt(layout->count() - 1);
        search->resultWidget()->show();
    }
    search->search(search->queryWidget()->searchInput());
}

QUrl HelpWindow::TopicPage(HelpTopic topic) const
{
    // The guide's index names each topic's page by the topic's number.
    const QList<QHelpLink> pages
        = engine_->documentsForIdentifier(QStringLiteral("topic%1").arg(static_cast<int>(topic)));
    return pages.isEmpty() ? QUrl() : pages.first().url;
}

QUrl HelpWindow::ContentsPage() const
{
    return QUrl(guideRoot_ + QString::fromLatin1(kContentsPage));
}

void HelpWindow::ShowPage(const QUrl &page)
{
    if (page.isEmpty())
        return;
    if (page != browser_->source())
        browser_->setSource(page);
    QHelpContentWidget *contents = engine_->contentWidget();
    if (const QModelIndex entry = contents->indexOf(page); entry.isValid())
        contents->setCurrentIndex(entry);
}

void HelpWindow::Present()
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void HelpWindow::ShowTopic(HelpTopic topic)
{
    const QUrl page = TopicPage(topic);
    ShowPage(page.isEmpty() ? ContentsPage() : page);
    Present();
}

void HelpWindow::ShowContents()
{
    tabs_->setCurrentIndex(0);
    ShowPage(ContentsPage());
    Present();
}

void HelpWindow::ShowSearch()
{
    tabs_->setCurrentIndex(1);
    keywordEdit_->clear();
    if (browser_->source().isEmpty())
        ShowPage(ContentsPage());
    Present();
    keywordEdit_->setFocus();
}

void HelpWindow::BelongTo(QWidget *owner)
{
    if (!owner || owner == parentWidget())
        return;
    if (QWidget *previous = parentWidget(); previous && previous != mainOwner_)
        previous->removeEventFilter(this);
    const bool shown = isVisible();
    const QRect place = geometry();
    setParent(owner, windowFlags());
    if (owner != mainOwner_)
        owner->installEventFilter(this);
    setGeometry(place);
    if (shown)
        show();
}

bool HelpWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && watched != mainOwner_ && event->type() == QEvent::Hide)
        BelongTo(mainOwner_);
    return QWidget::eventFilter(watched, event);
}

} // namespace velmora
