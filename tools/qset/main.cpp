#include "QsetCommand.h"

#include <iostream>

int main(int argc, char **argv) {
    return quandrix::qset::runQset(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
