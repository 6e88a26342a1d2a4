#pragma once
#include <cstdint>

// A population-progress notice waiting in the scene's queue and kept in the saved game. It
// appears, raises the world's population at once, counts the shown population up from its first
// to its second second, holds to its fifth and fades out.
class CProgressScreen {
public:
    CProgressScreen() = default;
    virtual ~CProgressScreen() = default;

    // The 7-byte file record: from and to as 16 bits, kind, index and finished as one byte each.
    // A loaded notice starts again from its appearance.
    virtual void Load(int32_t handle);
    virtual void Save(int32_t handle);
    // Advances the notice by dt seconds; always 1.
    virtual int32_t Update(float dt);
    // The bar, the title line and the reason at the notice's alpha; nothing once finished. 1.
    virtual int32_t Draw(float alpha);
    // The text under the title: the general one, one of twelve reasons, another fixed text or an
    // achievement's done text; null when it is missing.
    const char16_t* GetSubText() const;
    // The filled share of the bar for a shown population: up to the population maximum, 0 to 1.
    static float BarShare(float shownPopulation);

    // Whether the notice has raised the world's population (it has had its first update).
    bool HasStarted() const { return started_; }

    // A later notice waiting behind this one takes its banner over once this one has come fully in
    // (counting, holding or fading): this one goes to its end, to be finished by its next update,
    // and the later one comes in from as far as this one is shown, so the banner stays up and shows
    // the later increase and reason. A run of notices reads as one banner with the latest number.
    // True when it gave way.
    bool GiveWayTo(CProgressScreen& later) {
        if (Finished || State < 1 || State > 2) return false;
        if (later.Time < Alpha) later.Time = Alpha;
        State = 3;
        return true;
    }

    // Where the banner stands on the screen (pixels): below the HUD's top row and the pointers along
    // the screen's top edge. False without its picture.
    static bool BannerRect(int32_t* x, int32_t* y, int32_t* width, int32_t* height);

    float Time = 0.0f;
    int32_t State = 0;  // 0 appearing, 1 counting and holding, 2 fading out, 3 finished
    float Alpha = 0.0f;
    int32_t FromPopulation = 0;
    int32_t ToPopulation = 0;
    int32_t Kind = 0;    // 0 general, 1 one of twelve reasons, 2 another fixed text, 3 an achievement
    int32_t Index = -1;  // the reason's text number, or the achievement id for kind 3
    int32_t Finished = 0;

private:
    // Not saved: the first update starts the notice whatever its dt.
    bool started_ = false;
};

// Bytes of one notice in a file.
constexpr int32_t kProgressScreenRecordSize = 7;
