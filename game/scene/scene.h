#pragma once
#include <cstdint>

#include <string>

#include "engine/core/tarray.h"
#include "engine/core/tfix_array.h"
#include "game/animation/animation.h"
#include "game/windows/menu_parameter.h"

class c_File;
class CMenu;
class CEffect;
class CProgressScreen;
class C_Texture;
class CAnimationMaskDesc;
class CFont;
class CGlobalText;
class CParticleDesc;
namespace PyroParticles {
class IPyroFile;
}
struct TextureRecord;
struct FontRecord;
struct SoundObject;

// Lines of laid-out text, owned by the caller.
using TextLines = TFixArray<std::u16string>;

// The one scene: steps the world once per frame, keeps the in-game windows, the effects and the
// progress notices, routes input during play, hands out small indexes for every picture, mask,
// font, text, particle file and animation, and reads and writes every binary file by handle.
class CScene {
public:
    CScene();
    virtual ~CScene();
    CScene(const CScene&) = delete;
    CScene& operator=(const CScene&) = delete;

    // --- Frame and input (scene_frame.cpp) ---
    // The world's step; only the first call of a frame acts.
    int32_t Update();
    int32_t Draw();
    // The effects over the game, but for the notices in the middle of the screen (a save that
    // failed, a save kept aside), which DrawNoticesOnTop draws over whatever covers the game.
    int32_t DrawEffects();
    // The notices, when the game was drawn since the last call (under a screen that covers it,
    // the pause menu say, whose box would hide them); after every screen of the frame.
    void DrawNoticesOnTop();
    // Code 1 left button, 2 right; the position is packed as y << 16 | x.
    int32_t OnKeyDown(int32_t code, int32_t position);
    int32_t OnKeyUp(int32_t code, int32_t position);
    int32_t OnMouseMove(int32_t code, int32_t position);

    // --- Window stack (scene_menus.cpp) ---
    CMenu* FindMenu(int32_t type);
    // Makes the window through the factory; a window made clears the world's selection and goes
    // on top (or at the position 0 .. count - 1). Null when the factory refuses.
    CMenu* OpenMenu(int32_t type, CMenu* source = nullptr, const MenuParameter& parameter = {});
    CMenu* InsertMenu(int32_t position, int32_t type, CMenu* source = nullptr, const MenuParameter& parameter = {});
    // The follow-up of a closed window: 1 opens the science tree, 2 the advert.
    void RunFollowUp(int32_t code, CMenu* window);
    // Puts a window made elsewhere on the stack: at a position 0 .. count - 1, else on top.
    void PushMenu(CMenu* menu, int32_t position = -1);
    int32_t MenuCount() const { return menus.count; }
    CMenu* MenuAt(int32_t index) const { return index >= 0 && index < menus.count ? menus[index] : nullptr; }

    // --- Progress notices and effects (scene_menus.cpp) ---
    void AddProgressScreen(int32_t populationFrom, int32_t populationTo, int32_t reasonKind, int32_t reasonValue);
    // Appends a notice made elsewhere to the queue.
    void QueueProgressScreen(CProgressScreen* notice);
    void ClearProgressScreens();
    void SaveProgressScreens(int32_t handle);
    void LoadProgressScreens(int32_t handle);
    int32_t ProgressScreenCount() const { return progressScreens.count; }
    CProgressScreen* ProgressScreenAt(int32_t index) const;
    // 1 while a modal window stands on the stack: the head notice then waits, neither drawn nor
    // run, so that its banner lies neither over a window's top (a quest giver, a title) nor half
    // under the window; it runs on once the window is gone.
    int32_t NoticeUnderWindows() const;
    // 1 while a window stands over the world, a quest's talk pages over the running map included.
    int32_t WindowOverWorld() const;
    // The world draws the head notice under its HUD and the pointers along the screen's edges, so
    // that neither is hidden by the banner; the scene then draws it no more in this frame. A world
    // that does not has it drawn after the tips.
    void DrawNoticeUnderHud();
    int32_t AddEffect(CEffect* effect);
    int32_t InsertEffect(CEffect* effect, int32_t position);
    int32_t EffectCount() const { return effects.count; }
    const CEffect* EffectAt(int32_t k) const { return k >= 0 && k < effects.count ? effects[k] : nullptr; }

