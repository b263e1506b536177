// Texts pass through the installed translation; without one they stay as written, and values
// go where the translated text puts them.
#include "core/text/Translation.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

std::string ToEnglish(const char *context, const char *text)
{
    const std::string key = std::string(context) + "|" + text;
    if (key == "Test|Файл %1 не найден в %2")
        return "%2 has no file %1";
    if (key == "Test|Схема")
        return "Scheme";
    return text;
}

TEST(Translation, TextsStayAsWrittenUntilATranslationIsInstalled)
{
    EXPECT_EQ(Tr("Test", "Схема"), "Схема");
    EXPECT_EQ(WithValues(Tr("Test", "Файл %1 не найден в %2"), {"a.vlm", "/tmp"}),
        "Файл a.vlm не найден в /tmp");
    InstallTranslation(ToEnglish);
    EXPECT_EQ(Tr("Test", "Схема"), "Scheme");
    EXPECT_EQ(WithValues(Tr("Test", "Файл %1 не найден в %2"), {"a.vlm", "/tmp"}),
        "/tmp has no file a.vlm")
        << "the values go where the translation puts them";
    InstallTranslation(nullptr);
    EXPECT_EQ(Tr("Test", "Схема"), "Схема");
}

TEST(Translation, APercentWithoutAValueStaysAsItIs)
{
    EXPECT_EQ(WithValues("100 % и %1, %3, %", {"x"}), "100 % и x, %3, %");
    EXPECT_EQ(WithValues("%1%2", {"%2", "y"}), "%2y") << "values are not read again";
}

} // namespace
} // namespace velmora
