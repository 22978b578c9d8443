#pragma once

#include <string>
#include <sys/types.h>

namespace quandrix::bench {

// A program under test, started in its own folder with its output thrown away (or, with
// `talk`, with pipes to its standard input and output), and ended when this goes.
class ChildProcess {
public:
    ChildProcess(const std::string& program, bool talk = false);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }
    // The most memory the process has held at once, in kilobytes (VmHWM).
    long peakResidentKb() const;
    // A line to the program's input and the line it answers with; empty when it has gone.
    std::string ask(const std::string& line);

private:
    pid_t pid_ = -1;
    int toChild_ = -1;
    int fromChild_ = -1;
};

} // namespace quandrix::bench
