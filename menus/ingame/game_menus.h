#pragma once
#include "menus/ingame/menu.h"

// The in-game windows by kind. Only what the scene and the factory use so far.

// The building shop (type 1).
class CBuildMenu : public CMenu {};
// The market (type 2).
class CShopMenu : public CMenu {};
// The science tree (type 3).
class CScienceMenu : public CMenu {};
// A science has been researched (type 4).
class CScienceDoneMenu : public CMenu {};
// A quest's start pages (type 5) or its journal card (type 8).
class CQuestStartMenu : public CMenu {};
// A quest ran out of time (type 6).
class CQuestEndTimeMenu : public CMenu {};
// The advert after the last quest (type 11).
class CGameAdvertMenu : public CMenu {};
