// The six assembly drivers, one per value of FightFunc. A driver owns the console cycle of its
// pipeline: it reports the errors of the previous cycle, resets the pipeline's state, shows the
// main menu and has the chosen file read, runs the stage chain (shell/driver_stages.h) and, when
// no error was counted, links the programs into the machine, writes the assembled-state dump,
// asks whether to go on when there are warnings, runs the machine and writes the resultant-state
// dump. Then the cycle starts again, until the menu says to leave; the driver then returns 0.
//
//   driver     records                    menu and reader
//   FightWP    wide, heap operands        MenuOpenFileNW    (the settings' default)
//   FightNWW   wide, inline operands      MenuOpenFileNW
//   FightNaW   wide from narrow lines     MenuOpenFileNaW
//   Fight12AP  narrow, heap operands      MenuOpenFileNA
//   Fight12NA  narrow, inline operands    MenuOpenFileNA
//   FightNH    char-array tables          MainMenuNH
#pragma once

class TGame;

int FightWP(TGame& game);
int FightNWW(TGame& game);
int FightNaW(TGame& game);
int Fight12AP(TGame& game);
int Fight12NA(TGame& game);
int FightNH(TGame& game);
