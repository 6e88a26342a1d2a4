// The tutorial's tips that ask for a button, played through from a new player's first tip: each
// tip's arrows point at that button and touch it, with nothing else on their way or under them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/image_loading.h"
#include "engine/graphics/pixel_convert.h"
#include "engine/graphics/texture_record.h"
#include "game/controls/control.h"
#include "game/scene/resource_descs.h"
#include "game/scene/scene.h"
#include "game/tips/tip_desc.h"
#include "game/tips/tips.h"
#include "interaction/map_controls.h"
#include "interaction/map_hud.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "tests/e2e/story_player.h"
#include "world/drawing/hint_pictures.h"
#include "world/map.h"
#include "world/paths/world_queries.h"
#include "world/records/hit_test_desc.h"

namespace {

// The steps from the pixel of an arrow's point (at the nearest of its bob) to the button it points
// at: the button's plate begins on the pixel past the point, or under it (the arrows beside the
// hand button, level with its upper half, stood a pixel off its round rim).
constexpr int32_t kArrowReach = 2;

class TutorialArrowsTest : public StoryPlayer {
protected:
    // Every control that shows a one-picture plate: the HUD's and the selected building's panel's.
    static std::vector<const CControl*> ShownControls() {
        std::vector<const CControl*> out;
        CMapHud* hud = FindMapHud(*g_pMap);
        for (const TArray<CControl*>* list : {&hud->HudControls, &hud->HintButtons})
            for (int32_t k = 0; k < list->count; ++k)
                if (const CControl* c = (*list)[k]; c && c->visible && !c->threePart) out.push_back(c);
        return out;
    }
    static bool PlateAt(const CControl& c, int32_t x, int32_t y) {
        return x >= c.x && y >= c.y && x < c.x + c.width && y < c.y + c.height && c.sprites[0] >= 0 &&
               g_pScene->HitTestTexture(c.sprites[0], x - c.x, y - c.y, 0) != 0;
    }

    // The shown tip's arrows against the control it asks for; `centred`: the world lit the control
    // with the tip's margin all round.
    void CheckArrows(const CControl& target, bool centred) {
        const CTipDesc* tip = g_pTips->GetShownTip();
        ASSERT_NE(tip, nullptr);
        SCOPED_TRACE(tip->name);
        // The zone lights the button's middle (its edges lie a little inside the button where the
        // arrows beyond them must touch it).
        const int32_t mx = target.x + target.width / 2, my = target.y + target.height / 2;
        EXPECT_TRUE(tip->zoneX <= mx && mx < tip->zoneX + tip->zoneW && tip->zoneY <= my &&
                    my < tip->zoneY + tip->zoneH)
            << "the lit zone does not light the button's middle";
        if (centred) {
            EXPECT_NEAR(2 * tip->zoneX + tip->zoneW, 2 * target.x + target.width, 2);
            EXPECT_NEAR(2 * tip->zoneY + tip->zoneH, 2 * target.y + target.height, 2);
        }
        const TextureRecord* arrow = g_pScene->GetTextureImage(WorldHintPictures().arrow);
        ASSERT_NE(arrow, nullptr);
        TipArrowPlace places[4];
        const int32_t n = TipArrowPlaces(tip->zoneX, tip->zoneY, tip->zoneW, tip->zoneH, tip->horizontalArrows,
                                         tip->verticalArrows, arrow->width, arrow->height, places);
        const int32_t sw = g_pScene->GetScreenWidth(), sh = g_pScene->GetScreenHeight();
        const std::vector<const CControl*> shown = ShownControls();
        int32_t onScreen = 0;
        for (int32_t k = 0; k < n; ++k) {
            const TipArrowPlace& p = places[k];
            if (p.x + p.width <= 0 || p.y + p.height <= 0 || p.x >= sw || p.y >= sh) continue;
            ++onScreen;
            // Nothing under the arrow.
            for (const CControl* c : shown) {
                bool under = false;
                for (int32_t y = p.y; y < p.y + p.height && !under; ++y)
                    for (int32_t x = p.x; x < p.x + p.width && !under; ++x) under = PlateAt(*c, x, y);
                EXPECT_FALSE(under) << "arrow " << k << " at (" << p.x << ", " << p.y << ") lies on the control at ("
                                    << c->x << ", " << c->y << ")";
            }
            // From its point onwards the first plate met is the button's.
            int32_t x = p.dx < 0 ? p.x : p.dx > 0 ? p.x + p.width - 1 : p.x + p.width / 2;
            int32_t y = p.dy < 0 ? p.y : p.dy > 0 ? p.y + p.height - 1 : p.y + p.height / 2;
            const CControl* met = nullptr;
            int32_t reach = 0;
            for (; reach < 200 && !met; ++reach, x += p.dx, y += p.dy)
                for (const CControl* c : shown)
                    if (PlateAt(*c, x, y)) met = c;
            // It touches the button: the plate begins where the arrow's box ends (the build
            // button's arrow stood some 60 pixels above it over the map, then about 15).
            EXPECT_LE(reach, kArrowReach) << "arrow " << k << " at (" << p.x << ", " << p.y << ") stands " << reach
                                          << " pixels off what it points at";
            EXPECT_EQ(met, &target) << "arrow " << k << " at (" << p.x << ", " << p.y << ") points at "
                                    << (met ? "the control at (" + std::to_string(met->x) + ", " +
                                                  std::to_string(met->y) + ")"
                                            : std::string("nothing"));
        }
        EXPECT_GT(onScreen, 0) << "no arrow on the screen";
    }

