#include "Places.h"

#include <array>

namespace quandrix::qset {

namespace {
// Left out on purpose: names that are everyday words or people as often as places ("Turkey",
// "Jordan", "Chad", "Georgia", "Guinea", "Pole", "Dane", "Finn"), so that a bird, a dog or a
// basketball player is never taken for a country. Names meet words by stem, whole: an
// adjective is a name too ("Khmer Rouge" is Cambodian).
constexpr auto placeTable = std::to_array<Place>({
    {"afghan", Asia, "afghanistan kabul"},
    {"algerian", Africa, "algeria algiers"},
    {"argentine argentinian", SouthAmerica, "argentina buenos aires"},
    {"australian", Oceania, "australia canberra sydney melbourne tasmania"},
    {"austrian", Europe, "austria vienna salzburg"},
    {"bangladeshi", Asia, "bangladesh dhaka"},
    {"belgian", Europe, "belgium brussels antwerp flemish walloon"},
    {"bolivian", SouthAmerica, "bolivia"},
    {"brazilian", SouthAmerica, "brazil brasilia"},
    {"british english scottish welsh", Europe,
     "britain uk england scotland wales london edinburgh cardiff glasgow manchester liverpool"},
    {"bulgarian", Europe, "bulgaria sofia"},
    {"burmese", Asia, "burma myanmar rangoon yangon"},
    {"cambodian khmer", Asia, "cambodia kampuchea phnom angkor"},
    {"canadian", NorthAmerica, "canada ottawa toronto montreal quebec"},
    {"chilean", SouthAmerica, "chile santiago"},
    {"chinese", Asia, "china beijing shanghai ming qing"},
    {"colombian", SouthAmerica, "colombia bogota"},
    {"croatian croat", Europe, "croatia zagreb"},
    {"cuban", NorthAmerica, "cuba havana"},
    {"czech", Europe, "czechia prague bohemia moravia"},
    {"danish", Europe, "denmark copenhagen"},
    {"dutch", Europe, "netherlands holland amsterdam rotterdam"},
    {"egyptian", Africa, "egypt cairo alexandria"},
    {"ethiopian", Africa, "ethiopia abyssinia addis"},
    {"finnish", Europe, "finland helsinki"},
    {"french", Europe, "france paris lyon marseille frenchman"},
    {"german", Europe, "germany berlin munich hamburg prussia prussian bavaria"},
    {"ghanaian", Africa, "ghana accra"},
    {"greek", Europe, "greece athens crete"},
    {"hungarian", Europe, "hungary budapest magyar"},
    {"icelandic", Europe, "iceland reykjavik"},
    {"indian", Asia, "india delhi mumbai kolkata bengal"},
    {"indonesian", Asia, "indonesia jakarta java sumatra bali"},
    {"iranian persian", Asia, "iran persia tehran"},
    {"iraqi", Asia, "iraq baghdad"},
    {"irish", Europe, "ireland eire dublin"},
    {"israeli", Asia, "israel"},
    {"italian", Europe, "italy rome milan naples venice florence sicily sardinia"},
    {"jamaican", NorthAmerica, "jamaica kingston"},
    {"japanese", Asia, "japan tokyo kyoto osaka"},
    {"kenyan", Africa, "kenya nairobi"},
    {"korean", Asia, "korea seoul pyongyang"},
    {"lao laotian", Asia, "laos vientiane"},
    {"malaysian", Asia, "malaysia kuala"},
    {"mexican", NorthAmerica, "mexico"},
    {"mongolian", Asia, "mongolia mongol mongols ulaanbaatar"},
    {"moroccan", Africa, "morocco rabat casablanca marrakesh"},
    {"nepalese nepali", Asia, "nepal kathmandu"},
    {"nigerian", Africa, "nigeria lagos abuja"},
    {"norwegian", Europe, "norway oslo"},
    {"pakistani", Asia, "pakistan islamabad karachi lahore"},
    {"peruvian", SouthAmerica, "peru lima inca"},
    {"filipino philippine", Asia, "philippines manila"},
    {"polish", Europe, "poland warsaw krakow"},
    {"portuguese", Europe, "portugal lisbon porto"},
    {"romanian", Europe, "romania bucharest transylvania"},
    {"russian", Europe | Asia, "russia moscow petersburg soviet siberia"},
    {"saudi", Asia, "arabia riyadh mecca"},
    {"serbian serb", Europe, "serbia belgrade"},
    {"singaporean", Asia, "singapore"},
    {"somali", Africa, "somalia mogadishu"},
    {"spanish", Europe, "spain madrid barcelona seville castile"},
    {"lankan", Asia, "lanka ceylon colombo"},
    {"swedish", Europe, "sweden stockholm"},
    {"swiss", Europe, "switzerland zurich geneva bern"},
    {"syrian", Asia, "syria damascus"},
    {"taiwanese", Asia, "taiwan taipei"},
    {"tanzanian", Africa, "tanzania zanzibar"},
    {"thai", Asia, "thailand siam bangkok"},
    {"turkish", Europe | Asia, "istanbul ankara ottoman"},
    {"ukrainian", Europe, "ukraine kyiv"},
    {"american", NorthAmerica, "america usa"},
    {"venezuelan", SouthAmerica, "venezuela caracas"},
    {"vietnamese", Asia, "vietnam viet hanoi saigon"},
    {"zimbabwean", Africa, "zimbabwe harare rhodesia"},
});

static_assert(placeTable.size() <= maxPlaces);

constexpr auto regionTable = std::to_array<Region>({
    {"african", Africa},
    {"asian", Asia},
    {"european", Europe},
});
} // namespace

std::span<const Place> places() { return placeTable; }
std::span<const Region> regions() { return regionTable; }

} // namespace quandrix::qset
