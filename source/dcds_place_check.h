// DC and DS placement: the DC and DS lines of a program stand together after all its
// instruction lines, directly before END (a rule of this assembler of its own).
#pragma once

// Program k of vecSrcW: 0 when the rule holds; -1 when an instruction line follows the first DC
// or DS line (reported once, naming that line, counted on TCorrectScode and collected).
int DetDefLineNWCS(int k);
// The same on vecSrcA (AP and NA), reported on the narrow console and not collected.
int DetDefLineNACS(int k);