    // The arrow's picture points left with its point on the picture's left edge at the nearest of
    // its bob (the first frame), so that the arrow standing with its box against a button touches
    // it (its point lay a pixel in: the arrows stood two to five pixels off their buttons); it bobs
    // away from there in the later frames.
    static void CheckArrowPoint() {
        const TextureRecord* arrow = g_pScene->GetTextureImage(WorldHintPictures().arrow);
        ASSERT_NE(arrow, nullptr);
        std::unique_ptr<cFileImage> picture(
            imgLoadFile(g_pScene->GetTextureDesc(WorldHintPictures().arrow)->file.c_str()));
        ASSERT_NE(picture, nullptr);
        ASSERT_EQ(picture->width, arrow->width);
        ASSERT_GE(picture->height, arrow->height);
        std::vector<uint32_t> texels(static_cast<size_t>(picture->width) * static_cast<size_t>(picture->height));
        picture->CopyAsAlpha(0, 0, picture->width, picture->height,
                             PixelTarget{reinterpret_cast<uint8_t*>(texels.data()), 4, picture->width * 4}, 0, 0, 8,
                             24);
        const auto alphaAt = [&](int32_t x, int32_t y) {
            return texels[static_cast<size_t>(y * picture->width + x)] >> 24;
        };
        int32_t pointRows = 0;
        for (int32_t y = 0; y < arrow->height; ++y) pointRows += alphaAt(0, y) > 128 ? 1 : 0;
        EXPECT_GT(pointRows, 0) << "the first frame's point does not reach the picture's left edge";
        bool away = false;
        for (int32_t y = arrow->height; y < picture->height; ++y) away = away || alphaAt(0, y) <= 128;
        EXPECT_TRUE(away);
    }

    // The shown tip's text box lies off its own arrows (the obelisk's tip had its text over the
    // arrow above the lit zone).
    static void CheckTextOffArrows() {
        const CTipDesc* tip = g_pTips->GetShownTip();
        ASSERT_NE(tip, nullptr);
        SCOPED_TRACE(tip->name);
        const TextureRecord* arrow = g_pScene->GetTextureImage(WorldHintPictures().arrow);
        ASSERT_NE(arrow, nullptr);
        int32_t f[4];
        if (!tip->FrameBox(f)) return;
        TipArrowPlace places[4];
        const int32_t n = TipArrowPlaces(tip->zoneX, tip->zoneY, tip->zoneW, tip->zoneH, tip->horizontalArrows,
                                         tip->verticalArrows, arrow->width, arrow->height, places);
        for (int32_t k = 0; k < n; ++k) {
            const TipArrowPlace& p = places[k];
            EXPECT_FALSE(f[0] < p.x + p.width && p.x < f[0] + f[2] && f[1] < p.y + p.height && p.y < f[1] + f[3])
                << "the text box (" << f[0] << ", " << f[1] << ", " << f[2] << " x " << f[3] << ") lies over arrow "
                << k << " at (" << p.x << ", " << p.y << ")";
        }
    }

