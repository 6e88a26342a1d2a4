// The demo's quests and achievements, made with the world's own records, the speaking figures of
// the quest pages and the pictures of the achievements and their rewards.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "game/animation/animation.h"
#include "game/animation/animation_object.h"
#include "settlement/buildings/building_types.h"
#include "tools/datagen/art_windows.h"
#include "tools/datagen/canvas.h"
#include "tools/datagen/datagen.h"
#include "world/map.h"
#include "world/records/achivment_desc.h"
#include "world/records/condition_desc.h"
#include "world/records/quest.h"
#include "world/records/quest_dialog_desc.h"
#include "world/records/resource.h"

namespace datagen {

namespace {

// The speakers of the quest pages, in the order of QuestSpeaker.
constexpr int32_t kQuestSpeakerCount = 3;
constexpr const char* kQuestSpeakers[kQuestSpeakerCount] = {
    "data\\quest\\anim\\elder.anm", "data\\quest\\anim\\spirit.anm", "data\\quest\\anim\\envoy.anm"};
constexpr const char* kQuestSpeakerPictures[kQuestSpeakerCount] = {
    "data\\quest\\anim\\elder.png", "data\\quest\\anim\\spirit.png", "data\\quest\\anim\\envoy.png"};
constexpr const char* kAchivPicture = "data\\interface\\achiv.png";
constexpr const char* kRewardPictures[2] = {"data\\object\\speed_up.png", "data\\object\\storage.png"};
// The farmers' winter store (quest 133), late in the story: by then the woodcutters have long
// filled the first stores (100), so the store asks for more than they hold: the player grows the
// stores (one more store, or the road builders' larger baskets) and saves wood in them. One more
// store at its top level makes room for 150.
constexpr int32_t kDemoWinterWood = 140;
// The first quest's wood for the tribe's roofs: more than the village lands with (80), so that the
// woodcutters' work earns it, and no more than its first stores hold.
constexpr int32_t kDemoRoofWood = 90;

struct DemoQuest {
    int32_t id;
    int32_t goal;
    int32_t giver;  // GiverKind
    int32_t offerMode;
    int32_t active;
    int32_t targetType;
    int32_t targetCount;
    int32_t followUp;  // -1 none
    // The window's title says why the task comes; the goal line under it (section QuestStartMenu)
    // says once what is to be done, so none of these lines repeats the goal. The pages are spoken
    // before the window opens (the call), after the task (the thanks) and when time runs out.
    const char16_t* story;
    const char16_t* call;
    const char16_t* thanks;
    const char16_t* late;
};
// The quests the rules name, each with the goal kind its rule completes, and two more so that every
// giver speaks once: caravan (1) and ship (2). The repair quest opens its window at once (offer
// mode 0), the others by the window (1) or at a marked giver (2): the sleeping stone's quest at the
// stone. The story runs from the first
// quest through the junk, the wood road, the sleeping stone (160), whose zone the stone road then
// reaches, the temple pile, the swamp, the spiders, the soldiers, the crystals and the store of
// wood to the last quest.
constexpr DemoQuest kDemoQuests[] = {
    {0, 0, 6, 1, 1, -1, 0, 7, u"The tribe has landed and sleeps under the open sky.",
     u"Chieftain, the nights on this shore are cold.", u"Tonight the tribe sleeps under a roof. Thank you!",
     u"The tribe sleeps in the cold another night."},
    {7, 2, 8, 1, 0, 38, 2, 104,
     u"Storm junk litters the ground where the builders want to build. Click a pile and press Clear away in its "
     u"panel, or touch it with the Hand of god (mana).",
     u"Chieftain, the builders have no room to work.", u"The ground is clear, and the builders are glad.",
     u"The junk still lies where it fell."},
    {79, 4, 9, 0, 0, -1, 0, -1, u"The storm has left its mark on the houses.",
     u"Chieftain! The roofs leak and the walls creak.", u"The houses stand firm again. Thank you, chieftain!",
     u"The rain came in through the broken roofs."},
    {103, 10, 0, 1, 0, 38, 0, 110,
     u"The Old altar east of the village lies in ruin. Click it and press Tear down in its panel (2 mana), then "
     u"Clear away its rubble (2 builders, 20 wood and 5 stone).",
     u"The sky father wants his ground made new.", u"The temple ground is clean again.",
     u"The Old altar's ruin still stands on the temple ground."},
    {104, 8, 1, 1, 0, -1, 0, 160, u"The eastern field lies far from every path.",
     u"Chieftain, the eastern field is cut off.", u"The way east is open.", u"The eastern field is still cut off."},
    {108, 9, 2, 1, 0, -1, 0, 103, u"The southern hill waits beyond the mud. Research Stone roads to pave the way.",
     u"Chieftain, the mud swallows every cart bound south.", u"The carts roll south at last.",
     u"The mud still swallows the carts."},
    {110, 11, 6, 2, 0, -1, 0, 112,
     u"A black swamp creeps towards the marsh folk. Build a Deep well (shop tab Houses and the town), then "
     u"research Irrigation and dig reed channels from the edge inward.",
     u"Chieftain, help us! The water rises into our camp every night.", u"Our camp stands on dry land again.",
     u"The swamp has swallowed the marsh folk's camp."},
    {112, 12, 4, 2, 0, -1, 0, 131,
     u"Four giant spiders bar the way to the south. Press Tear down at the bottom right, then click a spider: "
     u"each costs 100 mana.",
     u"Chieftain, a child came running from the south, crying with fear.", u"The child is safe, and the way is open.",
     u"The spiders still rule the south."},
    {125, 3, 5, 1, 0, -1, 0, -1,
     u"The elders long for the tribe's last secret: research Building craft, Architecture, then Wisdom of the "
     u"ancients, 330 science points the schools earn. A School raised a level holds more.",
     u"Chieftain, one secret of the ancients is still hidden from us.", u"The tribe knows all that the ancients knew.",
     u"The secret stays hidden."},
    {131, 16, 12, 2, 0, -1, 0, 132,
     u"Raiders left our soldiers bound across the island. Click each soldier and press Free in its panel: 2 "
     u"builders, 18 wood and 5 stone each.",
     u"Chieftain, I bring word from the battle.", u"Our soldiers are home again.", u"Our soldiers are still bound."},
    {132, 17, 13, 2, 0, -1, 0, 133,
     u"Old Vornak has read the sky: stars will fall and leave craters. Click each crater and press Clear away in "
     u"its panel: 2 builders, 20 wood and 5 stone each.",
     u"Look up, chieftain! The sky is burning.", u"The sky's gifts are safe in the village.",
     u"The crystals are lost in the grass."},
    {133, 6, 7, 1, 0, -1, 0, 125,
     u"The farmers fear a lean winter. Each new Storehouse holds 20 more of every good: build as many as the "
     u"stores need.",
     u"Chieftain, the winter will be long.", u"The winter holds no fear now. Take this scepter!",
     u"The farmers face the winter with empty sheds."},
    {1, 14, 10, 2, 0, -1, 0, -1, u"The traders across the land wait for a caravan.",
     u"Chieftain, the camels are ready.", u"The caravan is on its way.", u"The caravan left without its goods."},
    {2, 15, 11, 1, 0, -1, 0, -1, u"A ship sails for the far temple as soon as its hold is full.",
     u"Chieftain, the tide will not wait.", u"The ship has set sail.", u"The ship sailed with an empty hold."},
    // Waiting quests that no rule starts, so that the quest windows have every goal kind to show:
    // two story quests whose pages play before their window opens.
    {140, 1, 7, 0, 0, -1, 0, -1, u"The new fields lie ploughed, with no one to work them.",
     u"Chieftain, the fields will go to weed!", u"The fields are in good hands now.",
     u"The weeds have taken the fields."},
    {141, 5, 3, 0, 0, -1, 0, -1, u"Fire has broken out in the village!", u"Fire! Fire in the village!",
     u"The flames are gone. The village breathes again.", u"The fire has spread through the village."},
    {142, 7, 9, 1, 0, -1, 0, -1, u"The workers have laid down their tools.", u"Chieftain, the workers will not work.",
     u"The workshops are busy again.", u"The workshops stay silent."},
    {143, 13, 6, 1, 0, -1, 0, -1, u"The gods are silent: wait for their sign.", u"Chieftain, the gods say nothing.",
     u"The gods have spoken!", u"The gods stay silent."},
    // A timed story quest whose time-out brings no punishment but a lost page of the gods' favour.
    {144, 4, 0, 0, 0, -1, 0, -1, u"The feast of the gods is near, and the storm has left its mark.",
     u"Chieftain, the gods come to the feast soon!", u"The village is ready for the feast.",
     u"The feast came, and the village was not ready."},
    // The sleeping stone wakes once its quest is taken and the rubble at its foot cleared; the stone
    // road then runs into its zone.
    {160, 2, 1, 2, 0, 40, 1, 108, u"The old obelisk south of the village hums under a heap of rubble.",
     u"Chieftain, the old stone hums at night.", u"The obelisk is awake, and the land beyond lies open.",
     u"The obelisk sleeps on."},
};

struct DemoAchievement {
    int32_t id;
    int32_t kind;
    int32_t target;
    int32_t active;
    int32_t bonus;
    float hold;
    int32_t followUp;  // -1 none
    const char* key;
    const char16_t* title;
    const char16_t* status;
    const char16_t* earnedBy;  // the achievements screen's line: what earns it, and what it brings
};
// Achievement 11 is the one a new village meets: no revolt for a minute, then the tribe walks faster.
// The lines name the targets and hold times of their rows; the trophies are the reward kinds 124
// to 135 the world's reward table gives for ids 3, 9, 6, 10, 14, 15, 16, 17, 18, 21, 25 and 26.
// The counters of buildings standing and road cells count what the village lands with too (the start
// level's 35 buildings and 14 road cells, and the two buildings its builders finish in its first
// minute): those targets lie beyond them, and their lines name both the target and what the player
// adds. The woodcutter and the forest clearing of the start fell
// twelve trees in the first two minutes: the tree targets lie beyond those.
constexpr DemoAchievement kDemoAchievements[] = {
    {11, 8, 0, 1, 5, 60.0f, 12, "ACH_PEACE", u"Peaceful village", u"Keep the peace for %s",
     u"Keep the village free of unrest for a whole minute. The villagers then walk faster."},
    {12, 0, 25, 0, 5, 0.0f, 13, "ACH_WOODCUTTER", u"Woodcutter", u"Trees to fell: %d",
     u"Fell 25 trees. The villagers then walk faster still."},
    {13, 12, 3, 0, 10, 0.0f, 26, "ACH_FIREWATCH", u"Fire watch", u"Fires to put out: %d",
     u"Have 3 fires put out in the village. The villagers then walk fastest of all."},
    {3, 1, 47, 1, 5, 0.0f, 22, "ACH_BUILDER", u"Builder", u"Buildings to build: %d; an upgrade counts once done",
     u"Have 47 buildings on the Village tab, 12 more than the 35 at the start: the two sites and 10 more. "
     u"Earns the Builders' pillar."},
    {22, 2, 34, 0, 5, 30.0f, 23, "ACH_ROADS", u"Road maker", u"Road cells to lay: %d, then keep them %s",
     u"Have 34 road cells, 20 more than the village lands with, for half a minute. The stores then hold more."},
    {9, 9, 0, 1, 10, 0.0f, -1, "ACH_SWAMP", u"Dry land", u"Every swamp to drain",
     u"Drain every swamp on the island. Earns the Heron fountain."},
    {6, 13, 0, 1, 10, 0.0f, -1, "ACH_SCHOLAR", u"Scholar", u"Every science to research",
     u"Research every science. Earns the Scholars' sundial."},
    {30, 4, 5, 1, 0, 0.0f, 25, "ACH_CLEANER", u"Tidy village", u"Junk piles to clear: %d", u"Clear 5 junk piles."},
    // The rest of the rewarded ids, so that every reward kind and bonus can be earned; together the
    // list watches every counter.
    {10, 11, 3, 1, 10, 0.0f, -1, "ACH_MENDER", u"Mender", u"Buildings to repair: %d",
     u"Repair 3 damaged buildings. Earns the Menders' anvil."},
    {14, 5, 3, 1, 10, 0.0f, -1, "ACH_FINDER", u"Treasure finder", u"Strange finds to open: %d",
     u"Open 3 strange finds. Earns the Treasure cairn."},
    {15, 7, 20, 1, 10, 0.0f, -1, "ACH_GATHERER", u"Hand of plenty", u"Acts of the hand to come: %d",
     u"Work the hand of god 20 times. Earns the Shrine of plenty."},
    {16, 3, 2, 1, 10, 0.0f, -1, "ACH_READY", u"Ready at hand", u"Quests to have done before they are offered: %d",
     u"Have 2 quests already met when they are offered. Earns the Herald's horn."},
    {17, 10, 0, 1, 15, 0.0f, -1, "ACH_LAVA", u"Cooled land", u"Every lava field to tame",
     u"Tame every lava field on the island. Earns the Obsidian spire."},
    {18, 1, 67, 1, 15, 0.0f, 21, "ACH_TOWN", u"Town builder", u"Buildings to build: %d; an upgrade counts once done",
     u"Have 67 buildings on the Village tab, 32 more than the 35 at the start: the two sites and 30 more. "
     u"Earns the Founders' column."},
    {21, 0, 60, 0, 15, 0.0f, -1, "ACH_FORESTER", u"Forester", u"Trees still to fell: %d",
     u"Fell 60 trees in all. Earns the Forester's totem."},
    {23, 2, 74, 0, 10, 60.0f, 24, "ACH_HIGHWAYS", u"Highways", u"Road cells to lay: %d, then keep them %s",
     u"Have 74 road cells, 60 more than the village lands with, for a minute. The stores then hold more still."},
    {24, 2, 134, 0, 15, 0.0f, -1, "ACH_ROAD_NET", u"Road net", u"Road cells to lay: %d",
     u"Have 134 road cells, 120 more than the village lands with. The stores then hold the most."},
    {25, 4, 12, 0, 15, 0.0f, -1, "ACH_JUNK_MASTER", u"Clean island", u"Junk piles to clear: %d",
     u"Clear 12 junk piles. Earns the Crystal pond."},
    {26, 12, 10, 0, 20, 0.0f, -1, "ACH_FIRE_CHIEF", u"Fire chief", u"Fires to put out: %d",
     u"Have 10 fires put out in the village. Earns the Fire chief's bell."},
    {31, 6, 5, 1, 5, 0.0f, -1, "ACH_SPARE", u"Clean slate", u"Buildings to tear down: %d",
     u"Tear down 5 buildings with the hand of god."},
};

std::u16string DemoWide(const char* s) { return std::u16string(s, s + std::char_traits<char>::length(s)); }

std::string DemoQuestKey(int32_t id, const char* part) {
    char key[48];
    std::snprintf(key, sizeof key, "QUEST_%03d%s", id, part);
    return key;
}

CQuestDialogDesc* DemoPage(int32_t id, const char* part, int32_t layout, int32_t giver) {
    auto* page = new CQuestDialogDesc();
    page->AnimationName = QuestSpeakerAnimation(giver);
    page->TextKey = DemoQuestKey(id, part);
    page->Layout = layout;
    page->FadeIn = 1;
    page->FadeOut = 1;
    page->Duration = 3.0f;
    return page;
}

CResource* DemoResource(int32_t kind, int32_t amount) { return new CResource(kind, amount); }

CQuest* DemoMakeQuest(const DemoQuest& d, int32_t index) {
    auto* q = new CQuest();
    q->Id = d.id;
    q->GoalKind = d.goal;
    q->GiverKind = d.giver;
    q->OfferMode = d.offerMode;
    q->IsActive = d.active;
    q->TargetTypeCode = d.targetType;
    q->TargetCount = d.targetCount;
    q->OfferDelay = q->OfferDelayLeft = 2.0f;
    q->PopulationReward = 5;
    if (d.followUp >= 0) q->FollowUpIds.Add(d.followUp);
    q->TextKey = DemoQuestKey(d.id, "");
    const int32_t layout = index % 2;
    q->StartDialogs.Add(DemoPage(d.id, "_START", layout, d.giver));
    q->DoneDialogs.Add(DemoPage(d.id, "_DONE", 1 - layout, d.giver));
    if (d.goal == 0 || d.goal == 6 || d.goal == 14 || d.goal == 15)
        q->RequiredResources.Add(DemoResource(9, d.id == 133 ? kDemoWinterWood
                                                 : d.id == 0 ? kDemoRoofWood
                                                             : 10 + index));
    q->Rewards.Add(DemoResource(13, 20 + 5 * index));
    switch (d.id) {
        case 0:  // the tutorial begins when the first quest is taken
            q->StartTipName = "BUILD_MENU_1";
            break;
        case 2:  // the ship: a time limit, a restart and a loss when it runs out
            q->TimeLimit = 240.0f;
            q->RestartOnTimeOut = 1;
            q->IsRepeatable = 1;
            q->EndTimeDialogs.Add(DemoPage(d.id, "_LATE", layout, d.giver));
            q->TimeOutResources.Add(DemoResource(13, 10));
            q->BuyOutCost.Add(DemoResource(15, 30));
            break;
        case 125: {  // the final quest waits for quest 133
            q->TargetScienceId = 45;
            auto* after = new CConditionDesc();
            after->QuestId = 133;
            after->QuestState = 2;
            q->Condition = after;
            break;
        }
        case 133:
            q->RewardObjectName = "OBJECT_SCEPTER";
            q->RewardObjectPicture = "data\\interface\\object.png";
            q->ManaCapacityReward = 20;
            break;
        case 79:
            q->TimeOutPenalty = 1;
            break;
        case 103:  // the building the quest marks with its flag: the old altar, whose pile follows it
            q->TargetDescIndex = kDemoOldAltarKind;
            break;
        case 110:  // the gods' favour for the drained swamp: a bar that holds the price of a spider, filled
            q->ManaCapacityReward = 50;
            break;
        case 160:  // the sleeping stone grown to its open look, asked for at the stone itself
            q->TargetDescIndex = kDemoObeliskKind;
            q->TargetMinLevel = 1;
            q->GiverTypeCode = Code(BuildingType::Obelisk);
            break;
        case 140:  // timed story quests: a quake (0), a fire (1) or nothing (2) when time runs out
        case 141:
        case 144:
            if (d.id == 140) {
                q->TargetProfession = 2;
                q->TargetUnitCount = 3;
            }
            q->TimeLimit = d.id == 144 ? 45.0f : 300.0f;
            q->TimeOutPenalty = d.id == 140 ? 0 : d.id == 141 ? 1 : 2;
            q->ExtraCount = 3;
            q->EndTimeDialogs.Add(DemoPage(d.id, "_LATE", layout, d.giver));
            if (d.id == 144) q->TimeOutResources.Add(DemoResource(15, 20));
            break;
        default:
            break;
    }
    return q;
}

// The speaker bobs for two seconds and loops.
bool DemoSaveSpeaker(const std::string& path, const char* picture) {
    C_Animation speaker(path.c_str());
    C_AnimationObject* figure = speaker.CreateObject();
    figure->name = "speaker";
    figure->pictureFile = picture;
    for (float t : {0.0f, 1.0f, 2.0f}) {
        auto* at = new C_VectorKey();
        at->time = t;
        at->x = -48.0f;
        at->y = t == 1.0f ? -166.0f : -160.0f;
        figure->positionKeys.Add(at);
    }
    auto* size = new C_VectorKey();
    size->x = 96.0f;
    size->y = 160.0f;
    figure->sizeKeys.Add(size);
    auto* scale = new C_FloatKey();
    scale->value = 1.0f;
    figure->scaleKeys.Add(scale);
    auto* opacity = new C_FloatKey();
    opacity->value = 1.0f;
    figure->opacityKeys.Add(opacity);
    speaker.AddObject(figure);
    speaker.Save();
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) return true;
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
}

std::string DemoDiskPath(const Context& ctx, const char* dataPath) {
    std::string p = ctx.runDir + "/" + dataPath;
    for (char& ch : p)
        if (ch == '\\') ch = '/';
    return p;
}

// A round medal: a rim and a star-like centre.
Canvas DemoMedal(int32_t size, uint8_t r, uint8_t g, uint8_t b) {
    Canvas c(size, size);
    const double half = size / 2.0;
    for (int32_t y = 0; y < size; ++y)
        for (int32_t x = 0; x < size; ++x) {
            const double dx = x + 0.5 - half, dy = y + 0.5 - half, d = std::sqrt(dx * dx + dy * dy);
            if (d > half) continue;
            const bool rim = d > half - 4.0;
            const double ray = std::cos(std::atan2(dy, dx) * 5.0);
            const bool star = d < half * (0.35 + 0.25 * ray);
            if (rim || star)
                c.Set(x, y, 240, 210, 90, 255);
            else
                c.Set(x, y, r, g, b, 255);
        }
    return c;
}

// The achievement that makes this one watched once it is earned, or null for one watched from the start.
const DemoAchievement* DemoLeadingAchievement(const DemoAchievement& d) {
    for (const DemoAchievement& lead : kDemoAchievements)
        if (lead.followUp == d.id) return &lead;
    return nullptr;
}

const char16_t* DemoAchievementTitle(int32_t id) {
    for (const DemoAchievement& d : kDemoAchievements)
        if (d.id == id) return d.title;
    return u"";
}

}  // namespace

