#include "BoardBuilder.h"

#include "platform/Platform.h"
#include "state/GameState.h"
#include "window/MenuModel.h"

namespace quandrix {

namespace {
// The code of a single-category layout, or 0 for the two random layouts.
int singleCategoryOf(const MenuModel& menu) {
    const std::pair<const MenuItem*, int> layouts[] = {{&menu.hisboard, category::history},
                                                       {&menu.geoboard, category::geography},
                                                       {&menu.artboard, category::artLiterature},
                                                       {&menu.sportboard, category::sport},
                                                       {&menu.entboard, category::entertainment},
                                                       {&menu.sciboard, category::science},
                                                       {&menu.genknowboard, category::generalKnowledge}};
    for (auto [item, code] : layouts)
        if (item->checked)
            return code;
    return 0;
}

void fillSquares(GameState& s, const MenuModel& menu, RandomSource& random) {
    const int single = singleCategoryOf(menu);
    for (int c = 1; c <= boardColumns; ++c) {
        for (int l = 1; l <= boardLanes; ++l) {
            if (menu.randsquare.checked)
                s.boardcat[c][l] = randomInt(random, 7);
            if (menu.randcol.checked) {
                // drawn at every lane step; the column keeps its lane-3 draw
                const int code = randomInt(random, 7);
                for (int lane = 1; lane <= boardLanes; ++lane)
                    s.boardcat[c][lane] = code;
            }
            if (single != 0)
                s.boardcat[c][l] = single;
            s.boardval[c][l] = randomInt(random, 3);
        }
    }
}

// Placements may fall on one square twice, so a board holds one to four such squares.
void placeExtraBonusPass(GameState& s, RandomSource& random) {
    for (int placed = 0; placed < 4;) {
        const int column = randomInt(random, 90);
        const int lane = randomInt(random, 3);
        if (column > 10) {
            s.boardcat[column][lane] = category::extraBonusPass;
            s.boardval[column][lane] = 0;
            ++placed;
        }
    }
}
} // namespace

void buildboard(GameState& state, const MenuModel& menu, RandomSource& random) {
    fillSquares(state, menu, random);
    placeExtraBonusPass(state, random);
    state.position = 1;
}

} // namespace quandrix
