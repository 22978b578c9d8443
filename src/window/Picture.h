#pragma once

namespace quandrix {

// Every picture the window can show. A box shows an icon by naming the same picture as
// the legend's icon holder, so the two never drift apart.
enum class Picture {
    None,
    LightBulb,   // the window's icon
    Bolt,        // PASS, BONUS and the Extra Bonus/Pass square
    Pound,       // right-answer marker
    Splash,      // wrong-answer marker
    Chip,        // title picture
    ClockFace,   // behind the countdown needle
    IconHistory, // category icons, in category-code order
    IconGeography,
    IconArtLiterature,
    IconSport,
    IconEntertainment,
    IconScience,
    IconGeneralKnowledge,
    IconWords,
};

} // namespace quandrix
