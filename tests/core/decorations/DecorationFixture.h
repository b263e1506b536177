#pragma once

#include "core/decorations/DecorationFactory.h"
#include "core/decorations/DecorationServices.h"
#include "core/library/Library.h"
#include "core/model/Scheme.h"
#include "support/FixedMetrics.h"
#include "support/RecordingHost.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace velmora::test {

// Picture files that "exist": path to size.
class FakeImageProbe : public ImageProbe
{
public:
    std::optional<ImageSize> Probe(const std::string &path) const override
    {
        probed.push_back(path);
        const auto found = files.find(path);
        return found == files.end() ? std::nullopt : std::optional(found->second);
    }
    std::map<std::string, ImageSize> files;
    mutable std::vector<std::string> probed;
};

// An empty scheme on a library with one element kind "Q" and one wire kind "К", with decoration
// services on fixed-width metrics and fake picture files.
class DecorationTest : public ::testing::Test
{
protected:
    DecorationTest()
    {
        library.LoadFromLines(
            {"[виды]", "##Сеть", "#Выключатель/Q", "RECT(0,0,10,10)", "#[Кабель]Кабель/К"}, host);
        host.Clear();
    }

    template<class T>
    std::unique_ptr<T> Make(const std::string &keyword, Point at = {10, 20})
    {
        auto made = CreateDecoration(keyword, scheme, at, services);
        EXPECT_NE(dynamic_cast<T *>(made.get()), nullptr) << keyword;
        return std::unique_ptr<T>(dynamic_cast<T *>(made.release()));
    }

    static std::vector<std::string> Block(const TDecoration &decoration)
    {
        std::vector<std::string> lines;
        decoration.WriteText(lines, false);
        return lines;
    }

    RecordingHost host;
    TLibrary library;
    TScheme scheme {host, library};
    FixedMetrics metrics;
    FakeImageProbe images;
    TDecorationServices services {
        metrics, images, FontSpec {"Arial Cyr", 1, -15, 8388608}, "", "", {}};
};

} // namespace velmora::test
