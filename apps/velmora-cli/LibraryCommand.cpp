// velmora-cli library: what the base library defines, one line per kind, for scripts and for a
// quick look at a library being written.
#include "LibraryCommand.h"
#include "CliLibrary.h"

#include <set>

namespace velmora::cli {

namespace {

std::string JoinParamIds(const TKind &kind)
{
    std::string ids;
    for (int i = 1; i <= kind.ParamCount(); ++i) {
        if (i > 1)
            ids += ',';
        ids += kind.Catalogue().ParamId(kind.Param(i));
    }
    return ids;
}

// "FILE/ROW", or nothing for a kind with neither a template file nor a default row.
std::string TemplateField(const TKind &kind)
{
    if (kind.TemplateFile().empty() && kind.DefaultRow() == 0)
        return {};
    return kind.TemplateFile() + "/" + std::to_string(kind.DefaultRow());
}

// Wires have no picture: their bounds are printed as 0,0,0,0.
std::string BoundsField(const TKind &kind)
{
    Rect r;
    if (const TElemKind *elem = kind.AsElemKind())
        r = elem->PictureBounds();
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right)
        + "," + std::to_string(r.bottom);
}

void PrintKind(std::ostream &out, const TLibrary &library, const std::string &group,
    const std::string &displayName, const TKind &kind)
{
    out << group << '\t' << displayName << '\t' << kind.Id() << '\t'
        << library.TypeName(kind.TypeCode()) << '\t' << JoinParamIds(kind) << '\t'
        << kind.MarkCount() << '\t' << TemplateField(kind) << '\t' << BoundsField(kind) << '\n';
}

} // namespace

int RunLibraryCommand(const CommonOptions &options, const std::vector<std::string> &args,
    CliHost &host, std::ostream &out, std::ostream &err)
{
    if (!args.empty()) {
        err << "velmora-cli: library takes no arguments\n";
        return kExitUsage;
    }
    TLibrary library;
    if (!LoadCliLibrary(options, library, host))
        return kExitUsage;
    std::set<const TKind *> listed;
    for (const TKindGroup &group : library.Groups()) {
        for (const TGroupEntry &entry : group.entries) {
            if (!entry.kind)
                continue; // a decoration, not a kind
            PrintKind(out, library, group.name, entry.name, *entry.kind);
            listed.insert(entry.kind);
        }
    }
    // Kinds defined before the first group line are in no group.
    for (const auto &kind : library.Kinds()) {
        if (!listed.count(kind.get()))
            PrintKind(out, library, "", kind->Name(), *kind);
    }
    return kExitOk;
}

} // namespace velmora::cli