// The gods speak as the pale spirit; the war lord and the victor through their envoy, whose red
// cloak, helmet and spear the soldiers' giver on the map wears; every mortal giver as the elder.
const char* QuestSpeakerAnimation(int32_t giver) {
    QuestSpeaker who = QuestSpeaker::Elder;
    if (giver == 3 || giver == 12)
        who = QuestSpeaker::Envoy;
    else if (giver >= 0 && giver <= 5)
        who = QuestSpeaker::Spirit;
    return kQuestSpeakers[static_cast<int32_t>(who)];
}

void FillDemoQuests(CMap& map) {
    for (int32_t k = 0; k < static_cast<int32_t>(sizeof kDemoQuests / sizeof kDemoQuests[0]); ++k)
        map.QuestLog.Quests.Add(DemoMakeQuest(kDemoQuests[k], k));
}

void FillDemoAchievements(CMap& map) {
    for (const DemoAchievement& d : kDemoAchievements) {
        auto* a = new CAchivmentDesc;
        a->Kind = d.kind;
        a->Target = d.target;
        a->Id = d.id;
        a->InitiallyActive = a->IsActive = d.active;
        a->PopulationBonus = d.bonus;
        a->HoldTime = d.hold;
        if (d.followUp >= 0) a->FollowUpIds.Add(d.followUp);
        a->TextKey = d.key;
        a->DescKey = std::string(d.key) + "_DESC";
        a->PictureName = kAchivPicture;
        map.Records.AddAchivmentDesc(a);
    }
}

