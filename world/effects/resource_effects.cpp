/*
 * Builds and draws floating rows of resource icons with amounts, either as gains and losses or
 * behind a title for what is missing. The constructors do the layout once: they fit the text scale
 * to the font, append the elements, measure the row and place every element relative to the
 * effect's own position. Draw only adds the position and colour from StartDraw to these stored
 * offsets, so a change of text or scale needs a new Place. Clones start with empty rows and then
 * take deep copies of the elements already placed.
 */
#include "world/effects/resource_effects.h"

#include <algorithm>
#include <cmath>

#include "engine/core/screen_scale.h"
#include "engine/core/value_types.h"
#include "game/scene/scene.h"
#include "world/effects/effect_entry_text.h"
#include "world/map_access.h"
#include "world/map_economy.h"
#include "world/map_fonts.h"
#include "world/records/resource.h"

namespace {

int32_t RowResourceFont() { return g_pMap ? WorldFonts().ResourceFont : -1; }
int32_t RowMainFont() { return g_pMap ? WorldFonts().MainTextFont : -1; }

// min (1, 27 scaled / the text height of the font).
float RowFitHeight(int32_t font) {
    // Against a scaled 27, a text 54 high gives 0.5, while one 20 high gives 1.35 and is held at
    // 1, so text is shrunk but not enlarged. A height of 0 or less skips the division.
    const float h = effect_text::Height(font);
    return h > 0.0f ? std::min(1.0f, static_cast<float>(ScaleYInt(27)) / h) : 1.0f;
}

float RowElementWidth(const CResourceEffectEllement& e, float scale) {
    // This sum must match the advance in Place, each gap scaled on its own before adding; if the
    // two differ, the rows are no longer centred.
    return static_cast<float>(ScaleXInt(27) + ScaleXInt(10) + ScaleXInt(5)) +
           effect_text::Width(RowResourceFont(), e.text.c_str()) * scale;
}
}  // namespace

CResourceRow::CResourceRow() { elements.Reserve(10); }
CResourceRow::~CResourceRow() { Free(); }

void CResourceRow::Free() {
    for (int32_t i = 0; i < elements.count; ++i) delete elements[i];
    // With the count at 0 a second call finds nothing to delete, as when the destructor follows
    // Release.
    elements.count = 0;
}

void CResourceRow::AddResources(const TArray<CResource*>* list, float factor, const char16_t* prefix, uint8_t red,
                                uint8_t green) {
    // A null list adds nothing, which lets the Clone methods run the constructors without
    // resources.
    if (!list) return;
    for (int32_t i = 0; i < list->count; ++i) {
        const CResource* resource = list->items[i];
        if (!resource) continue;
        auto* e = new CResourceEffectEllement();
        e->red = red;
        e->green = green;
        e->blue = 0;
        // Rounding goes up: a factor of 0.5 on a stock of 5 gives 2.5 and shows 3. The prefix must
        // not be null, since a string is built from it.
        e->text = std::u16string(prefix) +
                  effect_text::Number(static_cast<int32_t>(std::ceil(factor * static_cast<float>(resource->Stock))));
        e->icon = g_pMap ? WorldEconomy().GetResourceIcon(resource->Kind) : -1;
        elements.Add(e);
    }
}

float CResourceRow::Width(float scale) const {
    float w = 0.0f;
    for (int32_t i = 0; i < elements.count; ++i) w += RowElementWidth(*elements[i], scale);
    return w;
}

float CResourceRow::Place(float start, float scale) {
    float w = start;
    for (int32_t i = 0; i < elements.count; ++i) {
        CResourceEffectEllement& e = *elements[i];
        e.iconX = w + static_cast<float>(ScaleXInt(10));
        // Raises the icon by half its height to centre it on the row's line. The division is in
        // integers, so a scaled 27 gives -13.
        e.iconY = static_cast<float>(-ScaleYInt(27) / 2);
        e.textX = e.iconX + static_cast<float>(ScaleXInt(27) + ScaleXInt(5));
        e.textY = 0.0f;
        w = e.textX + effect_text::Width(RowResourceFont(), e.text.c_str()) * scale;
    }
    return w;
}

void CResourceRow::Draw(const EffectDrawState& st, float scale) const {
    for (int32_t i = 0; i < elements.count; ++i) {
        const CResourceEffectEllement& e = *elements[i];
        effect_text::DrawPicture(e.icon, kEffectBlendWord, st.x + e.iconX, st.y + e.iconY, st.colour, 0, ScaleXInt(27),
                                 ScaleYInt(27));
        // Red and green belong to the element and only the alpha follows the effect, whereas the
        // icon above takes the state's whole colour.
        const uint32_t colour = ColorFromChannels(e.red, e.green, e.blue, static_cast<int32_t>(st.alphaByte));
        if (g_pScene)
            g_pScene->DrawText(RowResourceFont(), e.text.c_str(), st.x + e.textX, st.y + e.textY, scale,
                               kEffectBlendWord, colour, 0, -1, 0);
    }
}

