/*
 * Checks a proposed name against the scheme text's syntax and returns the first fault as a
 * translated sentence, or none. The check for new names runs the format check first and adds the
 * length limit.
 */
#include "core/model/NameRule.h"

#include "core/text/Translation.h"

#include "core/text/Strings.h"
#include "core/text/TypedText.h"

namespace velmora {

namespace {

// Separators of the record header, the parameter lines, the pin, segment and mark lines.
constexpr std::string_view kReservedCharacters = ":=|/";

bool IsControl(char c)
{
    // Without the cast, bytes of non-ASCII letters would be negative where char is signed and
    // count as control characters.
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
}

} // namespace

std::optional<std::string> NameFormatFault(std::string_view name)
{
    // Comes first because front() and back() below need at least one character.
    if (name.empty())
        return Tr("NameRule", "имя не может быть пустым");
    for (const char c : name) {
        if (IsControl(c))
            return Tr("NameRule", "имя должно умещаться в одну строку, без управляющих символов");
        if (kReservedCharacters.find(c) != std::string_view::npos)
            return WithValues(Tr("NameRule",
                                  "в имени не может быть символа «%1»: символы «:», «=», «|» и «/» "
                                  "разделяют записи "
                                  "файла схемы"),
                {std::string(1, c)});
    }
    // Only the first character matters here: "A-1" passes this test, "-1" does not.
    if (name.front() == '[' || name.front() == '-')
        return WithValues(Tr("NameRule",
                              "имя не может начинаться с «%1»: так в файле схемы начинаются секции "
                              "и пустые ссылки"),
            {std::string(1, name.front())});
    if (name.front() == ' ' || name.back() == ' ')
        return Tr("NameRule", "имя не может начинаться или кончаться пробелом");
    if (const auto fault = TypedTextFault(name))
        return WithValues(Tr("NameRule", "в имени %1"), {*fault});
    return std::nullopt;
}

std::string ShortenedName(std::string_view name)
{
    constexpr size_t kShownChars = 40;
    // 40 characters are shown whole; 41 become the first 40 and the ellipsis.
    return CharCount(name) > kShownChars ? LeftChars(name, kShownChars) + "…" : std::string(name);
}

std::optional<std::string> NewNameFault(std::string_view name)
{
    if (auto fault = NameFormatFault(name))
        return fault;
    // Counts characters, not bytes: 255 pass, 256 are refused.
    if (CharCount(name) > kMaxNameLength)
        return WithValues(
            Tr("NameRule", "имя длиннее %1 символов"), {std::to_string(kMaxNameLength)});
    return std::nullopt;
}

} // namespace velmora
