// The names and sentences of the demo's building kinds, written for the player: kinds of one type
// code are told apart by name (a hut, a reed hut, a farmhouse, a cottage), never by a number.
#include "tools/datagen/building_names.h"

namespace datagen {

namespace {
// One row of kKindWords, the player's words for one building kind. A row carries no index of its
// own: its position in the table is the kind's index, the same number MakeKind gets in
// building_kinds.cpp. A row put in or taken out in the middle therefore shifts the words of every
// later kind, and leaving a row out still compiles, because the array has a fixed size and its
// last row is then filled with null pointers. The static_assert on kBuildingNameCount compares
// only the two counts, not the rows written here.
struct KindWords {
    // Goes out as the value of a "BUILDING_nnn=" line, so it must not contain a line break.
    // KindWide widens it one char at a time, which is right for plain ASCII only: an accented
    // letter in UTF-8 would come out as two wrong characters.
    const char* name;
    // Goes out under the "_DESC" key, with the same limits on line breaks and non-ASCII letters as
    // the name. It is written by hand and nothing ties it to kKindFlows: kind 10 says that it
    // turns wood into tools because type 10 there takes good 9 and gives good 5. When a flow
    // changes, the sentences of the kinds with that type code need to be read again.
    const char* sentence;
};

// Index by index; the comment names the type code where the kinds of one code are spread out.
constexpr KindWords kKindWords[kBuildingNameCount] = {
    {"Builders' house", "Home of the builders: every new building starts with them."},
    {"Hut", "A hut of poles and thatch for a family of farmers."},
    {"House", "A sturdy timber house where the workers live."},
    {"Lodge", "A lodge of logs: room for more villagers in the village."},
    {"Villa", "A roomy house for the traders and their goods."},
    {"Manor", "A quiet stone house where the priests live."},
    {"City hall", "The heart of the village: the council meets here, and every road starts here."},
    {"Storehouse", "Keeps the village's goods dry: each one stores more of every good."},
    {"Woodcutter's lodge", "Woodcutters fell the trees nearby and bring home the wood."},
    {"Forest clearing", "Logs stacked where the forest was cleared."},
    {"Toolmaker's shop", "Turns wood into the tools the academy teaches with."},
    {"Fishing hut", "Fishermen bring in fish from the water nearby."},
    {"Dairy farm", "Cows graze here and give the village milk."},
    {"Kitchen", "Cooks turn milk into bread for the village."},
    {"Longhouse", "A long timber hall: room for more villagers in the village."},
    {"Well", "Fresh water for the houses around it."},
    {"Deep well", "Draws water from deep below, enough to irrigate dry land."},
    {"Altar", "Priests pray here, and the gods answer with mana."},
    {"Great altar", "Herbs burnt as offerings bring the gods' mana in plenty."},
    {"Market", "Traders sell what the village makes for gold."},
    {"Weaver's hut", "Weavers turn herbs into cloth."},
    {"Clay pit", "Diggers bring up clay from the wet ground."},
    {"Butcher's shop", "Hunters and butchers bring meat to the stores."},
    {"School", "Priests teach here, and the village gathers science points."},
    {"Academy", "Scholars learn faster with good tools."},
    {"Herbalist", "Gathers healing herbs in the meadows."},
    {"Sawmill", "Saws wood into planks."},
    {"Quarry", "Stone cut from the hillside."},
    {"Brickworks", "Fires stone into bricks."},
    {"Goldsmith", "Turns gold into relics the tribe treasures."},
    {"Windmill", "The sails turn all day, and the miller bakes bread."},
    {"Statue of the founder", "The first chieftain in stone, watching over the village."},
    {"Wooden road", "Planks laid over the ground: villagers walk faster on them."},
    {"Stone road", "Paving stones: the fastest way through the village."},
    {"Reed channel", "A channel lined with reeds that carries water to dry land."},
    {"Bakery", "Bakes bread from milk and flour."},
    {"Theatre", "Villagers gather here for plays and songs."},
    {"Fountain", "Clear water splashing in a stone basin."},
    {"Flower bed", "Bright flowers that cheer the street."},
    {"Lantern", "A lantern that lights the way at night."},
    {"Stone arch", "An arch of carved stone over the path."},
    {"Memorial stone", "A standing stone that remembers the tribe's heroes."},
    {"Caravan post", "Caravans leave from here to trade with the other tribes."},
    {"Obelisk", "An old obelisk that guards the land beyond it."},
    {"Southern gate", "Opens the way to the south of the island."},
    {"Sea port", "Ships sail from here to the far temple."},
    {"Reed hut", "A small hut of woven reeds for a family of farmers."},
    // 47 to 55: the temple ground's altars (17) and temples (18).
    {"Altar of the sun", "An altar on the temple ground, lit at dawn: its prayers bring mana."},
    {"Temple of the sun", "A temple on the temple ground where offerings of herbs bring mana."},
    {"Altar of the moon", "An altar on the temple ground, lit at dusk: its prayers bring mana."},
    {"Temple of the moon", "A pale temple where the priests burn herbs for the gods' mana."},
    {"Altar of the sea", "An altar facing the waves: its prayers bring mana."},
    {"Temple of the sea", "A temple of shells and stone where offerings bring mana."},
    {"Altar of the hills", "An altar of rough hill stone: its prayers bring mana."},
    {"Temple of the winds", "An open temple where the wind carries the offerings up to the gods."},
    {"Altar of the stars", "An altar for night prayers under the stars: they bring mana."},
    // 56 to 61: the wonders.
    {"Sun gate", "A wonder: a gate of gold that catches the first light of day."},
    {"Moon gate", "A wonder: a silver gate that glows at night."},
    {"Star tower", "A wonder: a tower from which the priests read the stars."},
    {"Great tree", "A wonder: a tree as old as the island, tended by the whole tribe."},
    {"Stone circle", "A wonder: a ring of standing stones where the gods are near."},
    {"Sky bridge", "A wonder: a bridge that seems to climb into the clouds."},
    // 62 to 107: more kinds of the same codes, each its own building.
    {"Builders' yard", "A yard where more builders live beside their timber."},
    {"Farmhouse", "A farmhouse with a barn for a family of farmers."},
    {"Workers' row", "A row of small houses for the workers."},
    {"Merchant's house", "A merchant's house with a shop at the front."},
    {"Priests' house", "A house of prayer and rest for the priests."},
    {"Forester's hut", "Foresters cut wood from the older trees."},
    {"Smithy", "The smith hammers wood into tools."},
    {"Fishing pier", "A pier where the boats come in with fish."},
    {"Goat pen", "Goats give milk even on the rocky slopes."},
    {"Cookhouse", "Cooks bake bread from milk for the village."},
    {"Hillside lodge", "A lodge dug into the hill: room for more villagers in the village."},
    {"Bazaar", "A covered bazaar where traders sell goods for gold."},
    {"Loom house", "Looms clatter all day, turning herbs into cloth."},
    {"Clay diggings", "Clay dug from the bottom of an old pond."},
    {"Hunters' camp", "Hunters bring meat back from the woods."},
    {"Scribes' house", "Scribes copy old knowledge: more science points for the village."},
    {"Observatory", "Scholars watch the sky with the help of fine tools."},
    {"Herb garden", "Herbs grown in neat rows."},
    {"Carpenter's shop", "Carpenters cut wood into planks."},
    {"Stone mine", "Miners dig stone from deep under the hill."},
    {"Brick kiln", "A hot kiln that fires stone into bricks."},
    {"Relic workshop", "Craftsmen shape gold into sacred relics."},
    {"Hill mill", "A windmill on the hilltop whose bread feeds the village."},
    {"Statue of the hunter", "A hunter in stone, spear raised."},
    {"Oven house", "A great oven where bread is baked from milk."},
    {"Fish fountain", "A fountain where a stone fish spouts water."},
    {"Rose bed", "Roses planted along the path."},
    {"Fire basket", "A basket of fire on a pole, warm and bright."},
    {"Vine arch", "An arch of timber overgrown with vines."},
    {"Victory column", "A tall column raised for the tribe's victories."},
    {"Village well", "A well in the middle of the village."},
    {"Spring house", "A stone house over a deep spring."},
    {"Builders' hall", "A hall for the master builders and their crews."},
    {"Cottage", "A cosy cottage for a family of farmers."},
    {"Town house", "A tall town house for the workers' families."},
    {"Trading house", "A grand house where the traders keep their accounts."},
    {"Cloister", "A quiet cloister where the priests live and pray."},
    {"Great lodge", "A great lodge: room for many more villagers in the village."},
    {"Tool forge", "A forge that turns wood into tools."},
    {"Smokehouse", "Fish caught and smoked for the stores."},
    {"Cow barn", "A big barn full of cows and milk."},
    {"Pie shop", "Bread and pies made from milk."},
    {"Guest lodge", "A lodge for newcomers: room for more villagers in the village."},
    {"Trading post", "Traders from far away buy goods for gold."},
    {"Cloth hall", "Weavers turn herbs into fine cloth."},
    {"Riverbank clay pit", "Smooth red clay dug from the riverbank."},
    // 108 to 123: what the story places on the map.
    {"Junk pile", "Storm junk that blocks the ground: clear it away."},
    {"Settlers' landing", "Where new settlers come ashore; their lodges follow."},
    {"Old altar's rubble", "What is left of the old altar on the temple ground."},
    {"Mossy mound", "A mound of moss and mud; something is buried under it."},
    {"Reed mound", "A mound overgrown with reeds; something lies under it."},
    {"Mud mound", "A heap of black mud from the swamp."},
    {"Marsh folk camp", "The marsh folk's camp at the edge of the black swamp."},
    {"Giant spider", "A giant spider that bars the way south."},
    {"Web spinner", "A spider that spins its webs across the southern path."},
    {"Cave spider", "A spider from the caves, hungry and watchful."},
    {"Spider queen", "The largest of the spiders, guarding her nest."},
    {"Lost child", "A child of the tribe, lost near the spiders' caves."},
    {"Driftwood heap", "Driftwood and wreckage washed up by the sea."},
    {"Settlers' lodge", "A lodge the new settlers built: room for more villagers in the village."},
    {"Settlers' longhouse", "A longhouse the new settlers built: room for more villagers in the village."},
    {"Old Vornak's tent", "The tent of Old Vornak, who reads the sky."},
    // 124 to 135: the achievements' trophies, in the order of the achievements that earn them.
    {"Builders' pillar", "A trophy for the Builder achievement: the village's first ten buildings."},
    {"Heron fountain", "A trophy for the Dry land achievement: every swamp drained."},
    {"Scholars' sundial", "A trophy for the Scholar achievement: every science researched."},
    {"Menders' anvil", "A trophy for the Mender achievement: damaged buildings repaired."},
    {"Treasure cairn", "A trophy for the Treasure finder achievement: strange finds opened."},
    {"Shrine of plenty", "A trophy for the Hand of plenty achievement: the god's hand at work."},
    {"Herald's horn", "A trophy for the Ready at hand achievement: quests met before they were asked."},
    {"Obsidian spire", "A trophy for the Cooled land achievement: every lava field tamed."},
    {"Founders' column", "A trophy for the Town builder achievement: a village of forty buildings."},
    {"Forester's totem", "A trophy for the Forester achievement: thirty trees felled."},
    {"Crystal pond", "A trophy for the Clean island achievement: twelve junk piles cleared."},
    {"Fire chief's bell", "A trophy for the Fire chief achievement: ten fires put out."},
    // 136 to 139.
    {"Captive soldier", "A soldier of the tribe, bound and left behind: free him."},
    {"Victor's camp", "The camp of the victor, who brought word of the captives."},
    {"Meteor crater", "A fallen star's crater with a crystal glowing inside."},
    {"Harvest monument", "The farmers' gift for a winter without hunger."},
};

// Plain names of the type codes 0 to 55.
constexpr const char* kTypeNames[56] = {
    "Builders' house", "Hut",          "House",        "Villa",        "Manor",        "Shed",
    "City hall",       "Storehouse",   "Woodcutter",   "Forest clearing", "Toolmaker", "Fishery",
    "Dairy",           "Kitchen",      "Lodge",        "Well",         "Deep well",    "Altar",
    "Great altar",     "Market",       "Weaver",       "Clay pit",     "Butcher",      "School",
    "Academy",         "Barn",         "Herbalist",    "Sawmill",      "Quarry",       "Brickworks",
    "Goldsmith",       "Windmill",     "Statue",       "Wooden road",  "Stone road",   "Reed channel",
    "Bakery",          "Theatre",      "Junk",         "Strange find", "Obelisk",      "Fountain",
    "Flower bed",      "Lantern",      "Arch",         "Monument",     "Caravan post", "Sea port",
    "Sun gate",        "Moon gate",    "Star tower",   "Great tree",   "Stone circle", "Sky bridge",
    "Gateway",         "Trophy",
};
}  // namespace

// Looks up by kind index, not by type code; the two part ways early. Index 3 has type code 14 and
// is the "Lodge" here, while index 4 has type code 3 and is the "Villa". Kinds that share a code
// keep their own names: 62 and 94 both come to type 0 in KindTypeAt, as (94 - 62) % 32 is 0, yet
// they read "Builders' yard" and "Builders' hall". The pointer leads to a string literal, so it
// stays valid for the whole run and must not be freed.
const char* BuildingKindName(int32_t index) {
    // The range is tested before the table is read, and the index is signed, so both ends need
    // their test: -1 and 140 give null, 0 and 139 give the first and last rows. A caller that may
    // step outside the range has to check for null before joining the result to a std::string;
    // BuildingKindTexts does no such check and relies on its loop staying below kKindCount.
    return index >= 0 && index < kBuildingNameCount ? kKindWords[index].name : nullptr;
}

// Takes the same index as BuildingKindName and reads the same row, so a name and its sentence
// cannot drift apart. For the kinds 124 to 135 it is called for two texts: BuildingKindTexts and
// BuildingRewardObjectTexts both write a line such as "BUILDING_124_DESC=". Taking both from this
// one row is what keeps the two lines identical, so a changed sentence needs changing only here.
const char* BuildingKindSentence(int32_t index) {
    // Null marks an index outside the table; it is not an empty sentence, and it must not be
    // appended to a string as if it were one.
    return index >= 0 && index < kBuildingNameCount ? kKindWords[index].sentence : nullptr;
}

// Looks up by type code in a table of its own, for the general name of a sort of building rather
// than of one kind. Code 17 gives "Altar", whereas the kinds 47 and 49 with that code are named
// after the sun and the moon. Passing a kind index here by mistake often still returns a name,
// only the wrong one: 32 is "Wooden road" as a kind but "Statue" as a type code.
const char* BuildingTypeName(int32_t typeCode) {
    // The limit comes from the size of kTypeNames itself, 56 entries, so 55 gives "Trophy" and 56
    // gives null. BuildingKindTexts loops up to kBuildingTypeCount instead and joins each result
    // to a string without a null check, so a new type code needs its name added to the table, and
    // the array size raised, before that count grows past the table. The cast keeps the comparison
    // between signed numbers.
    return typeCode >= 0 && typeCode < static_cast<int32_t>(sizeof kTypeNames / sizeof kTypeNames[0])
               ? kTypeNames[typeCode]
               : nullptr;
}

}  // namespace datagen
