// velmora-cli: the scheme core without a window. Each command loads what it needs, prints its
// result on standard output and every message on standard error (see CliHost).
#include "CliHost.h"
#include "CliSession.h"
#include "Commands.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char **argv)
{
    // Results of a large scheme run to millions of short writes; the C streams' locking per
    // write is not needed, as nothing here writes standard output through them.
    std::ios::sync_with_stdio(false);
    std::vector<std::string> args(argv + 1, argv + argc);
    velmora::cli::CliHost host(std::cerr);
    velmora::cli::LeaveDocumentsToProcessEnd();
    return velmora::cli::RunCommand(args, host, std::cout, std::cerr);
}
