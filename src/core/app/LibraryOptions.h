#pragma once

#include "core/app/Settings.h"
#include "core/library/Library.h"

#include <string>

namespace velmora {

// What the library options dialog edits: where the library is (its folder and base file) and
// whether OK loads it again from there. Open schemes refer to the kinds a reload destroys, so
// the reload is offered only while no scheme is open.
struct TLibraryOptions
{
    std::string path;
    std::string baseFile;
    bool reread = false;
    bool rereadEnabled = false;

    static TLibraryOptions From(const TLibrary &library, bool schemesOpen);
    // Stores the folder (with a trailing separator unless empty) and the base file in the
    // library and the settings; with the reload ticked and allowed, first empties the library
    // and then loads it from the new place, reporting what it defines. A place that gives no
    // library (nothing readable there, or no kind defined) changes nothing: the library and
    // the settings keep what they had, and one message says why. Returns whether the library
    // was loaded again (the tool panel must then be filled anew).
    bool Apply(TLibrary &library, TSettings &settings, UiHost &host) const;
};

} // namespace velmora
