/*
 * Builds and empties the session object: construction and destruction both go through
 * ClearSessionTables, which cuts each source row to empty, zeroes the three counters and sets the
 * user locale.
 */
#include "common/session_data.h"

#include <cstring>

#include "common/globals.h"
#include "common/text_utils.h"

// The tables as InitSessionTables leaves them, which static storage already is.
TSessionData::TSessionData(InStaticStorage) { SetUserLocale(); }

TSessionData::TSessionData() : TSessionData(kInStaticStorage) {
  // Zeroes every byte of every row first; the clear that follows only touches rows below
  // kMaxLineN.
  std::memset(SrcTextChH, 0, sizeof SrcTextChH);
  InitSessionTables(*this);
}

TSessionData::~TSessionData() { ClearSessionTables(*this); }

void ClearSessionTables(TSessionData& s) {
  for (int i = 0; i < kMaxLineN; ++i) s.SrcTextChH[i][0] = '\0';
  s.LastStartLine = 0;
  s.LastEndLine = 0;
  s.PrgKazuCopy = 0;
  SetUserLocale();
}

void ClearSessionTablesG() { ClearSessionTables(*pSessionData); }

int InitSessionTables(TSessionData& s) {
  ClearSessionTables(s);
  return 0;
}

void SetFightFunc(std::string text) { pSessionData->FightFunc = std::move(text); }
