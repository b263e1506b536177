// velmora-cli marks: the mark labels of a scheme as loading leaves them (every field
// refreshed): primitive name, mark number, visible flag and caption, separated by tabs.
#include "MarksCommand.h"

#include "CliSession.h"

namespace velmora::cli {

int RunMarksCommand(const CommonOptions &options, const std::vector<std::string> &args,
    CliHost &host, std::ostream &out, std::ostream &err)
{
    if (args.size() != 1) {
        err << "velmora-cli: marks needs exactly one scheme file\n";
        return kExitUsage;
    }
    CliSession session;
    const auto document = OpenCliScheme(options, session, args.front(), host, err);
    if (!document)
        return kExitUsage;
    const TScheme &scheme = document->Scheme();
    for (const TPrimitives *collection :
        std::initializer_list<const TPrimitives *> {&scheme.Elems(), &scheme.Wires()}) {
        for (const auto &prim : collection->Items()) {
            for (int i = 1; i <= prim->LabelCount(); ++i) {
                const MarkLabel &label = prim->Label(i);
                out << prim->Name() << '\t' << i << '\t' << (label.visible ? 1 : 0) << '\t'
                    << label.caption << '\n';
            }
        }
    }
    return kExitOk;
}

} // namespace velmora::cli
