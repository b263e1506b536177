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
    std::vector<std::string> args(argv + 1, argv + argc);
    velmora::cli::CliHost host(std::cerr);
    velmora::cli::LeaveDocumentsToProcessEnd();
    return velmora::cli::RunCommand(args, host, std::cout, std::cerr);
}
