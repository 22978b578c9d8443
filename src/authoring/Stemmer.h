#pragma once

#include <string>
#include <string_view>

struct sb_stemmer;

namespace quandrix::qset {

// English word stems from Snowball's Porter2 stemmer (Debian's libstemmer), so that "paintings"
// and "painted" meet as "paint" and "mountains" as "mountain". One instance is not to be shared
// between threads.
class Stemmer {
public:
    Stemmer();
    ~Stemmer();
    Stemmer(const Stemmer&) = delete;
    Stemmer& operator=(const Stemmer&) = delete;

    // The stem of a lower-case ASCII word.
    std::string stem(std::string_view word);

private:
    sb_stemmer* stemmer_;
};

} // namespace quandrix::qset
