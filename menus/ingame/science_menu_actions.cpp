// The science tree's button actions: closing, paging, inventing, the missing costs and the invent
// buttons' hint.
#include "game/controls/control.h"
#include "game/scene/scene.h"
#include "game/windows/menu_parts.h"
#include "interaction/market_science_hints.h"
#include "menus/ingame/science_menu.h"
#include "world/effects/resource_effects.h"
#include "world/map_access.h"
#include "world/map_economy.h"
#include "world/map_research.h"
#include "world/map_resources.h"
#include "world/records/resource.h"
#include "world/records/science.h"
#include "world/rule_constants.h"

namespace {
// The cast also gives null when the window found is of another class, so one null test in a caller
// covers a missing scene, a closed window and a wrong type.
CScienceMenu* OpenScienceMenu() {
    return g_pScene ? dynamic_cast<CScienceMenu*>(g_pScene->FindMenu(MENU_TYPE_SCIENCE)) : nullptr;
}

// The science of a button's slot on the window's current page.
CScience* ScienceOfButton(const CScienceMenu& menu, const CControl* control) {
    // The tag counts slots within a page, so with eight plates a page, tag 3 on page 2 asks for
    // science 3 + 8 * 2 = 19. Without a control the answer is null.
    return control ? menu.ScienceAt(control->tag + CScienceMenu::kPerPage * menu.currentPage) : nullptr;
}
}  // namespace

int32_t OnScienceMenuClose(CControl*) {
    // Closing only starts the fade; the window is not deleted here.
    if (CScienceMenu* menu = OpenScienceMenu()) menu->state = MENU_STATE_FADE_OUT;
    return 1;
}

int32_t ScienceMenuPrevPage(CControl*) {
    CScienceMenu* menu = OpenScienceMenu();
    if (!menu) return 1;
    // Pages count from 0, and on the first page the press changes nothing but still refreshes the
    // window.
    if (menu->currentPage > 0) --menu->currentPage;
    menu->Refresh(1);
    return 1;
}

int32_t ScienceMenuNextPage(CControl*) {
    CScienceMenu* menu = OpenScienceMenu();
    if (!menu) return 1;
    if (menu->currentPage < menu->scienceOrder.count / CScienceMenu::kPerPage) ++menu->currentPage;
    menu->Refresh(1);
    return 1;
}

int32_t ScienceMenuInvent(CControl* control) {
    CScienceMenu* menu = OpenScienceMenu();
    if (!menu) return 1;
    CScience* science = ScienceOfButton(*menu, control);
    // The conditions are tested again at the press, before anything is paid, so a button that no
    // longer applies costs nothing.
    if (science && g_pMap && CScienceMenu::CanInvent(*g_pMap, *science)) {
        WorldEconomy().RemoveResource(kResourceScience, science->PointsCost);
        WorldEconomy().RemoveResource(kResourceGold, science->GoldCost);
        // The timer starts from the rule constant, so the research time does not depend on which
        // science was picked.
        WorldResearch().ResearchTimer = g_ruleConstants.ResearchTime;
        WorldResearch().ResearchScienceId = science->Id;
        menu->state = MENU_STATE_FADE_OUT;
    }
    menu->Refresh(1);
    return 1;
}

int32_t ScienceMenuShowMissing(CControl* control) {
    CScienceMenu* menu = OpenScienceMenu();
    if (!menu) return 1;
    const CScience* science = ScienceOfButton(*menu, control);
    // A science that cannot be researched yet shows no missing costs, since resources alone would
    // not open it.
    if (science && g_pMap && science->CanResearch()) {
        // A negative difference is a shortage: 30 free points against a cost of 50 give -20, and
        // the effect is then told of 20 missing points.
        const int32_t points = GetResourceFree(*g_pMap, kResourceScience) - science->PointsCost;
        const int32_t gold = GetResourceFree(*g_pMap, kResourceGold) - science->GoldCost;
        if (points < 0 || gold < 0) {
            // The list and its entries belong to this function. The effect is built from them
            // first, and only then are they deleted.
            TArray<CResource*> missing;
            if (points < 0) missing.Add(new CResource(kResourceScience, -points));
            if (gold < 0) missing.Add(new CResource(kResourceGold, -gold));
            // The scene needs no test of its own here, because the menu could only be found
            // through it.
            const int32_t px = g_pScene->mouseX, py = g_pScene->mouseY;
            menu->AddEffect(new CResourceEffectText(0, static_cast<float>(px), static_cast<float>(py), &missing, 1.0f));
            g_pScene->PlaySoundOnceAtX("effect_text_bad", px, py);
            for (int32_t i = 0; i < missing.count; ++i) delete missing[i];
            missing.Free();
        }
    }
    menu->Refresh(1);
    return 1;
}

int32_t DrawSciencePageHint(CControl* control, float alpha) {
    if (!control || !g_pMap) return 1;
    const float h = control->alpha * alpha * control->hintAlpha;
    // Written as a negation, the test also turns away a value that is not a number.
    if (!(h > 0.0f)) return 1;
    CScienceMenu* menu = OpenScienceMenu();
    CScience* science = menu ? ScienceOfButton(*menu, control) : nullptr;
    if (!science) return 1;
    DrawScienceHint(*g_pMap, h, control->x + control->width / 2, MenuHintAnchorY(*control), control->hintSide, science);
    return 1;
}