    // --- Screen and sound (scene.cpp) ---
    int32_t GetScreenWidth();
    int32_t GetScreenHeight();
    int32_t IsFullScreen();
    int32_t IsSoundPlaying(SoundObject* sound);
    SoundObject* PlaySound(const char* name);
    void StopSound(SoundObject* sound);
    void PlaySoundOnce(const char* name);
    SoundObject* PlaySoundAtX(const char* name, int32_t x, int32_t y);
    void PlaySoundOnceAtX(const char* name, int32_t x, int32_t y);
    int32_t WriteDescriptionFile();

    // --- Lifetime (scene.cpp) ---
    void Clear();
    // Frees loaded pictures, fonts, mask bytes and particle files; every index stays valid.
    void ReleaseResources();

    // --- Textures (scene_textures.cpp) ---
    int32_t AddTexture(const char* file, const char* alpha, int32_t alwaysLoad, int32_t frameCount, int32_t periodMs);
    int32_t FindOrAddTexture(const char* file, int32_t frameCount);
    C_Texture* GetTextureDesc(int32_t index);
    TextureRecord* GetTextureImage(int32_t index);
    TextureRecord* GetTextureImageByName(const char* file);
    int32_t HitTestTexture(int32_t index, int32_t x, int32_t y, int32_t timeMs);
    int32_t HitTestTextureAtPhase(int32_t index, int32_t x, int32_t y, float phase);
    void UnloadTexture(int32_t index);
    void UnloadTextureByName(const char* file);
    int32_t TextureCount() const { return textures.count; }

    // --- Masks (scene_textures.cpp) ---
    int32_t AddMask(const char* name, int32_t width, int32_t height, int32_t alwaysLoad, int32_t frameCount,
                    int32_t periodMs);
    int32_t FindMask(const char* name);
    CAnimationMaskDesc* GetMaskByName(const char* name);
    CAnimationMaskDesc* GetMask(int32_t index);
    int32_t MaskCount() const { return masks.count; }

    // --- Fonts, texts, particle files, animations (scene_registry.cpp) ---
    int32_t AddFont(const char* name, const char* alpha, int32_t alwaysLoad);
    int32_t FindFont(const char* name);
    FontRecord* GetFontImage(int32_t index);
    FontRecord* GetFontByName(const char* name);
    CFont* GetFontDesc(int32_t index);
    int32_t FontCount() const { return fonts.count; }
    int32_t AddText(const char* key, const char* section);
    int32_t FindText(const char* key, const char* section, int32_t add);
    const char16_t* GetText(int32_t index);
    const char16_t* GetTextByKey(const char* key, const char* section);
    int32_t TextCount() const { return texts.count; }
    int32_t AddParticleDesc(const char* name);
    int32_t FindParticleDesc(const char* name);
    PyroParticles::IPyroFile* GetParticle(int32_t index);
    PyroParticles::IPyroFile* GetParticleByName(const char* name);
    CParticleDesc* GetParticleDesc(int32_t index);
    int32_t ParticleDescCount() const { return particleDescs.count; }
    int32_t LoadAnimation(const char* file);
    int32_t FindOrLoadAnimation(const char* file);
    C_Animation* GetAnimation(int32_t index);
    void RemoveAnimation(int32_t index);

    // --- Start-up resource lists (fast_load.cpp, resource_lists.cpp) ---
    // Replaces the texture and text registries with the snapshot "data\tex_fast_load.dat".
    void LoadFastLoad();
    // The same from any file; 1 when the registries were replaced.
    int32_t LoadFastLoadFile(const char* path);
    void SaveFastLoad();
    int32_t SaveFastLoadFile(const char* path);
    // Replaces the font, mask and particle registries from the csv lists and the fixed particle
    // files, and looks up the well-known pictures.
    void LoadResourceLists();
    void LoadTextList();

