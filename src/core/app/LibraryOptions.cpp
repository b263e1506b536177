#include "core/app/LibraryOptions.h"

namespace velmora {

TLibraryOptions TLibraryOptions::From(const TLibrary &library, bool schemesOpen)
{
    return {library.Path(), library.BaseFile(), false, !schemesOpen};
}

bool TLibraryOptions::Apply(TLibrary &library, TSettings &settings, UiHost &host) const
{
    const bool reload = reread && rereadEnabled;
    if (reload)
        library.Reset(host);
    library.SetBaseFile(baseFile);
    library.SetPath(path);
    settings.libraryBaseFile = library.BaseFile();
    settings.libraryPath = library.Path();
    if (reload)
        library.Load(host);
    return reload;
}

} // namespace velmora
