// Stand-in for the logo splash: the options controls and the profile name field in its place.
#include "menus/frontend/menu_logo.h"

namespace {
struct LogoChildSpec {
    const char* section;
    int32_t state;
};
constexpr LogoChildSpec kLogoOptionChildren[] = {
    {"windows", 0}, {"options", 0}, {"strcaption", 0}, {"separator", 0}, {"strsound", 0},
    {"sound", 1},   {"strmusic", 0}, {"music", 1},      {"screenmode", 1}, {"ok", 1},
};
}  // namespace

MenuLogo::MenuLogo() {
    SetName("MENU_LOGO");
    for (const LogoChildSpec& c : kLogoOptionChildren) CreateChildFromIni("data/options.ini", c.section, c.state, 0);
    CreateChildFromIni("data/player.ini", "newname", 1, 0);
    // Buttons show their prompts only while focused.
    Refresh();
}

// The game screen beneath keeps its update (its world stands still while a screen lies over it).
int32_t MenuLogo::Update(int32_t ms) {
    UIWnd::Update(ms);
    return 0;
}
