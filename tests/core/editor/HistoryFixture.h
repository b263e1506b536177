#pragma once

#include "core/app/Settings.h"
#include "core/document/DocumentFixture.h"
#include "core/document/SchemeFile.h"
#include "core/editor/UndoHistory.h"
#include "support/ModelFixtures.h"
#include "support/ModelInvariants.h"

#include <memory>

namespace velmora::test {

// A document over the small model library with its history, and the helpers that build
// schemes the way the editor leaves them.
class HistoryFixture : public ::testing::Test
{
protected:
    HistoryFixture()
    {
        library.LoadFromLines(SmallLibraryLines(), host);
        host.Clear();
        document = std::make_unique<TSchemeDocument>(
            host, library, TDecorationServices {metrics, images, FontSpec {}, {}, {}, {}}, events);
        history = std::make_unique<UndoHistory>(*document, settings);
    }

    TScheme &Scheme() { return document->Scheme(); }

    TElem *AddElem(std::string_view id, Point at)
    {
        TElem *elem = Scheme().Elems().AddElem(library.KindOfId(id), at);
        EXPECT_NE(elem, nullptr) << id;
        return elem;
    }

    // A wire from a new output pin of one element to the first input of another, drawn as the
    // editor draws it.
    TWire *Connect(TElem &from, TElem &to, std::string_view id = "К")
    {
        const int out = from.AddPin({from.PictureSize().x / 2, from.PictureSize().y});
        if (to.PinCount() == 0) {
            to.AddPin({to.PictureSize().x / 2, 0});
        }
        return ConnectPins(Scheme(), library.KindOfId(id), from, out, to, 1);
    }

    std::string Saved() const
    {
        return Joined(SchemeFileLines(document->Scheme(), [](int) {}));
    }

    RecordingHost host;
    FixedMetrics metrics;
    NullImageProbe images;
    RecordingEvents events;
    TLibrary library;
    TSettings settings;
    std::unique_ptr<TSchemeDocument> document;
    std::unique_ptr<UndoHistory> history;
};

} // namespace velmora::test