std::u16string QuestAchievementTexts() {
    std::u16string t = u"\r\n[Achiv]\r\n";
    t += u"ACHIV_TIME_TEXT_1=%d h %d min\r\nACHIV_TIME_TEXT_2=%d min\r\n";
    t += u"ACHIV_TIME_TEXT_3=%d min %d s\r\nACHIV_TIME_TEXT_4=%d s\r\n";
    for (const DemoAchievement& d : kDemoAchievements) {
        const std::u16string k = DemoWide(d.key);
        t += k + u"=" + d.title + u"\r\n";
        t += k + u"_DONE=Achievement earned: " + d.title + u"! The tribe grows\r\n";
        t += k + u"_STATUS=" + d.status + u"\r\n";
        // The screen greys an achievement not yet watched and shows no status for it: its line
        // says which achievement opens it.
        const DemoAchievement* lead = d.active ? nullptr : DemoLeadingAchievement(d);
        const std::u16string opens = lead ? u"Opens once " + std::u16string(lead->title) + u" is earned. " : u"";
        t += k + u"_DESC=" + opens + d.earnedBy + u"\r\n";
    }
    t += u"\r\n[QuestText]\r\n";
    for (const DemoQuest& d : kDemoQuests) {
        t += DemoWide(DemoQuestKey(d.id, "").c_str()) + u"=" + d.story + u"\r\n";
        t += DemoWide(DemoQuestKey(d.id, "_START").c_str()) + u"=" + d.call + u"\r\n";
        t += DemoWide(DemoQuestKey(d.id, "_DONE").c_str()) + u"=" + d.thanks + u"\r\n";
        t += DemoWide(DemoQuestKey(d.id, "_LATE").c_str()) + u"=" + d.late + u"\r\n";
    }
    return t;
}

