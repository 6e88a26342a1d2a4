#pragma once
#include <cstdint>
#include <string>

#include "engine/core/tarray.h"

// An achievement: a world counter it watches, the target and hold time that meet it, its texts
// and picture, and the state the player's progress file keeps.
class CAchivmentDesc {
public:
    CAchivmentDesc() = default;
    CAchivmentDesc& operator=(const CAchivmentDesc&) = delete;
    virtual ~CAchivmentDesc() = default;

    // The description-file record (kind, target, id, flags, bonus, hold time, follow-ups, names).
    virtual void Load(int32_t handle);
    virtual void Save(int32_t handle);
    // Every index back to -1, then the title, done and status texts of the key, the description
    // text and the picture from the scene (added when missing).
    virtual void ResolveTexts();
    // Watches the counter while active: once the goal has held for the hold time the
    // achievement is met, its follow-ups become active and a population notice is queued that
    // grants it. Always 1.
    virtual int32_t Update(float dt);

    // The world counter the achievement's kind measures; 0 for an unknown kind.
    int32_t GetCounter() const;
    // Gives the reward once (the world's reward table).
    void Grant();
    // The progress line of the achievements screen: the status text filled with what is left to
    // count and the time left to hold. A new text the caller releases with std::free; null when
    // met or without a status text.
    char16_t* GetStatusText() const;
    CAchivmentDesc* Clone() const;
    // Not met, not granted, no time held, watched as the description file says.
    void ResetProgress();
    // A hold time read back from a file, within what the hold rule gives it: it grows while the goal
    // holds and stops at the hold time (0 for an achievement held at once). A value outside
    // becomes the nearer end, one that is not a number 0, each with a log line naming `what`.
    float KeepLoadedHeldTime(float held, const char* what) const;

    std::string Note;
    int32_t IsGranted = 0;
    int32_t TitleTextId = -1;
    std::string TextKey;
    int32_t DoneTextId = -1;
    int32_t DescTextId = -1;
    int32_t StatusTextId = -1;
    std::string DescKey;
    int32_t PictureId = -1;
    std::string PictureName;
    int32_t PopulationBonus = 0;
    int32_t Kind = 0;
    int32_t Target = 0;
    int32_t Id = 0;
    int32_t InitiallyActive = 0;
    float HoldTime = 0.0f;
    float HeldTime = 0.0f;
    TArray<int32_t> FollowUpIds;
    int32_t IsMet = 0;
    int32_t IsActive = 0;

protected:
    // Only through Clone.
    CAchivmentDesc(const CAchivmentDesc&) = default;

private:
    // The record's fields in file order, for Load and Save.
    template <typename Self, typename Io>
    static void VisitFields(Self& a, Io& io);
};
