#include "QsetFixture.h"

#include "QsetCommand.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quandrix::qset::test {

std::string caseName(std::string description) {
    for (char &c : description)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return description;
}

QsetFixture::QsetFixture() {
    std::random_device device;
    folder = std::filesystem::temp_directory_path() / ("qset-test-" + std::to_string(device()));
    std::filesystem::create_directories(folder);
}

QsetFixture::~QsetFixture() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

std::string QsetFixture::write(const std::string &name, const std::string &bytes) const {
    std::ofstream(folder / name, std::ios::binary) << bytes;
    return path(name);
}

std::string QsetFixture::read(const std::string &file) const {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> QsetFixture::files() const {
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

int QsetFixture::run(const std::vector<std::string> &args) {
    std::ostringstream outStream, errStream;
    const int status = runQset(args, outStream, errStream);
    out = outStream.str();
    err = errStream.str();
    return status;
}

int QsetFixture::runInChild(const std::function<int()> &body) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        throw std::runtime_error("no pipe for a child process");
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        const int status = body();
        const std::string text = err;
        for (std::size_t done = 0; done < text.size();) {
            const ssize_t wrote = ::write(pipeFds[1], text.data() + done, text.size() - done);
            if (wrote <= 0)
                break;
            done += static_cast<std::size_t>(wrote);
        }
        ::_exit(status);
    }
    ::close(pipeFds[1]);
    err.clear();
    char buffer[4096];
    for (ssize_t got; (got = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        err.append(buffer, static_cast<std::size_t>(got));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

int QsetFixture::runUnprivileged(const std::vector<std::string> &args) {
    return runInChild([&] {
        constexpr uid_t nobody = 65534;
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0))
            return 99;
        return run(args);
    });
}

std::string QsetFixture::sixCategorySource() {
    return "category\tquestion\tanswer1\tanswer2\tanswer3\tcorrect\n"
           "Entertainment\tWhich instrument has 88 keys?\tPiano\tHarp\tOrgan\t1\n"
           "Geography\tWhich river flows through Paris?\tLoire\tSeine\tRhône\t2\n"
           "History\tDecimal Day – 15 February 1971 – split the £ into how many pence?\t100\t240\t20\t1\n"
           "Art & Literature\tWho wrote 'Les Misérables'?\tÉmile Zola\tGustave Flaubert\tVictor Hugo\t3\n"
           "Science & Nature\tWhat is the chemical symbol for gold?\tAg\tAu\tGd\t2\n"
           "Sport\tHow many players does a football team field?\tNine\tTen\tEleven\t3\n";
}

} // namespace quandrix::qset::test
