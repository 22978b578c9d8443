#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace quandrix {

// Category codes of the board's squares.
namespace category {
inline constexpr int history = 1, geography = 2, artLiterature = 3, sport = 4, entertainment = 5, science = 6,
                     generalKnowledge = 7, words = 8, extraBonusPass = 15;
}

inline constexpr int boardColumns = 100;
inline constexpr int boardLanes = 3;

// Board tables with room for column 0 and lane 0, which are never used.
template <typename T> using BoardTable = std::array<std::array<T, boardLanes + 1>, boardColumns + 1>;

// Every variable of the game, owned by the main window's controller and alive for the
// whole process. Money is single precision: each result is rounded when stored.
struct GameState {
    std::int32_t recordpos = 0;
    // The five counts are held as read from the header; the Sport count is rounded to 16 bits.
    double entcount = 0, geocount = 0, hiscount = 0, artcount = 0, scicount = 0;
    std::int16_t sportcount = 0;
    int entnext = 0, geonext = 0, hisnext = 0, artnext = 0, scinext = 0;
    std::int16_t sportnext = 0;
    int correctslot = 0;
    int position = 0;
    std::int16_t squarevalue = 0;
    BoardTable<int> boardcat{};
    BoardTable<int> boardval{};
    std::array<std::uint32_t, 4> valuecolour{}; // indexed 1 to 3
    int passes = 0;
    int bonuses = 0;
    float credit = 0;
    int roundasked = 0, roundright = 0, roundwrong = 0;
    float sessionright = 0;
    int sessionwrong = 0, sessionasked = 0, sessionbonuses = 0;
    float sessionpasses = 0;
    int roundpasses = 0, roundbonuses = 0;
    float pot = 0;
    std::string qsetpath;
    int loadedonce = 0;
    std::array<std::string, 4> answerslot; // indexed 1 to 3

    // The colour the colour dialog holds: the last one chosen, black until then.
    std::uint32_t dialogColour = 0;
};

// Money arithmetic: carried out in double precision, stored in single.
inline float addMoney(float amount, double change) {
    return static_cast<float>(static_cast<double>(amount) + change);
}

} // namespace quandrix
