// Blank normalisation of the operand-and-comment text, per instruction group, on every line of
// the file (not only the program for which the stage loop calls it).
#pragma once

// Wide records (vecSrcW); 0 always.
int TrimZenOprndComNWCS();
// Narrow records (vecSrcA); 0 always. A word outside the groups gets an internal-error line.
int TrimZenOprndComNACS();
