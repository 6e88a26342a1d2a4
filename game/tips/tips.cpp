/*
 * Keeps a list of tutorial tips and works through them in turn. Update gives its time to the
 * active tip alone; when there is none, it walks the list, updating waiting tips and replacing
 * finished ones with their successors. Input goes to a tip that is fully faded in, while a press
 * made during a fade is held back. The manager owns the listed tips and deletes them in Clear or
 * once they finish.
 */
#include "game/tips/tips.h"

#include "game/tips/tip_desc.h"
#include "game/tips/tip_world.h"

cTips* g_pTips = nullptr;

namespace {
cTips g_tips;

bool TipsMouseButton(int32_t code) { return code == 1 || code == 2 || code == 4; }
}  // namespace

cTips::cTips() {
    tips.Reserve(10);
    // The first manager made claims the pointer; a later one leaves it alone, and the destructor
    // clears it only for its holder.
    if (!g_pTips) g_pTips = this;
}

cTips::~cTips() {
    Clear();
    if (g_pTips == this) g_pTips = nullptr;
}

void cTips::ShowTip(const char* tipName, float delaySeconds) {
    if (!enabled) return;
    auto* tip = new CTipDesc(tipName);
    if (tip->finished) {
        delete tip;
        return;
    }
    if (delaySeconds >= 0.0f) tip->delay = delaySeconds;
    tips.Add(tip);
}

void cTips::AddTip(const char* tipName) {
    if (!enabled) return;
    auto* tip = new CTipDesc(tipName);
    if (tip->finished) {
        delete tip;
        return;
    }
    tips.Add(tip);
    tip->Update(0.0f);
}

int32_t cTips::ShowTipAt(const char* tipName, int32_t x, int32_t y, int32_t w, int32_t h, int32_t avatar,
                         float delaySeconds) {
    if (!enabled) return -1;
    auto* tip = new CTipDesc(tipName);
    if (tip->finished) {
        delete tip;
        return -1;
    }
    tip->SetZone(x, y, w, h);
    if (avatar >= 0) tip->avatar = avatar;
    if (delaySeconds >= 0.0f) tip->delay = delaySeconds;
    tips.Add(tip);
    // The index holds only until Update removes a finished tip or Clear empties the list.
    return tips.count - 1;
}

void cTips::Clear() {
    for (int32_t i = 0; i < tips.count; ++i) delete tips[i];
    tips.Clear();
    enabled = 1;
}

CTipDesc* cTips::GetActiveTip() {
    if (!enabled) return nullptr;
    for (int32_t i = 0; i < tips.count; ++i) {
        CTipDesc* tip = tips[i];
        // A tip that is no longer active still counts until its alpha drops to 0, so the next one
        // waits for the fade-out.
        if (tip && ((tip->active && tip->delay <= 0.0f) || tip->alpha > 0.0f)) return tip;
    }
    return nullptr;
}

CTipDesc* cTips::GetShownTip() {
    if (!enabled) return nullptr;
    for (int32_t i = 0; i < tips.count; ++i) {
        CTipDesc* tip = tips[i];
        if (tip && tip->active && tip->delay <= 0.0f && tip->alpha >= 1.0f) return tip;
    }
    return nullptr;
}

void cTips::Update(float dt) {
    if (!enabled) return;
    if (CTipDesc* tip = GetActiveTip()) {
        tip->Update(dt);
        return;
    }
    for (int32_t i = 0; i < tips.count;) {
        CTipDesc* tip = tips[i];
        if (!tip) {
            tips.RemoveAt(i);
            continue;
        }
        if (!tip->finished) {
            tip->Update(dt);
            // Stops at the first tip that becomes active, so later ones do not start beside it.
            if (tip->active) return;
            ++i;
            continue;
        }
        // The next tip is appended, so the walk reaches it in this pass.
        tips.RemoveAt(i);
        // Needs the tip alive, so the delete comes after it. i stays put because the removal
        // brings another entry to that index.
        tip->StartNextTip();
        delete tip;
    }
}

void cTips::Draw(float alpha) {
    if (!enabled) return;
    for (int32_t i = 0; i < tips.count; ++i)
        if (tips[i]) tips[i]->Draw(alpha);
}

int32_t cTips::IsWorldStopped() {
    const CTipDesc* tip = GetActiveTip();
    return tip ? tip->stopWorld : 0;
}

int32_t cTips::FilterPress(int32_t code, int32_t position) {
    if (!enabled) return 0;
    if (CTipDesc* tip = GetShownTip()) return tip->FilterKeyDown(code, position);
    if (!GetActiveTip()) return 0;
    // A tip still fading in takes the press, and still lets it open the pause menu.
    if (TipHooks().openPauseMenu) TipHooks().openPauseMenu(code, position);
    return 1;
}

int32_t cTips::FilterInput(int32_t code, int32_t position) {
    const int32_t taken = FilterPress(code, position);
    if (TipsMouseButton(code)) {
        pressesPassed = taken ? pressesPassed & ~code : pressesPassed | code;
        // The button codes are single bits and serve as masks: a taken right press (2) sets its
        // bit here and clears it in pressesPassed.
        pressesTaken = taken ? pressesTaken | code : pressesTaken & ~code;
    }
    return taken;
}

int32_t cTips::FilterInputUp(int32_t code, int32_t position) {
    const bool button = TipsMouseButton(code);
    const bool passed = button && (pressesPassed & code) != 0, taken = button && (pressesTaken & code) != 0;
    if (button) {
        pressesPassed &= ~code;
        pressesTaken &= ~code;
    }
    // Decided before a tip is asked: if a left press went through and a tip appeared before the
    // release, the release still goes through.
    if (passed) return 0;
    if (!enabled) return 0;
    if (CTipDesc* tip = GetShownTip()) return tip->FilterKeyUp(code, position);
    // The release of a press that a tip took never reaches what lies behind the tips.
    return GetActiveTip() || taken ? 1 : 0;
}

int32_t cTips::IsOutsideTipZone(int32_t x, int32_t y) {
    if (!enabled) return 0;
    // A tip with an empty hit-test area puts no point outside; one still fading puts every point
    // outside.
    if (const CTipDesc* tip = GetShownTip()) return tip->hitW > 0 && tip->hitH > 0 && tip->HitTest(x, y) ? 1 : 0;
    return GetActiveTip() ? 1 : 0;
}
