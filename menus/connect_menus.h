#pragma once

// Hands the layers below the windows they open: the shell its UI root (which opens on the logo
// splashes) and the scene its in-game window factory. The program does this before it starts;
// so does every test program (tests/support/connect_menus_environment.cpp).
void ConnectMenus();
