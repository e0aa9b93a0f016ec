/*
 * Runs an external program to its end and returns what it printed, normal output and errors
 * together. RunTool owns the pipe, Spawn connects the child to it, and any failure becomes an
 * Error.
 */
#include "packer/Tool.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Error.h"

namespace Kovra::Packing {

namespace {

/// Starts the program with both its outputs on `output`; 0 when it cannot be started.
pid_t Spawn(std::vector<std::string>& arguments, int output) {
    // These point into the argument strings, which must stay unchanged until the spawn returns.
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // A tool that reads its input gets end of file instead of waiting.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output, STDERR_FILENO);
    pid_t process = 0;
    const int error =
        posix_spawnp(&process, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? process : 0;
}

std::string ReadToEnd(int input) {
    std::string text;
    char buffer[4096];
    for (ssize_t count; (count = read(input, buffer, sizeof buffer)) > 0;)
        text.append(buffer, count);
    return text;
}

}  // namespace

std::string RunTool(std::vector<std::string> arguments) {
    const std::string program = arguments.front();
    int ends[2];
    // Close-on-exec keeps the pipe out of children that other threads start; one holding the write
    // end would delay the end of file. The copies made by dup2 stay open.
    if (pipe2(ends, O_CLOEXEC) != 0) throw Error("cannot make a pipe for {}", program);
    const pid_t process = Spawn(arguments, ends[1]);
    // While this end is open the read below cannot finish.
    close(ends[1]);
    // Reading comes before waiting, since a child blocks once the pipe is full.
    std::string printed = ReadToEnd(ends[0]);
    close(ends[0]);
    if (process == 0) throw Error("cannot run {}; scripts/setup installs it", program);

    int status = 0;
    if (waitpid(process, &status, 0) != process || status != 0) {
        throw Error("{} failed: {}", program, printed.substr(0, printed.find('\n')));
    }
    return printed;
}

}  // namespace Kovra::Packing
