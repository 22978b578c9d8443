#include "SignalCleanup.h"

#include <array>
#include <climits>
#include <csignal>
#include <cstring>
#include <unistd.h>

namespace quandrix::qset {

namespace {
constexpr std::array<int, 4> fatalSignals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// Read by the handler, so plain storage that needs no allocation.
char pendingPath[PATH_MAX + 1];
std::array<struct sigaction, fatalSignals.size()> previous;

void removeAndDie(int signal) {
    ::unlink(pendingPath);
    std::signal(signal, SIG_DFL);
    std::raise(signal); // delivered with the default action once the handler returns
}

sigset_t fatalSet() {
    sigset_t set;
    sigemptyset(&set);
    for (int signal : fatalSignals)
        sigaddset(&set, signal);
    return set;
}
} // namespace

void SignalCleanup::arm(const std::string& path) {
    disarm();
    if (path.size() > PATH_MAX)
        return;
    std::memcpy(pendingPath, path.c_str(), path.size() + 1);
    struct sigaction action {};
    action.sa_handler = removeAndDie;
    action.sa_mask = fatalSet();
    for (std::size_t i = 0; i < fatalSignals.size(); ++i) {
        sigaction(fatalSignals[i], nullptr, &previous[i]);
        // A signal the caller ignores (a hang-up under nohup) stays ignored.
        if (previous[i].sa_handler != SIG_IGN)
            sigaction(fatalSignals[i], &action, nullptr);
    }
    armed_ = true;
}

void SignalCleanup::disarm() {
    if (!armed_)
        return;
    for (std::size_t i = 0; i < fatalSignals.size(); ++i)
        sigaction(fatalSignals[i], &previous[i], nullptr);
    armed_ = false;
}

SignalCleanup::Blocked::Blocked() {
    const sigset_t set = fatalSet();
    sigprocmask(SIG_BLOCK, &set, &before_);
}

SignalCleanup::Blocked::~Blocked() { sigprocmask(SIG_SETMASK, &before_, nullptr); }

} // namespace quandrix::qset
