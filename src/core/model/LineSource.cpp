#include "model/LineSource.h"

#include <limits>

namespace velmora {

std::string TLineSource::Next()
{
    if (index_ >= lines_.size()) {
        return {};
    }
    return lines_[index_++];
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