    // --- Text layout (text_layout.cpp) ---
    float GetTextWidth(int32_t font, const char16_t* text);
    float GetFontHeight(int32_t font);
    void DrawText(int32_t font, const char16_t* text, float x, float y, float scale, uint32_t word, uint32_t colour,
                  int32_t flags, int32_t hAlign, int32_t vAlign);
    // One block of text into lines at one scale; 1 when it fits at a scale of at least 1.
    int32_t LayoutText(const char16_t* text, TextLines* lines, float* scale, int32_t font, float boxWidth,
                       float boxHeight, float maxScale);
    // Paragraphs ("<>") one under the other, or one block, balanced when it does not fit.
    void LayoutTextBox(const char16_t* text, TextLines* lines, float* scale, int32_t font, float boxWidth,
                       float boxHeight, float maxScale);

    // --- Files by handle (scene_files.cpp) ---
    // Mode 1 reads, any other value writes; 0 when the file cannot be opened.
    int32_t OpenFile(const char* path, int32_t mode, int32_t userFolder);
    void ReadFile(int32_t handle, void* destination, int32_t count);
    void WriteFile(int32_t handle, const void* source, int32_t count);
    // A file opened for writing reaches the disk now. 1 when the file was closed (and, opened for
    // writing, written); 0 when its write failed or no open file has the handle.
    int32_t CloseFile(int32_t handle);
    c_File* FindFile(int32_t handle);
    int32_t OpenFileCount() const { return files.count; }

    // --- Player saves (player_saves.cpp) ---
    // A damaged save is kept aside under a name of its own and the start save takes its place; a
    // save the game's own data cannot read is left as it is and the game is not saved. 1.
    int32_t LoadGameSave(const char* player, int32_t allowStart);
    // 1 when both files were written, or nothing was to be saved; 0 when a file could not be
    // written (the player's last file stays and the player sees a notice saying which). A world
    // whose grid is unusable is the game's data at fault: nothing is written.
    int32_t SaveGameFiles(const char* player);
    int32_t LoadCurrentGame(int32_t allowStart);
    int32_t SaveCurrentGame();
    // Where the player leaves the game: a game that was not kept (a failed save, or data that kept
    // the game from saving) is told in a message box, once in a run.
    void TellUnsavedOnLeaving();
    // A reader found the file it reads damaged (the loader of a player's save then keeps it aside).
    void MarkReadDamaged() { damagedRead_ = true; }
    // A reader had to mend a value it read (a number that is none, or out of its range): the
    // loader of a player's file keeps the file as it was aside and tells the player.
    void MarkReadMended() { mendedRead_ = true; }
    // Whether a value was mended since the last call; the mark is cleared.
    bool TakeReadMended() {
        const bool mended = mendedRead_;
        mendedRead_ = false;
        return mended;
    }
    // 1 when the reads through the handle stayed within the file and no reader marked it damaged
    // since it was opened.
    int32_t ReadWhole(int32_t handle);
    // The game's own data (a file the level is built from: the grid, the pack archive, the
    // description file, the start files) cannot be read whole: for the rest of the run the
    // players' files are not kept aside, and no game is saved.
    void MarkGameDataFault(const char* file);
    void ClearGameDataFault();
    bool GameDataFault() const { return dataFault_; }
    // The files at fault, in the order they were found ("a, b"); empty when none.
    const std::string& GameDataFaultFiles() const { return dataFaultFiles_; }
    // At the end of the start-up: a message box naming the game's data at fault, when it is, so
    // that a player who cannot reach the game (a title screen without its buttons) learns why.
    // Files found at fault after that (the start achievement file, read once the player is known)
    // are told the same way when this is called again; files told before are not told twice.
    void TellGameDataFaultAtStart();
    bool LastSaveFailed() const { return lastSaveFailed_; }
    // The player's achievement file was damaged and kept aside as `keptAs`: a notice in the game.
    void TellDamagedAchievementsKept(const std::string& keptAs);
    // A player file read whole whose values the load had to mend: the file as it was is kept
    // aside before a save writes over it, and the player is told; with no copy kept the village
    // is not saved over. `village` for the saved village, else the achievement file.
    void KeepMendedFile(const std::string& fileName, const std::string& bytes, bool village);

