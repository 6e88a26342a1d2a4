#pragma once
#include <cstdint>
#include <string>

#include "engine/core/tarray.h"
#include "game/ui_base_menu.h"
#include "menus/frontend/menu_main_parts.h"

class CParticleEffect;
struct TextureRecord;

// The title screen ("MENU_MAIN"): the tribe's coast with its fountains, water, waterfall,
// lighthouse, clouds, birds, volcano and torch, the title in letters that wobble when pointed at,
// a welcome line with the player's name and the buttons to every other front-end screen. It fades
// in over the root's first screen, then takes away the loaders and the pause menu beneath it; Play
// either starts the level loader or fades it out over the loaded game.
class UIMenuMain : public UIBaseMenu {
public:
    static constexpr float kFadeIn = 0.5f;
    static constexpr float kFadeOut = 0.5f;

    UIMenuMain();
    ~UIMenuMain() override;

    int32_t OnMouseMove(int32_t buttons, int32_t param) override;
    int32_t OnCommand(UIWnd* sender) override;
    int32_t Update(int32_t ms) override;
    int32_t Draw() override;

    // A flock of one to six birds off one edge of the screen.
    void StartFlock();
    // The welcome text with the current player's name, or the default name without one; the
    // format takes that one text argument and nothing else.
    std::u16string WelcomeLine() const;
    // The line across the top that says the game's data is at fault, or a picture is missing, and
    // names the files; empty while the data is whole.
    std::u16string DataFaultLine() const;

    float wavePhase = 0.0f;        // 0..1, 0.55 a second
    float lighthousePhase = 0.0f;  // 0..1, a 10 s sweep
    TArray<CParticleEffect*> effects;
    float perchedBirdTimer = 0.0f;
    float flockTimer = 0.0f;
    TArray<CBird*> birds;
    TArray<CLetter*> letters;
    TArray<CCloudUIMainMenu*> clouds;
    TArray<int32_t> shineOrder;
    float shineTimer = 3.0f;
    int32_t hoveredLetter = -1;
    int32_t fadeState = 0;  // 0 fading in, 1 shown, 2 fading out
    float alpha = 0.0f;
    TextureRecord* waterfall = nullptr;
    int32_t waterfallTime = 0;
    TextureRecord* beams[3] = {};
    TextureRecord* leftWater = nullptr;
    TextureRecord* upperLeftWater = nullptr;
    TextureRecord* rightWater = nullptr;
    TextureRecord* perchedBird = nullptr;
    TextureRecord* perchedBirdAnimation = nullptr;
    TextureRecord* flyingBird = nullptr;
    int32_t leftWaterTime = 0, upperLeftWaterTime = 0, rightWaterTime = 0;
    TextureRecord* fountains[3] = {};
    int32_t fountainTimes[3] = {};
    TextureRecord* cloudPictures[3] = {};
    const char16_t* defaultPlayerName = nullptr;
    int32_t menuFont = -1;
    const char16_t* welcomeText = nullptr;
    float fadeInTime = kFadeIn;
    float fadeOutTime = kFadeOut;
    float timer = 0.0f;

private:
    void LoadPictures();
    void UpdatePictureTimes(int32_t ms);
    void UpdateBirds(float dt);
    void UpdateLetters(float dt);
    void UpdateEffects(float dt);
    void UpdateClouds(int32_t ms);
    void FadeInEnded();
    void DrawSeaGlitter();
    void DrawPerchedBird();
    void DrawClouds(bool front);
    void DrawAnimatedScenery();
    void DrawBirds(int32_t kind);
    void DrawLighthouse();
    void DrawButtons();
    void DrawWelcome();
    // The game's data at fault, said across the top of the screen: its buttons may be what is
    // missing, and nothing of this run is saved.
    void DrawDataFault();
    void DrawLetters();
};
