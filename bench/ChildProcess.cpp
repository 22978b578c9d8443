#include "ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace quandrix::bench {

ChildProcess::ChildProcess(const std::string& program, bool talk) {
    char* resolved = realpath(program.c_str(), nullptr);
    if (!resolved)
        throw std::runtime_error("no program " + program);
    const std::string path = resolved;
    free(resolved);
    const std::string folder = path.substr(0, path.rfind('/'));
    int in[2] = {-1, -1}, out[2] = {-1, -1};
    if (talk && (pipe(in) != 0 || pipe(out) != 0))
        throw std::runtime_error("cannot make pipes for " + program);
    pid_ = fork();
    if (pid_ < 0)
        throw std::runtime_error("cannot start " + program);
    if (pid_ == 0) {
        const int null = open("/dev/null", O_RDWR);
        dup2(talk ? in[0] : null, 0);
        dup2(talk ? out[1] : null, 1);
        dup2(null, 2);
        if (chdir(folder.c_str()) == 0)
            execl(path.c_str(), path.c_str(), nullptr);
        _exit(127);
    }
    if (talk) {
        close(in[0]);
        close(out[1]);
        toChild_ = in[1];
        fromChild_ = out[0];
    }
}

ChildProcess::~ChildProcess() {
    if (toChild_ >= 0)
        close(toChild_);
    if (fromChild_ >= 0)
        close(fromChild_);
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}

long ChildProcess::peakResidentKb() const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            long kb = 0;
            status >> kb;
            return kb;
        }
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

std::string ChildProcess::ask(const std::string& line) {
    const std::string sent = line + "\n";
    if (write(toChild_, sent.data(), sent.size()) != static_cast<ssize_t>(sent.size()))
        return {};
    std::string answer;
    char c = 0;
    while (read(fromChild_, &c, 1) == 1 && c != '\n')
        answer += c;
    return answer;
}

} // namespace quandrix::bench
