#pragma once
#include <cstdint>
#include <string>

// One page of a quest's dialog: an animation, a text and how long the page shows, with its fades.
class CQuestDialogDesc {
public:
    CQuestDialogDesc() = default;
    virtual ~CQuestDialogDesc() = default;

    // Opacity toward the page's fades; time >= 0 sets the time into the page, else it advances
    // by dt. Always 1.
    virtual int32_t Update(float dt, float time);
    // Back to the start of the page, hidden.
    virtual void Rewind();

    // The page's whole showing time: its duration (raised to whole plays of the animation when
    // asked, and kept) plus 0.6 s for each fade.
    float GetDuration();
    // The description-file record: layout, fade flags, loop flag, two kept bytes, duration, text
    // key and animation name.
    void Load(int32_t handle);
    void Save(int32_t handle);

    std::string AnimationName;
    int32_t AnimationId = -1;
    std::string TextKey;
    int32_t TextId = -1;
    float Alpha = 0.0f;
    int32_t Layout = 0;
    int32_t FadeIn = 0;
    int32_t FadeOut = 0;
    float Duration = 0.0f;
    int32_t SnapToAnimation = 1;
    float Time = 0.0f;
    int32_t Option2 = -1;
    int32_t Option3 = -1;

protected:
    // The length in seconds of the page's animation; 0 when it has none.
    virtual float AnimationLength() const;
};

// Seconds of a page's fade-in lead and of its fade-out.
constexpr float kQuestPageFade = 0.6f;

// The duration raised to whole plays of an animation of the given length. A quotient within 1e-4
// of a whole number counts as that number, so a raised duration stays as it is.
float SnapQuestPageDuration(float duration, float length);
