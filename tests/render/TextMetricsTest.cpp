// Text sizes from the painter's fonts, measured on other threads: the control index measures the
// labels of a scheme just read on several threads at once, and every size must be the one the
// window's own measurer gives, whatever the font, the text and the thread.
#include "render/QtFonts.h"
#include "render/QtTextMetrics.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace velmora::test {
namespace {

TEST(TextMetrics, AMeasurerForAnotherThreadMeasuresThereAsTheWindowsOwn)
{
    const std::vector<FontSpec> fonts = {
        {"Arial Cyr", 0, -11, 0},
        {"Arial Cyr", 1, -11, 0},
        {"Times New Roman Cyr", 2, -20, 0},
        {"DejaVu Sans", 0, -13, 255},
    };
    const std::vector<std::string> texts = {"QF1", "ВА57-35", "Iкз.мин=3634 А", "АВБбШв 4х50",
        "cosф=0.85", "", " ", "WAVE AV To", "Q1 0.4 кВ, ввод", "ВА57-35"};
    // The sizes as the painter's font gives them, and as the window's measurer keeps them.
    const QtTextMetrics own;
    std::vector<TextSize> expected;
    for (const FontSpec &font : fonts) {
        const QFontMetrics qt(ToQFont(font));
        for (const std::string &text : texts) {
            expected.push_back({qt.horizontalAdvance(QString::fromStdString(text)), qt.height()});
            const TextSize kept = own.Measure(font, text);
            EXPECT_EQ(kept.width, expected.back().width) << text;
            EXPECT_EQ(kept.height, expected.back().height) << text;
        }
    }

    // Several threads at once, each over every font twice: the second time from its own store.
    constexpr int kThreads = 4;
    std::vector<std::vector<TextSize>> measured(kThreads);
    {
        std::vector<std::jthread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&, t, metrics = own.ForAnotherThread()] {
                for (int pass = 0; pass < 2; ++pass) {
                    measured[static_cast<size_t>(t)].clear();
                    for (const FontSpec &font : fonts)
                        for (const std::string &text : texts)
                            measured[static_cast<size_t>(t)].push_back(
                                metrics->Measure(font, text));
                }
            });
    }
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(measured[static_cast<size_t>(t)].size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(measured[static_cast<size_t>(t)][i].width, expected[i].width)
                << "thread " << t << ", text " << i;
            EXPECT_EQ(measured[static_cast<size_t>(t)][i].height, expected[i].height)
                << "thread " << t << ", text " << i;
        }
    }
    // The fonts differ, so a size taken from the wrong font would show.
    EXPECT_NE(expected[2].width, expected[texts.size() + 2].width);
    EXPECT_NE(expected[2].height, expected[2 * texts.size() + 2].height);
}

} // namespace
} // namespace velmora::test