void CResourceRow::CopyFrom(const CResourceRow& other) {
    // The row's own elements go first, so other must be a different row.
    Free();
    for (int32_t i = 0; i < other.elements.count; ++i) elements.Add(new CResourceEffectEllement(*other.elements[i]));
}

CResourceEffect::CResourceEffect(int32_t mapRelativeFlag, float px, float py, const TArray<CResource*>* gained,
                                 const TArray<CResource*>* lost, float factor)
    : CFloatingEffect(mapRelativeFlag, "RESOURCE_EFFECT", px, py), factor_(factor) {
    const char16_t* plus = EffectEntryText(InterfaceEntry::SignPlus);
    elementScale = RowFitHeight(RowResourceFont());
    row.AddResources(gained, factor, plus, 0, 255);
    row.AddResources(lost, factor, EffectEntryText(InterfaceEntry::SignMinus), 255, 0);
    // Taking off one gap leaves the visible width, as the first element's leading gap shows
    // nothing. At unscaled sizes a row of 110 gives u = 100, Place starts at -60, the first icon
    // stands at -50 and the last text ends at 50.
    const float u = static_cast<float>(-ScaleXInt(10)) + row.Width(elementScale);
    row.Place(-u / 2.0f - static_cast<float>(ScaleXInt(10)), elementScale);
}

int32_t CResourceEffect::Draw(float alpha) {
    EffectDrawState st;
    int32_t result = 1;
    // When StartDraw returns false, the value it left in result goes back to the caller and the
    // row is not drawn.
    if (!StartDraw(alpha, &st, &result)) return result;
    row.Draw(st, elementScale);
    return 1;
}

void CResourceEffect::Release() {
    CEffect::OnRelease();
    row.Free();
}

CEffect* CResourceEffect::Clone() {
    auto* copy = new CResourceEffect(mapRelative, x, y, nullptr, nullptr, factor_);
    copy->CopyFloating(*this);
    copy->elementScale = elementScale;
    // The elements bring their offsets along, which fit only the scale they were placed with, so
    // elementScale is copied too.
    copy->row.CopyFrom(row);
    return copy;
}

CResourceEffectText::CResourceEffectText(int32_t mapRelativeFlag, float px, float py, const TArray<CResource*>* missing,
                                         float factor)
    : CFloatingEffect(mapRelativeFlag, "RESOURCE_EFFECT_TEXT", px, py), factor_(factor) {
    const char16_t* title = EffectEntryText(InterfaceEntry::MissingResourcesTitle);
    elementScale = RowFitHeight(RowResourceFont());
    titleScale = RowFitHeight(RowMainFont());
    row.AddResources(missing, factor, u"", 255, 0);
    const float titleWidth = effect_text::Width(RowMainFont(), title) * titleScale;
    const float v = titleWidth + row.Width(elementScale);
    // Title and row are centred as one: a title 60 wide and a row of 100 give v = 160, the title
    // at -80 and the row starting at -20, where its first gap parts the two.
    titleOffsetX = -v / 2.0f;
    row.Place(titleOffsetX + titleWidth, elementScale);
}

int32_t CResourceEffectText::Draw(float alpha) {
    EffectDrawState st;
    int32_t result = 1;
    if (!StartDraw(alpha, &st, &result)) return result;
    if (g_pScene)
        g_pScene->DrawText(RowMainFont(), EffectEntryText(InterfaceEntry::MissingResourcesTitle), st.x + titleOffsetX,
                           st.y, titleScale, kEffectBlendWord, st.colour, 0, -1, 0);
    row.Draw(st, elementScale);
    return 1;
}

void CResourceEffectText::Release() {
    CEffect::OnRelease();
    row.Free();
}

CEffect* CResourceEffectText::Clone() {
    auto* copy = new CResourceEffectText(mapRelative, x, y, nullptr, factor_);
    copy->CopyFloating(*this);
    copy->elementScale = elementScale;
    copy->titleScale = titleScale;
    // Without elements the constructor centred the title alone, so its offset must be replaced by
    // the one that left room for the row.
    copy->titleOffsetX = titleOffsetX;
    copy->row.CopyFrom(row);
    return copy;
}