std::u16string QuestObjectTexts() {
    // The found objects that announce the achievements' bonuses, and the freed soldier.
    // A bonus's card names the achievement that earned it, as a trophy's does.
    static const struct {
        const char* key;
        int32_t achievement;  // -1 none
        const char16_t* name;
        const char16_t* text;
    } kObjects[] = {
        {"SPEED_UP_1", 11, u"Swift sandals", u"the villagers walk faster."},
        {"SPEED_UP_2", 12, u"Wind boots", u"the villagers walk faster still."},
        {"SPEED_UP_3", 13, u"Wings of the messenger", u"the villagers walk fastest of all."},
        {"STORAGE_1", 22, u"Bigger baskets", u"the stores hold more of every good."},
        {"STORAGE_2", 23, u"Ox carts", u"the stores hold more still of every good."},
        {"STORAGE_3", 24, u"Great granary", u"the stores hold the most of every good."},
        {"SOLDIER", -1, u"Freed soldier", u"A soldier of the tribe, free again and back home."},
    };
    std::u16string t;
    for (const auto& o : kObjects) {
        const std::u16string k = DemoWide(o.key);
        const std::u16string earned =
            o.achievement >= 0
                ? u"A reward for the " + std::u16string(DemoAchievementTitle(o.achievement)) + u" achievement: "
                : u"";
        t += k + u"_NAME=" + o.name + u"\r\n" + k + u"_DESC=" + earned + o.text + u"\r\n";
    }
    return t;
}