    int32_t gameLoaded = 0;         // a game was loaded for the current player and will be saved
    int32_t levelReloadNeeded = 1;  // read and cleared by the main menu's play button
    int32_t stepMs = 0;             // this frame's whole milliseconds; -1 once used
    float undrawnTime = 0.0f;       // world seconds since the last Draw
    int32_t prevMouseX = 0, prevMouseY = 0;
    int32_t mouseX = 0, mouseY = 0;
    int32_t soundEnabled = 1;
    C_AnimationList animations;

private:
    void DeleteRegistries();
    // The last pointer position packed as a mouse move.
    int32_t LastPointerPosition() const;
    // The pointer history moves on: the last position becomes the previous one.
    void MovePointer(int32_t position);
    // The first notice of the queue, when there is one.
    void DrawHeadNotice();

    TArray<c_File*> files;
    c_File* lastFoundFile_ = nullptr;  // one of `files`, or null
    TArray<CProgressScreen*> progressScreens;
    bool noticeDrawn_ = false;  // the world has drawn the head notice in this frame
    bool gameDrawn_ = false;    // the effects were drawn: the notices go over the frame's screens
    TArray<CMenu*> menus;
    TArray<CAnimationMaskDesc*> masks;
    TArray<int32_t> maskIndex;
    TArray<CEffect*> effects;
    TArray<CGlobalText*> texts;
    TArray<int32_t> textIndex;
    TArray<CParticleDesc*> particleDescs;
    TArray<int32_t> particleIndex;
    TArray<C_Texture*> textures;
    TArray<int32_t> textureIndex;
    TArray<CFont*> fonts;
    // Set by a notice list whose count cannot be right for the bytes left in its file; cleared
    // when a file is opened for reading.
    bool damagedRead_ = false;
    // Set by a reader that mended a value; cleared by the loader of a player's file.
    bool mendedRead_ = false;

    // Player saves: why the current game is not kept, and whether the player was told at leaving.
    enum class Unsaved { None, DataFault, WriteFailed };
    // Reads "data\start_save.dat" into the world; false when it does not open or read whole.
    bool LoadStartSave();
    // The rising notice in the middle of the screen, with the warning sound; a "%s" in its text
    // takes the name.
    void ShowUnsavedNotice(const char* key, const std::string& name = std::string());
    void RefuseGameOnDataFault(const std::string& fileName, int32_t allowStart);
    // The village file on disk is the player's only copy: nothing is saved over it this run.
    void KeepOnlyCopyUnsaved();
    int32_t LoadDamagedGameSave(const char* player, const std::string& fileName, const std::string& bytes,
                                int32_t allowStart);
    // The player's saved village was damaged: the notice, and a box naming the copy kept aside
    // and whether the start of the game took its place.
    void TellDamagedSaveKept(const std::string& keptAs, int32_t startLoaded);
    bool dataFault_ = false;
    std::string dataFaultFiles_;
    std::string dataFaultTold_;  // the start of dataFaultFiles_ the player was told of
    bool lastSaveFailed_ = false;
    // What the last save that failed did write: the world save, the achievement file.
    bool lastWorldSaved_ = false, lastAchivSaved_ = false;
    // Whether an earlier save of each file was there when that save failed (and so was left).
    bool earlierWorldSave_ = false, earlierAchivSave_ = false;
    bool unsavedTold_ = false;
    Unsaved unsaved_ = Unsaved::None;
};

extern CScene* g_pScene;

// The achievement progress of a player, or the start file; 1.
int32_t LoadAchievements(const char* player);
// Writes copies of the start files as the player's two save files; 1.
int32_t CreatePlayerSaves(const char* player);
// Removes the player's two save files from the user data folder (the copies kept of damaged ones
// stay); nothing for an empty name; 1.
int32_t DeletePlayerSaves(const char* player);
