#include "core/app/LibraryOptions.h"

#include "core/text/Translation.h"

namespace velmora {

namespace {

// Takes what a trial load says instead of showing it: the reasons go into one message.
class CollectingHost : public UiHost
{
public:
    MsgAnswer Message(
        MsgKind, const std::string &, const std::string &text, MsgButtons buttons) override
    {
        Note(text);
        return buttons == MsgButtons::Ok || buttons == MsgButtons::OkHelp ? MsgAnswer::Ok
                                                                          : MsgAnswer::No;
    }
    void ShowStatus(const std::string &) override { }
    void ShowStatusError(const std::string &text) override { Note(text); }
    void ShowMenuHint(const std::string &) override { }
    void ProgressStart(int, int) override { }
    void ProgressStep(int) override { }
    void ProgressStop() override { }
    void SetBusy(bool) override { }

    const std::string &Reasons() const { return reasons_; }

private:
    void Note(const std::string &text)
    {
        if (!reasons_.empty())
            reasons_ += "\r\n";
        reasons_ += text;
    }

    std::string reasons_;
};

// Whether the place gives a library with at least one kind; why not, in reason.
bool GivesALibrary(const std::string &path, const std::string &baseFile, std::string &reason)
{
    TLibrary trial;
    trial.SetBaseFile(baseFile);
    trial.SetPath(path);
    CollectingHost host;
    const bool read = trial.Load(host);
    if (read && !trial.Kinds().empty())
        return true;
    reason = !read ? host.Reasons() : Tr("LibraryOptions", "в ней не определено ни одного вида");
    if (reason.empty())
        reason = Tr("LibraryOptions", "файл не прочитан");
    return false;
}

} // namespace

TLibraryOptions TLibraryOptions::From(const TLibrary &library, bool schemesOpen)
{
    return {library.Path(), library.BaseFile(), false, !schemesOpen};
}

bool TLibraryOptions::Apply(TLibrary &library, TSettings &settings, UiHost &host) const
{
    const bool reload = reread && rereadEnabled;
    if (reload) {
        // The new place is tried on a library of its own first: one that gives no library
        // must not take away the library that was loaded, or every scheme opened after it
        // would come up without its primitives.
        std::string reason;
        if (!GivesALibrary(path, baseFile, reason)) {
            host.Error(WithValues(Tr("LibraryOptions",
                                      "Библиотека не перечитана:\r\n%1\r\n\r\nОстается загруженная "
                                      "библиотека %2 (определено видов: %3)."),
                           {reason, library.Path() + library.BaseFile(),
                               std::to_string(library.Kinds().size())}),
                MsgButtons::Ok, Tr("LibraryOptions", "Библиотека"));
            return false;
        }
        library.Reset(host);
    }
    library.SetBaseFile(baseFile);
    library.SetPath(path);
    settings.libraryBaseFile = library.BaseFile();
    settings.libraryPath = library.Path();
    if (reload)
        library.Load(host);
    return reload;
}

} // namespace velmora
