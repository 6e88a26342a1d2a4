/*
 * Lays out and draws two kinds of card, one for an object and one for a science. The constructors
 * measure the texts once; the object card also stores its layout as offsets from its own position.
 * Draw looks the record up again and adds the position that StartDraw reports. Both kinds share
 * CardWaits, which holds back Update and Draw while a window is over the world or an earlier card
 * is unfinished. A card whose record cannot be found marks itself finished, which also lets the
 * next card through.
 */
#include "world/effects/card_effects.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/screen_scale.h"
#include "engine/graphics/texture_record.h"
#include "game/scene/scene.h"
#include "world/drawing/hint_pictures.h"
#include "world/effects/effect_entry_text.h"
#include "world/map_access.h"
#include "world/map_effect_lists.h"
#include "world/map_fonts.h"
#include "world/map_hint_area.h"
#include "world/map_records.h"
#include "world/map_research.h"
#include "world/map_trade.h"
#include "world/records/object_desc.h"
#include "world/records/science.h"

namespace {
constexpr const char* kSciencePlacePicture = "data\\menu_science\\place_izuchen.png";
// The population notice stands over the top of the screen down to this line (768-line pixels).
constexpr float kCardTopLimit = 130.0f;

// The cards write in the tips' text font where the font list has it (the interface font is small
// for a card read over the moving map), else in the interface font.
int32_t CardMainFont() {
    // The font list is read only with a map present; -1 stands for no font.
    if (!g_pMap) return -1;
    return WorldFonts().TipTextFont >= 0 ? WorldFonts().TipTextFont : WorldFonts().MainTextFont;
}

CObjectDesc* CardFindObject(const std::string& key) {
    return g_pMap ? WorldRecords().FindObject(key.c_str()) : nullptr;
}
CScience* CardFindScience(int32_t id) { return g_pMap ? WorldResearch().FindScience(id) : nullptr; }

const char16_t* CardText(int32_t index) { return g_pScene ? g_pScene->GetText(index) : nullptr; }

// Tested by dynamic type, so that other effects in the same list do not hold a card back.
bool CardIsCard(const CEffect* e) {
    return dynamic_cast<const CObjectEffect*>(e) || dynamic_cast<const CScienceFoundEffect*>(e);
}

// A card waits while a window stands over the map, and behind a card that came before it and is
// still up (both stand at the screen's middle); its life starts when the map is in sight again and
// the cards before it have gone.
bool CardWaits(const CEffect* card) {
    if (g_pScene && g_pScene->WindowOverWorld() != 0) return true;
    if (!g_pMap) return false;
    const TArray<CEffect*>& list = WorldEffectLists().ScreenEffects;
    // The search stops at the card itself, so only earlier entries count. With A, B and C in the
    // list, C waits until both A and B are finished, while B waits for A alone.
    for (int32_t k = 0; k < list.count && list[k] != card; ++k)
        if (list[k] && !list[k]->finished && CardIsCard(list[k])) return true;
    return false;
}

// How far the card at (x, y) moves so that it hides no panel open over the map (the panel's
// buttons stay in sight): above the panels or below them, the nearer that keeps the card between
// the population notice at the top and the HUD at the bottom; to their left or right when neither
// does; nowhere when the card hides no panel or fits nowhere.
void CardKeepOffPanels(const MapHintArea& area, float x, float y, float left, float top, float right, float bottom,
                       float* dx, float* dy) {
    *dx = *dy = 0.0f;
    // Floor rather than a plain cast, which would round negative coordinates towards zero and
    // shrink the box: -0.5 must become -1. The 1 added to right and bottom takes in a partly
    // covered pixel.
    auto whole = [](float v) { return static_cast<int32_t>(std::floor(v)); };
    const MapHintArea::Rect card{whole(x + left), whole(y + top), whole(x + right) + 1, whole(y + bottom) + 1};
    if (!area.CoversPanel(card)) return;
    const MapHintArea::Rect u = area.PanelBounds();
    const float gap = ScaleY(6.0f);
    const float highest = ScaleY(kCardTopLimit), lowest = static_cast<float>(area.HintAreaBottom);
    // Both moves are measured from the card's unshifted edges, with up normally negative. At scale
    // 1, panels from 300 to 500 and a card from 350 to 450 give up = -156 and down = 156; a tie
    // goes to up if both fit.
    const float up = static_cast<float>(u.top) - gap - (y + bottom);
    const float down = static_cast<float>(u.bottom) + gap - (y + top);
    const bool upFits = y + top + up >= highest, downFits = y + bottom + down <= lowest;
    if (upFits && (!downFits || -up <= down)) {
        *dy = up;
    } else if (downFits) {
        *dy = down;
    } else {
        const float toLeft = static_cast<float>(u.left) - gap - (x + right);
        const float toRight = static_cast<float>(u.right) + gap - (x + left);
        const auto screenW = static_cast<float>(g_pScene ? g_pScene->GetScreenWidth() : 1024);
        // Left is taken whenever it fits, even if right is nearer, and the card keeps its height
        // on the screen. If neither side fits, both moves stay zero.
        if (x + left + toLeft >= 0.0f)
            *dx = toLeft;
        else if (x + right + toRight <= screenW)
            *dx = toRight;
    }
}

// The record's title: the artifact title for artifacts, else the found-object title.
const char16_t* CardObjectTitle(CObjectDesc* desc) {
    return EffectEntryText(desc->IsArtifact() ? InterfaceEntry::ArtifactFoundTitle : InterfaceEntry::ObjectFoundTitle);
}
}  // namespace

