// The memory image loader of the record pipelines: lays one assembled program into the machine's
// memory from its start address, as the second pass placed it: its lines in order (instruction
// words, macro expansions, DS zeros, DC values), then its literal pool (one entry per line that
// uses a literal), and gives the next program its start. On the way every laid address is written
// back into the DS word items, the DC operand records and the literal records. Cells it does not
// write keep what the machine's reset left.
#pragma once
#include <cstdint>

class TGameCore;

// Wide records (NaW, NWW, WP): writes each cell directly. A character constant without
// characters is reported, counted on the game and ends the program at once with -44 (nothing
// more is laid, the next program's start is not written); a record of unknown kind is reported,
// counted and skipped. Reports in the game's language, on the wide console, each filed. Else 0.
int SetMemoryNW10GM(TGameCore& game, int unused, int p);

// Narrow records (AP, NA): writes each cell through SetMryWordNA; an empty character constant or
// a record of unknown kind is skipped silently. 0, or -1 when a cell refused its word (the rest
// is laid all the same), so that the caller can tell a broken image.
int SetMemoryNA10GM(TGameCore& game, int unused, int p);

// Cell adr := value, unless its lower 16 bits differ and it holds a word already: then the
// refusal is printed on the narrow console, the cell is kept and the result is -1. An address
// outside memory is refused without a word. Else 0.
int SetMryWordNA(int32_t adr, int32_t value);
