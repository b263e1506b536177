/*
 * Starts the command-line program directly with posix_spawn, its output streams going to two
 * files, and polls until it ends or its time runs out. The files are then read into the result and
 * removed, so runs sharing a folder must follow one another, since the file names are fixed.
 */
#include "CliRunner.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char **environ;

namespace velmora::test {

namespace fs = std::filesystem;

namespace {

// The environment of this process without the variables named.
std::vector<char *> EnvironmentWithout(const std::vector<std::string> &names)
{
    // The entries are borrowed from the process environment, not copied, so the list holds only
    // while that environment stays unchanged.
    std::vector<char *> kept;
    for (char **entry = environ; *entry != nullptr; ++entry) {
        const std::string_view variable(*entry);
        const std::string_view name = variable.substr(0, variable.find('='));
        if (std::find(names.begin(), names.end(), name) == names.end())
            kept.push_back(*entry);
    }
    // posix_spawn finds the end of the list by this null pointer.
    kept.push_back(nullptr);
    return kept;
}

} // namespace

std::string ReadAll(const fs::path &file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

CliRun RunCli(const std::vector<std::string> &args, const fs::path &folder,
    const std::vector<std::string> &unsetVariables, std::chrono::seconds hangAfter)
{
    const fs::path outFile = folder / "cli.stdout";
    const fs::path errFile = folder / "cli.stderr";

    std::vector<std::string> words {VELMORA_CLI_PATH};
    words.insert(words.end(), args.begin(), args.end());
    // These pointers lead into the strings of words, which must therefore be complete before this
    // point and outlive the spawn.
    std::vector<char *> argv;
    for (std::string &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<char *> envp = EnvironmentWithout(unsetVariables);

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    // With the null device as input, a read of standard input meets end of file at once instead of
    // waiting for a terminal.
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(
        &streams, STDOUT_FILENO, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(
        &streams, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = 0;
    // posix_spawn returns the error number itself, which is why the message below is built from
    // this value and not from errno.
    const int failure
        = posix_spawn(&child, VELMORA_CLI_PATH, &streams, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&streams);

    CliRun run;
    if (failure != 0) {
        ADD_FAILURE() << "cannot start " << VELMORA_CLI_PATH << ": " << std::strerror(failure);
        return run;
    }
    // Only a guard: a run that hangs (on a FIFO, say) fails its test instead of the whole suite.
    const auto deadline = std::chrono::steady_clock::now() + hangAfter;
    int status = 0;
    for (;;) {
        // With WNOHANG the call returns 0 while the child still runs, so the loop sleeps and asks
        // again; an interrupted call is retried likewise.
        const pid_t done = ::waitpid(child, &status, WNOHANG);
        if (done == child || (done < 0 && errno != EINTR))
            break;
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            ADD_FAILURE() << "velmora-cli did not end within " << hangAfter.count() << " s";
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // A child ended by a signal, as after the kill above, has no exit code and gives -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadAll(outFile);
    run.err = ReadAll(errFile);
    fs::remove(outFile);
    fs::remove(errFile);
    return run;
}

} // namespace velmora::test