    // The building in the middle of the shown tip's lit box, once the camera has come to it: the
    // tip's own building, and the one in the trouble the tip speaks of (burning or damaged).
    static void CheckLitBuilding(bool fire) {
        const CTipDesc* tip = g_pTips->GetShownTip();
        ASSERT_NE(tip, nullptr);
        SCOPED_TRACE(tip->name);
        const CBuilding* target = tip->Target();
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(fire ? target->IsOnFire() : target->IsDamaged(), 1) << "the tip's building is not in its trouble";
        const int32_t x = tip->zoneX + tip->zoneW / 2, y = tip->zoneY + tip->zoneH / 2;
        CHitTestDesc hit;
        const bool found = HitTest(*g_pMap, static_cast<int32_t>(static_cast<float>(x) - g_pMap->Camera.CameraX),
                                   static_cast<int32_t>(static_cast<float>(y) - g_pMap->Camera.CameraY), &hit);
        const auto* lit = found && hit.kind == 1 ? static_cast<const CBuilding*>(hit.object) : nullptr;
        EXPECT_EQ(lit, target) << "the lit box's middle (" << x << ", " << y << ") shows "
                               << (lit ? "building " + std::to_string(lit->Id) + " at (" + std::to_string(lit->Col) +
                                             ", " + std::to_string(lit->Row) + ")"
                                       : std::string("no building"))
                               << ", not building " << target->Id << " at (" << target->Col << ", " << target->Row
                               << ")";
    }
};

TEST_F(TutorialArrowsTest, EveryTipThatAsksForAButtonPointsAtThatButton) {
    frameMs_ = 50;
    PlayOpening();
    if (HasFatalFailure()) return;
    CMap& map = *g_pMap;
    CMapHud& hud = *FindMapHud(map);
    ASSERT_TRUE(WaitForTip("BUILD_MENU_1", 400));
    Frames(20);
    CheckArrows(*hud.GetControl(0), false);
    CheckArrowPoint();
    CheckTextOffArrows();
    ReachPlacementStep();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(PlaceOnAShownSpot());
    ASSERT_TRUE(WaitForTip("HAND_OF_GOD_3", 200));
    Frames(20);
    CheckArrows(*hud.GetControl(1), false);
    CheckTextOffArrows();
    ClickShownTip();
    ASSERT_TRUE(WaitForTip("HAND_OF_GOD_4", 200));
    ASSERT_TRUE(SweepUntil([&] { return ControlsOf(map).IsTutorialStepDone("HAND_OF_GOD_4", nullptr) == 1; }, 12));
    Click(lastX_, lastY_);
    // The panel's buttons: clear junk, upgrade, repair and the fire alarm.
    const struct {
        const char* tip;
        int32_t button;
    } kPanelTips[] = {{"JUNK_REMOVE_4", 5}, {"UPGRADE_2", 3}, {"DAMAGE_2", 3}, {"FIRE_2", 4}};
    for (const char* next : {"JUNK_REMOVE_3", "JUNK_REMOVE_4", "OBELISK_1", "UPGRADE_1", "UPGRADE_2", "DAMAGE_1",
                             "DAMAGE_2", "FIRE_1", "FIRE_2"}) {
        ASSERT_TRUE(WaitForTip(next, 2000)) << "waited for " << next << ", shown '" << ShownTipName() << "'";
        Frames(20);
        CheckTextOffArrows();
        if (std::string(next) == "DAMAGE_1") CheckLitBuilding(false);
        if (std::string(next) == "FIRE_1") {
            CheckLitBuilding(true);
            // The view still on its way to the fire (a newcomer sees the glide): the lit box stays
            // on the burning building where the view shows it.
            MapCamera& camera = map.Camera;
            const float away = camera.CameraX - 160.0f >= camera.CameraMinX ? -160.0f : 160.0f;
            camera.CameraX += away;
            camera.CameraY += camera.CameraY - 48.0f >= camera.CameraMinY ? -48.0f : 48.0f;
            Frames(1);
            CheckLitBuilding(true);
            Frames(40);
            // The villagers put the fire out while the tip waits, and another building catches
            // fire: the tip and its camera go to that one.
            CBuilding* lit = g_pTips->GetShownTip()->Target();
            ASSERT_NE(lit, nullptr);
            CBuilding* other = nullptr;
            for (int32_t k = 0; k < map.BuildingReg.Buildings.count && !other; ++k) {
                CBuilding* b = map.BuildingReg.Buildings[k];
                const CBuildingDesc* kind = b ? b->GetDesc() : nullptr;
                if (b && b != lit && kind && kind->CanBurn && b->IsBuilt() && !b->IsDamaged() && !b->IsOnFire())
                    other = b;
            }
            ASSERT_NE(other, nullptr) << "no other building that can burn";
            lit->StopFire();
            other->SetOnFire();
            ASSERT_TRUE(other->IsOnFire());
            Frames(40);
            CheckLitBuilding(true);
        }
        for (const auto& t : kPanelTips)
            if (std::string(t.tip) == next) CheckArrows(*hud.GetHintButton(t.button), true);
        ASSERT_TRUE(ClickThroughShownTip()) << next;
    }
}

}  // namespace
