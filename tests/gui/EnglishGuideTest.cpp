// The user guide in the English interface: the same pages as the Russian guide, each in
// English, and the help window that opens them when the interface speaks English.
#include "core/app/HelpTopic.h"
#include "gui/help/HelpWindow.h"

#include <QHelpContentItem>
#include <QHelpContentModel>
#include <QHelpEngine>
#include <QHelpIndexModel>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchResult>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace velmora {
namespace {

// The program sets the default locale at start; the help window takes its language from it.
class EnglishGuide : public ::testing::Test
{
protected:
    EnglishGuide()
    {
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        russian_ = std::make_unique<HelpWindow>(nullptr);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        english_ = std::make_unique<HelpWindow>(nullptr);
    }
    ~EnglishGuide() override { QLocale::setDefault(previous_); }

    HelpWindow &Russian() { return *russian_; }
    HelpWindow &English() { return *english_; }

    static QString Page(const HelpWindow &help, const QUrl &page)
    {
        return QString::fromUtf8(help.Engine().fileData(page));
    }
    static QString Title(const QString &html)
    {
        static const QRegularExpression title(QStringLiteral("<title>(.*)</title>"));
        return title.match(html).captured(1);
    }
    static bool HasCyrillic(const QString &text)
    {
        static const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"));
        return text.contains(cyrillic);
    }

private:
    QLocale previous_;
    std::unique_ptr<HelpWindow> russian_;
    std::unique_ptr<HelpWindow> english_;
};

TEST_F(EnglishGuide, EveryTopicOpensTheSamePageInEnglish)
{
    // Every number the Russian guide knows a topic by, so that a topic added there and
    // forgotten here fails.
    int topics = 0;
    for (int number = 1; number < 1000; ++number) {
        const auto topic = static_cast<HelpTopic>(number);
        const QUrl russian = Russian().TopicPage(topic);
        if (russian.isEmpty())
            continue;
        ++topics;
        SCOPED_TRACE(number);
        const QUrl english = English().TopicPage(topic);
        ASSERT_FALSE(english.isEmpty());
        EXPECT_NE(english.host(), russian.host()) << "a guide of its own";
        EXPECT_EQ(english.fileName().toStdString(), russian.fileName().toStdString());

        English().ShowTopic(topic);
        EXPECT_EQ(English().CurrentPage(), english);
        const QString title = English().CurrentTitle();
        EXPECT_FALSE(title.isEmpty());
        EXPECT_FALSE(HasCyrillic(title)) << title.toStdString();
        EXPECT_EQ(Title(Page(English(), english)).toStdString(), title.toStdString());
    }
    EXPECT_GT(topics, 20) << "the Russian guide names its topics";
    for (const WindowHelp &window : WindowHelpTopics())
        EXPECT_FALSE(English().TopicPage(window.topic).isEmpty()) << window.window;

    English().ShowTopic(HelpTopic::None);
    EXPECT_EQ(English().CurrentPage(), English().ContentsPage());
    EXPECT_EQ(English().CurrentTitle().toStdString(), "Velmora Help");
}

TEST_F(EnglishGuide, EveryPageOfTheRussianGuideHasAnEnglishOneWhoseLinksLead)
{
    const QString russianSpace = Russian().ContentsPage().host();
    const QList<QUrl> pages = Russian().Engine().files(russianSpace, QString(), "html");
    ASSERT_GT(pages.size(), 20);
    const QUrl englishContents = English().ContentsPage();
    // Both guides look the same: the English one has its own copy of the style sheet.
    const QByteArray style
        = English().Engine().fileData(englishContents.resolved(QUrl(QStringLiteral("style.css"))));
    EXPECT_FALSE(style.isEmpty());
    EXPECT_EQ(style,
        Russian().Engine().fileData(
            Russian().ContentsPage().resolved(QUrl(QStringLiteral("style.css")))));
    static const QRegularExpression link(QStringLiteral("href=\"([^\"#]+)"));
    for (const QUrl &russian : pages) {
        SCOPED_TRACE(russian.fileName().toStdString());
        const QUrl english = englishContents.resolved(russian.fileName());
        const QString html = Page(English(), english);
        ASSERT_FALSE(html.isEmpty());
        EXPECT_TRUE(html.contains(QStringLiteral("<html lang=\"en\">")));
        EXPECT_FALSE(Title(html).isEmpty());
        EXPECT_FALSE(HasCyrillic(Title(html))) << Title(html).toStdString();
        for (const auto &match : link.globalMatch(html))
            EXPECT_FALSE(Page(English(), english.resolved(match.captured(1))).isEmpty())
                << match.captured(1).toStdString();
    }
}

// The contents tree and the keyword index beside the page speak English too, and each entry
// leads to a page.
TEST_F(EnglishGuide, TheContentsAndTheIndexAreInEnglish)
{
    QHelpContentModel *contents = English().Engine().contentModel();
    QHelpIndexModel *index = English().Engine().indexModel();
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return !contents->isCreatingContents() && contents->rowCount() > 0
            && !index->isCreatingIndex() && index->rowCount() > 0;
    }));
    int entries = 0;
    std::function<void(const QHelpContentItem *)> walk = [&](const QHelpContentItem *item) {
        ++entries;
        SCOPED_TRACE(item->url().toString().toStdString());
        EXPECT_FALSE(HasCyrillic(item->title())) << item->title().toStdString();
        EXPECT_FALSE(Page(English(), item->url()).isEmpty());
        for (int child = 0; child < item->childCount(); ++child)
            walk(item->child(child));
    };
    walk(contents->contentItemAt(contents->index(0, 0)));
    EXPECT_GT(entries, 20);
    for (const QString &keyword : index->stringList())
        EXPECT_FALSE(HasCyrillic(keyword)) << keyword.toStdString();
}

// The full-text search runs over the English pages: an English word finds them, with the
// asterisk the contents page teaches for the other forms of a word.
TEST_F(EnglishGuide, TheSearchFindsEnglishWords)
{
    if (!English().IsIndexed()) {
        QSignalSpy indexed(&English(), &HelpWindow::indexed);
        ASSERT_TRUE(indexed.wait(30000));
    }
    QHelpSearchEngine *search = English().Engine().searchEngine();
    for (const char *query : {"cable", "cabl*", "breaker"}) {
        SCOPED_TRACE(query);
        QSignalSpy finished(search, &QHelpSearchEngine::searchingFinished);
        search->search(QString::fromLatin1(query));
        ASSERT_TRUE(finished.wait(30000));
        EXPECT_GE(search->searchResultCount(), 2);
        for (const QHelpSearchResult &result :
            search->searchResults(0, search->searchResultCount()))
            EXPECT_EQ(result.url().host(), English().ContentsPage().host());
    }
}

} // namespace
} // namespace velmora
