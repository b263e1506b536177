// velmora-cli marks: the mark labels of a scheme as loading leaves them (every field
// refreshed): primitive name, mark number, visible flag and caption, separated by tabs.
#include "MarksCommand.h"

#include "CliSession.h"

#include <string>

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
    // A large scheme has hundreds of thousands of labels: their lines are put together in a
    // buffer and written in large pieces rather than a stream operation per field.
    constexpr size_t kPiece = size_t {1} << 20;
    std::string lines;
    lines.reserve(kPiece + 4096);
    for (const TPrimitives *collection :
        std::initializer_list<const TPrimitives *> {&scheme.Elems(), &scheme.Wires()}) {
        for (const auto &item : collection->Items()) {
            const TPrimitive &prim = *item;
            for (int i = 1; i <= prim.LabelCount(); ++i) {
                const MarkLabel &label = prim.Label(i);
                lines += prim.Name();
                lines += '\t';
                lines += std::to_string(i);
                lines += label.visible ? "\t1\t" : "\t0\t";
                lines += label.caption;
                lines += '\n';
            }
            if (lines.size() >= kPiece) {
                out.write(lines.data(), static_cast<std::streamsize>(lines.size()));
                lines.clear();
            }
        }
    }
    out.write(lines.data(), static_cast<std::streamsize>(lines.size()));
    return kExitOk;
}

} // namespace velmora::cli
