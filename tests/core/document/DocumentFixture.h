#pragma once

#include "core/document/SchemeDocument.h"
#include "core/library/Library.h"
#include "support/FixedMetrics.h"
#include "support/NullImageProbe.h"
#include "support/RecordingHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace velmora::test {

// Records what a document asks of the program around it.
class RecordingEvents : public TDocumentEvents
{
public:
    void AddRecentFile(const std::string &path) override { recentFiles.push_back(path); }
    void RefreshPanels() override { ++panelRefreshes; }

    std::vector<std::string> recentFiles;
    int panelRefreshes = 0;
};

// The three flag bytes of a mark line: vertical, visible, enabled.
std::string MarkFlags(bool vertical, bool visible, bool enabled);

// A small library: an element kind Q (parameter U, one mark 12,-10 showing the name, a 40 x 40
// picture), a short-circuit point КЗ, a cable К (parameter L, one mark 10,5) and a jumper П.
std::vector<std::string> DocumentLibraryLines();

// A document over a library, with a recording host, fixed text metrics and no pictures.
class DocumentFixture : public ::testing::Test
{
protected:
    // The small library above, or the bundled one.
    explicit DocumentFixture(bool bundledLibrary = false);

    TScheme &Scheme() { return document->Scheme(); }
    // A fresh empty document over the same library.
    std::unique_ptr<TSchemeDocument> NewDocument();
    // What saving would write.
    std::vector<std::string> SavedLines() const;
    // Reads the lines as a file into the (empty) document.
    void ReadLines(const std::vector<std::string> &lines);

    RecordingHost host;
    FixedMetrics metrics;
    NullImageProbe images;
    RecordingEvents events;
    TLibrary library;
    std::unique_ptr<TSchemeDocument> document;
};

// The lines one after the other, for failure messages.
std::string Joined(const std::vector<std::string> &lines);

} // namespace velmora::test
