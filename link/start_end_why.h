// Why a START or END line was not recognised: checks that the presence stage runs when it finds
// no START or no END, and the pairing stage for END. Each reports the first line in file order
// where it finds its pattern, leaves its console line open, counts one error on the session
// object and returns 1; with no find it prints nothing and returns 0. The lines are not changed.
//   full-width blank:  the keyword followed or preceded by a full-width blank
//   glued keyword:     a blank, the keyword and ';'; else the keyword and a full-width blank;
//                      else a full-width blank and the keyword
// Wide members read the working texts of vecSrcW, narrow ones those of vecSrcA, the char-array
// ones the line cells of TBasicData.
#pragma once

class TSessionData;

int DetSTARTatZenKakuSpaceW(TSessionData& s);
int DetSTARTatZenKakuSpaceA(TSessionData& s);
int DetSTARTatZenKakuSpaceN(TSessionData& s);
int DetENDatZenKakuSpaceW(TSessionData& s);
// Serves the narrow records and the char-array pipeline: the records when they hold lines, else
// the line cells.
int DetENDatZenKakuSpaceA(TSessionData& s);

int CkSTART_LR_W(TSessionData& s);
int CkSTART_LR_NA(TSessionData& s);
int CkSTART_LR_N(TSessionData& s);
int CkEnd_LR_W(TSessionData& s);
int CkEnd_LR_NA(TSessionData& s);
int CkEnd_LR(TSessionData& s);
