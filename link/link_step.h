// The link steps of the record pipelines. After a stage loop without errors (and the machine's
// reset) they turn the assembled programs into one memory image from address 0, each program
// followed by its literals: the DC values are laid again with the final label addresses, the
// second pass runs again for every program, the total size is checked against the machine, and
// the loader lays every program. Afterwards the image end and, for the wide records, the machine's
// address-to-line table are set for the dumps and the run.
//
// Result: 0 for a complete image; -(p + 1) when the step stopped at program p (errors after its
// second pass, or its load failed: a negative loader result or an error the loader counted); -2
// when the programs do not fit (one error more is counted on the game, nothing is laid). WP also
// stops after a DC step that left errors or failed; the others run the DC step for every program
// and let the second pass's error sum stop them.
#pragma once

class TGameCore;

int Link31NWPGM(TGameCore& game);  // WP
int Link31NWGM(TGameCore& game);   // NaW, NWW
int Link31NAGM(TGameCore& game);   // NA
int Link31APGM(TGameCore& game);   // AP
