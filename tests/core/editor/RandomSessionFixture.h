#pragma once

#include "core/app/Settings.h"
#include "core/document/SchemeFile.h"
#include "core/editor/SchemeEditor.h"
#include "support/BundledLibrary.h"
#include "support/EditorFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

namespace velmora::test {

// A scheme file opened in an editor with the deepest history, for random editing sessions that
// compare the file's text before and after; the random choices come from a seeded engine.
class RandomSessionFixture : public ::testing::Test
{
protected:
    RandomSessionFixture()
    {
        LoadBundledLibrary(library, host);
        settings.historyCount = 255;
    }

    void Open(const std::string &path)
    {
        // The editor goes before the document it edits.
        editor.reset();
        document = std::make_unique<TSchemeDocument>(host, library,
            TDecorationServices {metrics, images, settings.inscriptionFont, {}, {}, {}}, events);
        ASSERT_EQ(LoadScheme(*document, path), 0);
        editor = std::make_unique<TSchemeEditor>(*document, settings, editorHost, metrics);
        editor->Shown();
    }

    std::string Saved() const
    {
        std::string text;
        for (const std::string &line : SchemeFileLines(document->Scheme(), [](int) {})) {
            text += line + "\n";
        }
        return text;
    }

    int Random(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); }

    RecordingHost host;
    FixedMetrics metrics;
    NullImageProbe images;
    TDocumentEvents events;
    TLibrary library;
    TSettings settings;
    ScriptedEditorHost editorHost;
    std::unique_ptr<TSchemeDocument> document;
    std::unique_ptr<TSchemeEditor> editor;
    std::mt19937 random;
};

} // namespace velmora::test