bool WriteQuestRecordFiles(const Context& ctx) {
    bool ok = MakeFolders(ctx.runDir + "/data/quest/anim") && MakeFolders(ctx.runDir + "/data/object");
    for (int32_t k = 0; k < kQuestSpeakerCount; ++k) {
        const Canvas figure = QuestSpeakerFigure(static_cast<QuestSpeaker>(k), 96, 160);
        ok = SavePng(DemoDiskPath(ctx, kQuestSpeakerPictures[k]), figure, true) && ok;
        ok = DemoSaveSpeaker(DemoDiskPath(ctx, kQuestSpeakers[k]), kQuestSpeakerPictures[k]) && ok;
    }
    ok = SavePng(DemoDiskPath(ctx, kAchivPicture), DemoMedal(64, 90, 60, 140), true) && ok;
    ok = SavePng(DemoDiskPath(ctx, kRewardPictures[0]), DemoMedal(48, 60, 150, 90), true) && ok;
    ok = SavePng(DemoDiskPath(ctx, kRewardPictures[1]), DemoMedal(48, 150, 100, 50), true) && ok;
    // The objects that opened junk and special objects show.
    ok = SavePng(DemoDiskPath(ctx, "data\\object\\crystal.png"), DemoMedal(48, 120, 200, 230), true) && ok;
    ok = SavePng(DemoDiskPath(ctx, "data\\object\\soldier.png"), DemoMedal(48, 170, 60, 60), true) && ok;
    return ok;
}

}  // namespace datagen
