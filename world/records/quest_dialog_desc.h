#pragma once
#include <cstdint>
#include <string>

#include "engine/core/tfix_array.h"

// One page of a quest's dialog: an animation, a text and how long the page shows, with its fades.
class CQuestDialogDesc {
public:
    CQuestDialogDesc() = default;
    CQuestDialogDesc& operator=(const CQuestDialogDesc&) = delete;

    // The animation and the text (section "QuestText") from the scene; the text is laid out in
    // the page's box and stretches the duration to the time it takes to read.
    virtual void InitTexts();
    // Frees the strings and the lines; no animation, no text, hidden.
    virtual void Clear();
    // Opacity toward the page's fades; time >= 0 sets the time into the page, else it advances
    // by dt. Always 1.
    virtual int32_t Update(float dt, float time);
    // The speaker, the speech box and the text at the page's time and opacity; 1.
    virtual int32_t Draw(float alpha);
    // Back to the start of the page, hidden.
    virtual void Rewind();
    virtual ~CQuestDialogDesc() = default;

    // The page's whole showing time: its duration (raised to whole plays of the animation when
    // asked, and kept) plus 0.6 s for each fade.
    float GetDuration();
    // How far the speaker has slid in (0 at its start point, 1 at its end point) at the page's
    // time, and the time its animation shows then.
    float GetSlide(float* shownTime);
    // The description-file record: layout, fade flags, loop flag, two kept bytes, duration, text
    // key and animation name. Loading starts from a page without animation, text or time.
    void Load(int32_t handle);
    void Save(int32_t handle);
    // A copy of the page, hidden, with the two kept bytes back at -1 (they are not carried over).
    CQuestDialogDesc* Clone() const;

    std::string AnimationName;
    int32_t AnimationId = -1;
    std::string TextKey;
    int32_t TextId = -1;
    TFixArray<std::u16string> TextLines;
    float TextScale = 1.0f;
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
    // Only through Clone.
    CQuestDialogDesc(const CQuestDialogDesc&) = default;
    // The length in seconds of the page's animation; 0 when it has none.
    virtual float AnimationLength() const;

private:
    // The record's fields in file order, for Load and Save.
    template <typename Self, typename Io>
    static void VisitFields(Self& page, Io& io);
};

// Seconds of a page's fade-in lead and of its fade-out.
constexpr float kQuestPageFade = 0.6f;

// The duration raised to whole plays of an animation of the given length. A quotient within 1e-4
// of a whole number counts as that number, so a raised duration stays as it is.
float SnapQuestPageDuration(float duration, float length);
