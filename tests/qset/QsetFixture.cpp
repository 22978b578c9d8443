#include "QsetFixture.h"

#include "QsetCommand.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>

namespace quandrix::qset::test {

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
