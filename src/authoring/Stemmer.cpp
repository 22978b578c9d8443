#include "Stemmer.h"

#include <libstemmer.h>

#include <stdexcept>

namespace quandrix::qset {

Stemmer::Stemmer() : stemmer_(sb_stemmer_new("english", "UTF_8")) {
    if (!stemmer_)
        throw std::runtime_error("the English stemmer is missing from libstemmer");
}

Stemmer::~Stemmer() { sb_stemmer_delete(stemmer_); }

std::string Stemmer::stem(std::string_view word) {
    const sb_symbol* stemmed = sb_stemmer_stem(stemmer_, reinterpret_cast<const sb_symbol*>(word.data()),
                                               static_cast<int>(word.size()));
    if (!stemmed) // only when memory runs out; the word itself is then the best stem there is
        return std::string(word);
    return std::string(reinterpret_cast<const char*>(stemmed),
                       static_cast<std::size_t>(sb_stemmer_length(stemmer_)));
}

} // namespace quandrix::qset
