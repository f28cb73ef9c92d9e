// Programs that nothing calls: execution starts at the first program, so every other program that
// no address constant (nor, in the wide pipelines, a START operand) names can never run. Each one
// draws a warning about its START line, counted in the source-data object, in its language.
// The first program is never warned about. All return 0.
#pragma once

int CkPrgNameInUseNWBD();  // wide records; files each warning
int CkPrgNameInUseNABD();  // narrow records
// Char-array program tables: marks the first program as called, then looks at the programs of
// this file only.
int CkPrgNameInUseBD();
