#include "core/model/LineSource.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace velmora {

namespace {

// Where the line starting at `from` ends: at the first CR or LF, or at the end of the text.
// Scheme lines are short, so one pass over their bytes beats a library search for each end.
size_t LineEnd(std::string_view text, size_t from)
{
    const char *const begin = text.data();
    const char *const last = begin + text.size();
    const char *p = begin + from;
    while (p != last && *p != '\n' && *p != '\r')
        ++p;
    return static_cast<size_t>(p - begin);
}

// Past the line end at `end`: CR LF counts as one.
size_t NextLineStart(std::string_view text, size_t end)
{
    if (end >= text.size())
        return end;
    return end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
}

} // namespace

TLineSource TLineSource::OfText(std::string text)
{
    TLineSource source;
    source.fromText_ = true;
    source.text_ = std::move(text);
    const std::string_view t = source.text_;
    for (size_t start = 0; start < t.size(); start = NextLineStart(t, LineEnd(t, start)))
        ++source.count_;
    return source;
}

std::string_view TLineSource::Next()
{
    if (taken_ >= Count()) {
        return {};
    }
    ++taken_;
    if (!fromText_) {
        return lines_[taken_ - 1];
    }
    const std::string_view text = text_;
    const size_t start = next_;
    const size_t end = LineEnd(text, start);
    next_ = NextLineStart(text, end);
    return text.substr(start, end - start);
}

std::int32_t LeadingInt(std::string_view s)
{
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) {
        ++i;
    }
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
        negative = s[i] == '-';
        ++i;
    }
    constexpr std::int64_t limit = kMaxSchemeCoordinate;
    std::int64_t value = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        value = std::min(value * 10 + (s[i] - '0'), limit);
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

} // namespace velmora
