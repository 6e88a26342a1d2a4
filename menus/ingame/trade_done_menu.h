#pragma once
#include <cstdint>
#include <string>

#include "engine/core/tarray.h"
#include "engine/core/tfix_array.h"
#include "game/windows/menu.h"

class CControl;
class CParticleEffect;

// The trade arrival window (type 10): a caravan (port 0) or a ship at the port (port 1) has
// arrived with its gold. Unless the player switched it off ("IsTradeAnim", "IsPortAnim"), the
// arrival animation plays first over a hidden window (the caravan raising dust, the ship greeted
// by fireworks); then a small window fades in with a congratulation, a title, the amount and one
// button. The button or Esc pays the gold and closes it while the animation runs on to its
// departure. A check box at the bottom of the screen switches the animation for the next arrivals.
class CTradeDoneMenu : public CMenu {
public:
    // The animation clock: the window fades in from the arrival limit on; the fade-out lets the
    // animation run on to the departure limit.
    static constexpr float kCaravanArrival = 3.0f, kCaravanDeparture = 4.0f;
    static constexpr float kPortArrival = 9.0f, kPortDeparture = 9.5f;
    // The caravan's dust stops emitting here; the port's fireworks start here.
    static constexpr float kDustEnd = 3.0f;
    static constexpr float kFireworksTime = 5.5f;
    static constexpr int32_t kDustClouds = 6;
    static constexpr int32_t kFireworks = 3;

    CTradeDoneMenu(int32_t portFlag, int32_t goldAmount);
    ~CTradeDoneMenu() override;

    int32_t Update(float dt) override;
    int32_t Draw() override;
    int32_t OnPress(int32_t code, int32_t position) override;
    // Pointer moves stop here; the button gets no hover from them. 1.
    int32_t OnMouseMove(int32_t code, int32_t position) override;

    float ArrivalLimit() const { return port ? kPortArrival : kCaravanArrival; }
    float DepartureLimit() const { return port ? kPortDeparture : kCaravanDeparture; }
    // The player's setting of this kind of arrival.
    const char* SettingKey() const { return port ? "IsPortAnim" : "IsTradeAnim"; }

    int32_t animFlag = 0;
    int32_t animation = -1;
    float time = 0.0f;
    TArray<CParticleEffect*> particles;
    int32_t gold = 0;
    int32_t port = 0;
    float particleTime = 0.0f;  // the clock at the particles' last step
    int32_t pictures[10] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    int32_t menuFont = -1, textFont = -1;
    int32_t closeText = -1, titleText = -1, goldText = -1;
    TFixArray<std::u16string> titleLines;
    float titleScale = 1.0f;
    TFixArray<std::u16string> goldLines;
    float goldScale = 1.0f;

protected:
    // The close button, the default button.
    void CreateControls() override;

private:
    void UpdateLeaves(float dt);
    void UpdateDust(float dt);
    void UpdateFireworks(float dt);
    void DropFinishedParticles();
    void DrawAnimation();
    void DrawLines(TFixArray<std::u16string>& lines, float scale, int32_t blockTop, float aa);
};

// The close button: the open trade window fades out and pays its gold (above 0) with a rising
// gold effect and its sound. 1.
int32_t OnTradeDoneTakeGold(CControl* control);
