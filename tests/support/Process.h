#pragma once

#include <string>
#include <vector>

/// Another program, running. It is told to end with this object unless it has ended.
class Process {
public:
    struct Result {
        /// -1 when a signal ended it.
        int exitCode;
        /// Standard output and standard error together.
        std::string output;
        /// The signal that ended it, or 0.
        int signal = 0;
    };

    /// Searches the PATH. The input is written and closed at once.
    explicit Process(const std::vector<std::string>& command, const std::string& input = {});
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// The path of one of this build's programs.
    static std::string built(const std::string& name);

    /// Waits for a line of output, with its line feed; empty at the end. A program that says nothing for nine
    /// minutes is taken for hung and killed.
    std::string readLine();
    void signal(int number) const;
    /// Goes away as a reader does, so that the program's next output finds the pipe closed.
    void closeOutput();
    /// Waits for the end.
    Result finish();

private:
    int id_ = 0;
    int output_ = -1;
};
