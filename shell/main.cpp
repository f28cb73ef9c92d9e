// The program takes nothing from its command line: the settings file and the menus decide.
#include "shell/game.h"

int main() {
  {
    TGame game;
    game.Start();
  }
  return 0;
}
