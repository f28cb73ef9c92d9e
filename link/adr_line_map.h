// The machine's address-to-line table of the wide pipelines, read by the wide dump.
#pragma once

// For every program, line by line: each address of the line's words, then each address of
// its literal, gets the line's index into vecSrcW. Addresses from 65036 on are left alone.
int SetAdrLineMap();
