/*
 * Runs a child program with an in-memory file as its input and a single pipe for both output
 * streams. readLine() takes the pipe apart by lines, and finish() drains it before waiting, since
 * a child blocked on a full pipe would never end. An id_ of 0 or an output_ of -1 means that there
 * is nothing left to signal or read.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

namespace {

/// Far beyond what any answer takes, even under the sanitizers on a loaded machine, and short of the ten minutes that
/// a test is given: so a hung program is killed by its test rather than left behind.
constexpr int kHungMilliseconds = 540'000;

}  // namespace

Process::Process(const std::vector<std::string>& command, const std::string& input)
{
    const int inputFile = memfd_create("input", MFD_CLOEXEC);
    int pipeEnds[2];
    // pwrite leaves the file offset at 0, where the child starts to read; a plain write would
    // leave it at the end.
    if (pwrite(inputFile, input.data(), input.size(), 0) < 0 || pipe2(pipeEnds, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot connect to " + command[0]);
    output_ = pipeEnds[0];

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    // The duplicates lose the close-on-exec flag, so the child keeps just these three streams.
    posix_spawn_file_actions_adddup2(&streams, inputFile, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&streams, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&streams, pipeEnds[1], STDERR_FILENO);

    // The other takes the signals that end it as a terminal sends them, whatever this program holds back or ignores.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t ending, none;
    sigemptyset(&none);
    sigemptyset(&ending);
    for (const int number : {SIGINT, SIGTERM, SIGHUP, SIGPIPE})
        sigaddset(&ending, number);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &ending);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    std::vector<char*> arguments;
    for (const std::string& word : command)
        arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);
    const int error = posix_spawnp(&id_, arguments[0], &streams, &attributes, arguments.data(), environ);

    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&streams);
    close(inputFile);
    // While this copy of the writing end is open, the reader never sees the end of output.
    close(pipeEnds[1]);
    // A constructor that throws gets no destructor call, so the pipe is closed here.
    if (error != 0) {
        close(output_);
        throw std::runtime_error("cannot start " + command[0]);
    }
}

Process::~Process()
{
    if (id_ > 0) {
        signal(SIGTERM);
        waitpid(id_, nullptr, 0);
    }
    close(output_);
}

std::string Process::built(const std::string& name)
{
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

std::string Process::readLine()
{
    std::string line;
    // Reading single bytes leaves the next line in the pipe. A blank line comes back as "\n", so
    // only the end gives an empty string.
    for (char letter; !line.ends_with('\n');) {
        pollfd output{output_, POLLIN, 0};
        if (poll(&output, 1, kHungMilliseconds) == 0) {
            signal(SIGKILL);
            break;
        }
        if (read(output_, &letter, 1) != 1)
            break;
        line += letter;
    }
    return line;
}

void Process::signal(int number) const
{
    if (id_ > 0)
        kill(id_, number);
}

void Process::closeOutput()
{
    close(std::exchange(output_, -1));
}

Process::Result Process::finish()
{
    std::string output;
    for (std::string line; output_ >= 0 && !(line = readLine()).empty();)
        output += line;
    int status = 0;
    waitpid(std::exchange(id_, 0), &status, 0);
    // An exit with 3 gives {3, output, 0}; an end by SIGTERM gives {-1, output, 15}.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output, WIFSIGNALED(status) ? WTERMSIG(status) : 0};
}