// Replaces only the first %d or %i, turns %% into % and copies everything else as it stands, so a
// text with unexpected specifiers cannot read missing arguments as printf would. "%d of %d, 50%%"
// with 7 becomes "7 of %d, 50%". A null format gives an empty string.
std::u16string FormatEffectCount(const char16_t* format, int32_t value) {
    std::u16string out;
    if (!format) return out;
    bool replaced = false;
    for (const char16_t* p = format; *p; ++p) {
        // Looking one character ahead stays inside the string: p[0] is not the terminator here, so
        // p[1] is at worst the terminator. A lone % at the end is copied.
        if (p[0] == u'%' && p[1] == u'%') {
            out += u'%';
            ++p;
        } else if (!replaced && p[0] == u'%' && (p[1] == u'd' || p[1] == u'i')) {
            out += effect_text::Number(value);
            replaced = true;
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}

CObjectEffect::CObjectEffect(int32_t mapRelativeFlag, float px, float py, const char* objectKey)
    : CFloatingEffect(mapRelativeFlag, "OBJECT_EFFECT", px, py), key(objectKey ? objectKey : "") {
    CObjectDesc* desc = CardFindObject(key);
    if (!desc) {
        finished = 1;
        return;
    }
    const int32_t font = CardMainFont();
    const char16_t* title = CardObjectTitle(desc);
    const char16_t* name = CardText(desc->NameTextId);
    if (const char16_t* description = CardText(desc->DescTextId)) {
        hasDetail = true;
        // For these two keys the amount is written into the text now, so later changes in the
        // trade values do not alter a card already made.
        if (key == "OBJECT_CARAVAN")
            detail = FormatEffectCount(description, WorldTrade().TradeGold);
        else if (key == "OBJECT_PORT")
            detail = FormatEffectCount(description, WorldTrade().ShipGold);
        else
            detail = description;
    }
    titleScale =
        effect_text::Fit(font, title, 1.0f, static_cast<float>(ScaleXInt(300)), static_cast<float>(ScaleYInt(50)));
    const float th = *title ? effect_text::Height(font) * titleScale : 0.0f;
    const float boxW = static_cast<float>(ScaleXInt(600)), boxH = static_cast<float>(ScaleYInt(30));
    if (name) textScale = effect_text::Fit(font, name, textScale, boxW, boxH);
    // This fit starts from the scale the name's fit returned, and both lines are then drawn at the
    // one resulting textScale.
    if (hasDetail) textScale = effect_text::Fit(font, detail.c_str(), textScale, boxW, boxH);
    // A missing name still reserves a line of 30 scaled pixels, so the offsets below stay usable.
    const float nh = name ? effect_text::Height(font) * textScale : static_cast<float>(ScaleYInt(30));
    const float nw = effect_text::Width(font, name) * textScale;
    const float dw = hasDetail ? effect_text::Width(font, detail.c_str()) * textScale : 0.0f;
    const float m = std::max(nw, dw);
    float top = -nh / 2.0f;
    const TextureRecord* icon = effect_text::Picture(desc->IconId);
    if (icon && icon->width > 0 && icon->height > 0) {
        const float iw = icon->width, ih = icon->height;
        // Icon, gap and the wider text line are centred as one block. At scale 1, an icon 60 wide
        // and text 200 wide give iconX = -140 and nameX = -60, so the text ends at 140.
        iconX = -(ScaleX(20) + m + iw) / 2.0f;
        iconY = -ih / 2.0f;
        nameX = detailX = iconX + ScaleX(20) + iw;
        nameY = -nh / 2.0f;
        detailY = nh / 2.0f;
        top = -std::max(nh / 2.0f, ih / 2.0f);
    } else {
        // Without an icon each line is centred by its own width, so nameX and detailX can differ.
        nameX = -nw / 2.0f;
        nameY = -nh / 2.0f;
        detailX = -dw / 2.0f;
        detailY = nh / 2.0f;
    }
    titleX = 0.0f;
    // titleY is the title's middle, not its top, hence the half height here and again in panelTop.
    titleY = top - ScaleY(10.0f) - th / 2.0f;
    const float tw = effect_text::Width(font, title) * titleScale;
    // These bounds gather the title and text extents before the margins are added. An absent
    // detail must not widen the left side, so nameX stands in for it.
    float left = std::min(-tw / 2.0f, std::min(nameX, hasDetail ? detailX : nameX));
    float right = std::max(tw / 2.0f, std::max(nameX + nw, detailX + dw));
    float bottom = (hasDetail ? detailY : nameY) + nh;
    // Only the icon's left and bottom edges need checking: its top is already in top, and the text
    // starts ScaleX(20) beyond its right edge.
    if (icon && icon->width > 0 && icon->height > 0) {
        left = std::min(left, iconX);
        bottom = std::max(bottom, iconY + static_cast<float>(icon->height));
    }
    panelLeft = left - ScaleX(24.0f);
    panelRight = right + ScaleX(24.0f);
    panelTop = titleY - th / 2.0f - ScaleY(16.0f);
    panelBottom = bottom + ScaleY(16.0f);
}

// While the card waits, the base Update is skipped, so the waiting time is not passed to it; 1 is
// returned as from a drawn card.
int32_t CObjectEffect::Update(float dt) { return CardWaits(this) ? 1 : CFloatingEffect::Update(dt); }

int32_t CObjectEffect::Draw(float alpha) {
    EffectDrawState st;
    int32_t result = 1;
    // StartDraw comes first because it fills st and result; when it declines, its result is what
    // the caller gets.
    if (!StartDraw(alpha, &st, &result) || CardWaits(this)) return result;
    CObjectDesc* desc = CardFindObject(key);
    if (!desc || !g_pScene) {
        finished = 1;
        return 1;
    }
    const int32_t font = CardMainFont();
    if (g_pMap) {
        // The shift is worked out afresh on each draw from the unshifted position and applied to
        // the local st only. It therefore never builds up, and the card goes back once the panels
        // no longer overlap it.
        CardKeepOffPanels(WorldHintArea(), st.x, st.y, panelLeft, panelTop, panelRight, panelBottom, &shiftX, &shiftY);
        st.x += shiftX;
        st.y += shiftY;
        // The tips' dark frame, under the same white writing as the tips and the population notice.
        DrawTipFrame(static_cast<int32_t>(st.x + panelLeft), static_cast<int32_t>(st.y + panelTop),
                     static_cast<int32_t>(panelRight - panelLeft), static_cast<int32_t>(panelBottom - panelTop),
                     static_cast<float>(st.alphaByte) / 255.0f, -1);
    }
    // The icon and texts follow the frame, which would otherwise cover them.
    effect_text::DrawPicture(desc->IconId, kEffectBlendWord, st.x + iconX, st.y + iconY, st.colour);
    g_pScene->DrawText(font, CardObjectTitle(desc), st.x + titleX, st.y + titleY, titleScale, kEffectBlendWord,
                       st.colour, 0, 0, 0);
    g_pScene->DrawText(font, CardText(desc->NameTextId), st.x + nameX, st.y + nameY, textScale, kEffectBlendWord,
                       st.colour, 0, -1, 0);
    if (hasDetail)
        g_pScene->DrawText(font, detail.c_str(), st.x + detailX, st.y + detailY, textScale, kEffectBlendWord, st.colour,
                           0, -1, 0);
    return 1;
}

void CObjectEffect::Release() {
    CEffect::OnRelease();
    detail.clear();
    hasDetail = false;
    key.clear();
}

// The constructor repeats the layout from the key, so a trade amount in the detail is read again
// at this moment. The copied state and scales then replace what the constructor set. The caller
// receives a newly allocated object.
CEffect* CObjectEffect::Clone() {
    auto* copy = new CObjectEffect(mapRelative, x, y, key.c_str());
    copy->CopyFloating(*this);
    copy->titleScale = titleScale;
    copy->textScale = textScale;
    return copy;
}

CScienceFoundEffect::CScienceFoundEffect(int32_t mapRelativeFlag, float px, float py, int32_t science)
    : CFloatingEffect(mapRelativeFlag, "SCIENCE_FOUND_EFFECT", px, py, kScienceCardLife), scienceId(science) {
    const int32_t font = CardMainFont();
    if (g_pScene) {
        placePicture = g_pScene->FindOrAddTexture(kSciencePlacePicture, 1);
        // The title is broken into lines before the science is looked up, so titleLines can hold
        // lines even on a card that finishes at once; Release frees them.
        g_pScene->LayoutTextBox(EffectEntryText(InterfaceEntry::ScienceFoundTitle), &titleLines, &titleScale, font,
                                static_cast<float>(ScaleXInt(400)), static_cast<float>(ScaleYInt(80)), 1.0f);
    }
    CScience* found = CardFindScience(scienceId);
    const char16_t* name = found ? CardText(found->TitleTextId) : nullptr;
    // An unknown science and one without a title text end the same way, as there would be nothing
    // to name.
    if (!name) {
        finished = 1;
        return;
    }
    nameScale =
        effect_text::Fit(font, name, 1.0f, static_cast<float>(ScaleXInt(300)), static_cast<float>(ScaleYInt(50)));
}

int32_t CScienceFoundEffect::Update(float dt) { return CardWaits(this) ? 1 : CFloatingEffect::Update(dt); }

int32_t CScienceFoundEffect::Draw(float alpha) {
    EffectDrawState st;
    int32_t result = 1;
    if (!StartDraw(alpha, &st, &result) || CardWaits(this)) return result;
    CScience* found = CardFindScience(scienceId);
    if (!found || !g_pScene) {
        finished = 1;
        return 1;
    }
    const int32_t font = CardMainFont();
    // Half the height of the background picture; it stays zero without one, and the title then
    // ends where the name begins.
    float hp = 0.0f;
    if (const TextureRecord* place = effect_text::Picture(placePicture)) {
        effect_text::DrawPicture(placePicture, kEffectBlendWord, st.x - place->width / 2.0f,
                                 st.y - place->height / 2.0f, st.colour);
        hp = place->height / 2.0f;
    }
    if (const TextureRecord* icon = effect_text::Picture(found->IconId))
        effect_text::DrawPicture(found->IconId, kEffectBlendWord, st.x - icon->width / 2.0f, st.y - icon->height / 2.0f,
                                 st.colour);
    const float lineHeight = effect_text::Height(font) * titleScale;
    // Counts upwards so that the last title line ends at the picture's top edge. With hp = 50 and
    // two lines of 20, the lines start at 90 and 70 above st.y, and the name starts 50 below it.
    float lineY = st.y - hp - static_cast<float>(titleLines.count) * lineHeight;
    for (int32_t i = 0; i < titleLines.count; ++i, lineY += lineHeight)
        g_pScene->DrawText(font, titleLines.items[i].c_str(), st.x, lineY, titleScale, kEffectBlendWord, st.colour, 0,
                           0, -1);
    g_pScene->DrawText(font, CardText(found->TitleTextId), st.x, st.y + hp, nameScale, kEffectBlendWord, st.colour, 0,
                       0, -1);
    return 1;
}

void CScienceFoundEffect::Release() {
    titleLines.Free();
    CEffect::OnRelease();
}

// The constructor lays out its own title lines, so copy and source share none and each can free
// its own in Release.
CEffect* CScienceFoundEffect::Clone() {
    auto* copy = new CScienceFoundEffect(mapRelative, x, y, scienceId);
    copy->CopyFloating(*this);
    copy->nameScale = nameScale;
    copy->titleScale = titleScale;
    return copy;
}
