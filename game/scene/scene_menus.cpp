/*
 * Keeps three ordered lists of the scene: the windows, the progress notices and the effects. A
 * window is asked for by type, made by the create hook in SceneWindows and placed through
 * InsertMenu and PushMenu, so without that hook no window opens. Progress notices wait in a queue
 * that is saved as a count followed by one record for each notice, and read back in the same
 * order. Effects are addressed by their position in the list.
 */
#include "engine/files/file_log.h"
#include "engine/files/file_object.h"
#include "game/effects/effect.h"
#include "game/scene/progress_screen.h"
#include "game/scene/scene.h"
#include "game/scene/scene_windows.h"
#include "game/scene/scene_world.h"
#include "game/windows/menu.h"

// The hooks live in a function-local static, built on the first call, so code that runs during
// start-up can fill them in whatever order the files are initialised. Every caller shares the same
// object.
SceneWindowHooks& SceneWindows() {
    static SceneWindowHooks hooks;
    return hooks;
}

CMenu* CScene::FindMenu(int32_t type) {
    // The search runs from the end, so of two windows with the same type the one placed later in
    // the list is found.
    for (int32_t i = menus.count - 1; i >= 0; --i)
        if (menus[i] && menus[i]->type == type) return menus[i];
    return nullptr;
}

CMenu* CScene::OpenMenu(int32_t type, CMenu* source, const MenuParameter& parameter) {
    // Position -1 fails PushMenu's range test, which puts the window at the end of the list.
    return InsertMenu(-1, type, source, parameter);
}

CMenu* CScene::InsertMenu(int32_t position, int32_t type, CMenu* source, const MenuParameter& parameter) {
    // A missing hook or a refused type returns before the world is touched, so a window that fails
    // to open leaves the player's selection as it was.
    CMenu* menu = SceneWindows().create ? SceneWindows().create(type, source, parameter) : nullptr;
    if (!menu) return nullptr;
    if (SceneWorld()) SceneWorld()->ClearSelection();
    PushMenu(menu, position);
    return menu;
}

void CScene::PushMenu(CMenu* menu, int32_t position) {
    if (!menu) return;
    // With three windows, positions 0 to 2 insert before an existing one, while 3 or -1 appends.
    if (position >= 0 && position < menus.count)
        menus.InsertAt(position, menu);
    else
        menus.Add(menu);
}

void CScene::RunFollowUp(int32_t code, CMenu* window) {
    // Code 1 opens the science window unless one is already listed. Code 2 needs the closing
    // window to be a finished quest and no advert in the list. Other codes do nothing.
    if (code == 1) {
        if (!FindMenu(MENU_TYPE_SCIENCE)) OpenMenu(MENU_TYPE_SCIENCE, window);
    } else if (code == 2) {
        if (!window || window->type != MENU_TYPE_QUEST_DONE || FindMenu(MENU_TYPE_GAME_ADVERT)) return;
        // The advert window reads the quest id of the window that closed.
        const int32_t* questId = SceneWindows().closedQuestId ? SceneWindows().closedQuestId(window) : nullptr;
        OpenMenu(MENU_TYPE_GAME_ADVERT, window, {.questId = questId});
    }
}

void CScene::AddProgressScreen(int32_t populationFrom, int32_t populationTo, int32_t reasonKind, int32_t reasonValue) {
    auto* notice = new CProgressScreen();
    notice->FromPopulation = populationFrom;
    notice->ToPopulation = populationTo;
    notice->Kind = reasonKind;
    notice->Index = reasonValue;
    QueueProgressScreen(notice);
}

// The list takes ownership of the notice: ClearProgressScreens deletes it later, so the caller
// must not.
void CScene::QueueProgressScreen(CProgressScreen* notice) {
    if (notice) progressScreens.Add(notice);
}

CProgressScreen* CScene::ProgressScreenAt(int32_t index) const {
    return index >= 0 && index < progressScreens.count ? progressScreens[index] : nullptr;
}

int32_t CScene::NoticeUnderWindows() const {
    // A closed window can still sit in the list, so the flag is tested as well as the entry.
    for (int32_t i = 0; i < menus.count; ++i)
        if (menus[i] && !menus[i]->closed && menus[i]->modal) return 1;
    return 0;
}

int32_t CScene::WindowOverWorld() const {
    for (int32_t i = 0; i < menus.count; ++i)
        if (menus[i] && !menus[i]->closed) return 1;
    return 0;
}

void CScene::ClearProgressScreens() {
    for (int32_t i = 0; i < progressScreens.count; ++i) delete progressScreens[i];
    progressScreens.Clear();
}

void CScene::SaveProgressScreens(int32_t handle) {
    if (handle <= 0) return;
    // Only the entries that are written are counted. Loading reads exactly this many records, so
    // counting a null entry would make it read past the last notice.
    int32_t count = 0;
    for (int32_t i = 0; i < progressScreens.count; ++i)
        if (progressScreens[i]) ++count;
    // The count goes out lowest byte first whatever the machine's byte order: 300 becomes 44, 1,
    // 0, 0.
    const uint8_t bytes[4] = {static_cast<uint8_t>(count), static_cast<uint8_t>(count >> 8),
                              static_cast<uint8_t>(count >> 16), static_cast<uint8_t>(count >> 24)};
    WriteFile(handle, bytes, 4);
    for (int32_t i = 0; i < progressScreens.count; ++i)
        if (progressScreens[i]) progressScreens[i]->Save(handle);
}

void CScene::LoadProgressScreens(int32_t handle) {
    if (handle <= 0) return;
    // The old notices go before anything is read, so a refused count leaves an empty queue and not
    // a mix of two games.
    ClearProgressScreens();
    uint8_t bytes[4] = {};
    ReadFile(handle, bytes, 4);
    const int32_t count =
        static_cast<int32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<uint32_t>(bytes[3]) << 24);
    // A count the bytes left cannot hold is a damaged save, not a reason to make that many notices.
    const c_File* file = FindFile(handle);
    // Without a file object nothing counts as left, so any count above zero is refused and zero
    // still passes. The test below divides the bytes left, as multiplying a damaged count could
    // overflow.
    const int32_t left = file ? file->Size() - file->Position() : 0;
    if (count < 0 || count > left / kProgressScreenRecordSize) {
        filesLog("progress notices: a count of %d with %d bytes left", count, left);
        damagedRead_ = true;
        return;
    }
    for (int32_t i = 0; i < count; ++i) {
        auto* notice = new CProgressScreen();
        notice->Load(handle);
        progressScreens.Add(notice);
    }
}

int32_t CScene::AddEffect(CEffect* effect) {
    if (!effect) return -1;
    effects.Add(effect);
    return effects.count - 1;
}

// A negative position means the front and one past the end means append. Inserting moves the later
// effects up, so indexes handed out earlier for them no longer match.
int32_t CScene::InsertEffect(CEffect* effect, int32_t position) {
    if (!effect) return -1;
    if (position < 0) position = 0;
    if (position < effects.count) return effects.InsertAt(position, effect);
    effects.Add(effect);
    return effects.count - 1;
}
