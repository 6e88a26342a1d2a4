// The academy the demo village lands with, selected before the science that raises buildings is
// known: its panel offers the upgrade greyed out, and the button's hint names the science to learn.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/controls/control.h"
#include "game/scene/scene.h"
#include "interaction/map_hud.h"
#include "settlement/buildings/building.h"
#include "tests/e2e/e2e_support.h"
#include "tests/support/building_test_access.h"
#include "tests/support/e2e_frames.h"
#include "tests/support/e2e_input.h"
#include "world/interface_entries.h"
#include "world/map.h"
#include "world/records/science.h"

namespace {
// These numbers are matched against GetType, GetHintButton and FindScience in that order.
constexpr int32_t kAcademyType = 24, kUpgradeButton = 3, kBuildingCraft = 7;

class AcademyPanelTest : public StartVillageTest {
protected:
    AcademyPanelTest() : StartVillageTest(u"academy panel") {}
};

// The hover state is written straight into the button and a single frame is drawn, so the checks
// read what that drawing made of the panel.
TEST_F(AcademyPanelTest, AnUpgradeWaitingForAScienceIsGreyedAndItsHintNamesTheScience) {
    CMap& map = *g_pMap;
    map.Update(0.0f);  // the counts of buildings: the city hall stands
    const CScience* craft = map.Research.FindScience(kBuildingCraft);
    ASSERT_NE(craft, nullptr);
    // With the science already known the button would have no reason to be grey, so the test stops
    // here.
    ASSERT_FALSE(craft->IsResearched());
    CBuilding* academy = nullptr;
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count && !academy; ++k) {
        CBuilding* b = map.BuildingReg.Buildings[k];
        if (b && b->IsBuilt() && b->GetType() == kAcademyType) academy = b;
    }
    ASSERT_NE(academy, nullptr) << "the village lands without its academy";
    // Without a further level there would be no upgrade to hold back.
    ASSERT_TRUE(academy->HasNextLevel());
    // Puts the academy's anchor near 512, 520 on the screen, with the camera on whole pixels: an
    // anchor at 1300.4 gives -788.4, rounded to -788.
    map.Camera.CameraX = std::round(512.0f - CBuildingTestAccess(*academy).AnchorX);
    map.Camera.CameraY = std::round(520.0f - CBuildingTestAccess(*academy).AnchorY);
    academy->IsSelected = 1;
    CControl* upgrade = FindMapHud(map)->GetHintButton(kUpgradeButton);
    ASSERT_NE(upgrade, nullptr);
    upgrade->hintAlpha = 1.0f;
    // A hover time equal to the delay, with full alpha above, stands for a pointer that has
    // already rested on the button long enough.
    upgrade->hoverTime = upgrade->hintDelay;
    g_pScene->mouseX = 1000;
    g_pScene->mouseY = 20;
    g_pScene->undrawnTime = 0.0f;
    e2e::DrawMapFrame(e2e::kBlackGround);
    // Visible and enabled are checked apart, since a hidden button would also fail to offer the
    // upgrade but would tell the player nothing.
    EXPECT_EQ(upgrade->visible, 1) << "the panel hides the upgrade it waits to offer";
    EXPECT_EQ(upgrade->enabled, 0) << "the upgrade looks open before " << craft->Id << " is known";
    const char16_t* hint = g_pScene->GetText(map.Records.GetInterfaceSprite(InterfaceEntry::UpgradeNoScienceHint));
    const char16_t* title = g_pScene->GetText(craft->TitleTextId);
    ASSERT_NE(hint, nullptr);
    ASSERT_NE(title, nullptr);
    // Looks for the title inside the hint, so the wording around it may change freely.
    EXPECT_NE(std::u16string(hint).find(title), std::u16string::npos) << "the hint does not name the science";
    for (const std::string& line : Problems()) ADD_FAILURE() << line;
}
}  // namespace
