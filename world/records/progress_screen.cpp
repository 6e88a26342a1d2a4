/*
 * Plays a timed notice that takes the population from one figure to another: fade in, hold, count
 * up, hold, fade out. Update moves State from 0 to 3 and reuses Time as each state's own clock.
 * The economy's Population jumps to the goal at once, while ShownPopulation trails behind as the
 * figure that counts up. Load always puts the notice back at its beginning.
 */
#include "game/scene/progress_screen.h"

#include "game/scene/scene.h"
#include "world/map_access.h"
#include "world/map_build_tabs.h"
#include "world/map_economy.h"
#include "world/map_records.h"
#include "world/records/achivment_desc.h"

void CProgressScreen::Load(int32_t handle) {
    uint8_t b[kProgressScreenRecordSize] = {};
    g_pScene->ReadFile(handle, b, kProgressScreenRecordSize);
    // Low byte first; the cast restores the sign, so FF FF gives -1.
    FromPopulation = static_cast<int16_t>(b[0] | b[1] << 8);
    ToPopulation = static_cast<int16_t>(b[2] | b[3] << 8);
    Kind = static_cast<int8_t>(b[4]);
    Index = static_cast<int8_t>(b[5]);
    Finished = static_cast<int8_t>(b[6]);
    // Playback progress is not part of the record, so a loaded notice runs from its fade-in again.
    Time = 0.0f;
    State = 0;
    Alpha = 0.0f;
    started_ = false;
}

void CProgressScreen::Save(int32_t handle) {
    // The byte order mirrors Load. Populations keep their low 16 bits, the other fields their low
    // 8.
    const uint8_t b[kProgressScreenRecordSize] = {
        static_cast<uint8_t>(FromPopulation), static_cast<uint8_t>(FromPopulation >> 8),
        static_cast<uint8_t>(ToPopulation),   static_cast<uint8_t>(ToPopulation >> 8),
        static_cast<uint8_t>(Kind),           static_cast<uint8_t>(Index),
        static_cast<uint8_t>(Finished)};
    g_pScene->WriteFile(handle, b, kProgressScreenRecordSize);
}

int32_t CProgressScreen::Update(float dt) {
    if (!g_pMap) {
        Finished = 1;
        return 1;
    }
    MapEconomy& economy = WorldEconomy();
    switch (State) {
        case 0: {
            // Twice the clock rate, so the fade-in lasts half a second.
            Time += 2.0f * dt;
            // The first update starts the notice even at dt 0, so the range is moved up once.
            const bool starting = !started_;
            if (starting) {
                started_ = true;
                // If the population has grown past the start, the range moves up and keeps its
                // gain: 100 to 120 with 150 living there becomes 150 to 170. The goal is computed
                // first because it needs the old start. Doing this on every update would add the
                // gain again and again, since Population is set to the goal just below.
                if (FromPopulation < economy.Population) {
                    ToPopulation = economy.Population + (ToPopulation - FromPopulation);
                    FromPopulation = economy.Population;
                }
            }
            economy.ShownPopulation = static_cast<float>(FromPopulation);
            economy.Population = ToPopulation;
            if (starting) {
                if (g_pScene) g_pScene->PlaySoundOnce("effect_progress");
                UnlockBuildingsByPopulation(*g_pMap, FromPopulation);
            }
            Alpha = Time;
            if (Time >= 1.0f) {
                Alpha = 1.0f;
                State = 1;
                Time = 0.0f;
                // Reached only on the update that leaves state 0, so one playback grants the
                // achievement once. Index is used as its number only for kind 3.
                if (Kind == 3)
                    if (CAchivmentDesc* achievement = WorldRecords().FindAchivmentDesc(Index)) achievement->Grant();
            }
            break;
        }
        case 1:
            Alpha = 1.0f;
            economy.Population = ToPopulation;
            Time += dt;
            if (Time < 1.0f) {
                economy.ShownPopulation = static_cast<float>(FromPopulation);
            } else if (Time < 2.0f) {
                // The second from 1 to 2 counts up evenly: from 100 to 120, Time 1.5 shows 110.
                economy.ShownPopulation = static_cast<float>(FromPopulation) +
                                          static_cast<float>(ToPopulation - FromPopulation) * (Time - 1.0f);
            } else {
                economy.ShownPopulation = static_cast<float>(ToPopulation);
                if (Time >= 5.0f) {
                    // State 2 runs Time down from 1 and uses it directly as Alpha, so it has to
                    // start at 1 for the fade-out to begin fully visible.
                    Time = 1.0f;
                    State = 2;
                }
            }
            break;
        case 2:
            Time -= 2.0f * dt;
            economy.ShownPopulation = static_cast<float>(ToPopulation);
            economy.Population = ToPopulation;
            Alpha = Time;
            if (Time <= 0.0f) {
                Alpha = 0.0f;
                State = 3;
                Time = 0.0f;
            }
            break;
        default:
            // State 3 takes one more update to settle both figures on the goal before Finished is
            // set. Any other state value ends the notice here as well.
            economy.ShownPopulation = static_cast<float>(ToPopulation);
            economy.Population = ToPopulation;
            Alpha = 0.0f;
            Finished = 1;
            break;
    }
    return 1;
}
