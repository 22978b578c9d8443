#pragma once

#include <csignal>
#include <string>

namespace quandrix::qset {

// While armed, an interrupt, hang-up, quit or termination signal removes one named temporary
// file before the process ends as the signal asks, so that Ctrl-C leaves no partial file.
// One file at a time: the tool writes one output.
class SignalCleanup {
public:
    SignalCleanup() = default;
    ~SignalCleanup() { disarm(); }
    SignalCleanup(const SignalCleanup&) = delete;
    SignalCleanup& operator=(const SignalCleanup&) = delete;

    void arm(const std::string& path);
    void disarm();

    // Holds those signals back while a file is made and armed, so that none falls between.
    class Blocked {
    public:
        Blocked();
        ~Blocked();
        Blocked(const Blocked&) = delete;
        Blocked& operator=(const Blocked&) = delete;

    private:
        sigset_t before_;
    };

private:
    bool armed_ = false;
};

} // namespace quandrix::qset
