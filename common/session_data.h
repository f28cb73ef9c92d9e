// The run-wide settings object: pipeline, language, last assembled file, editors, and the raw
// source lines of the char-array pipeline. The whole-file stages raise its counters.
#pragma once
#include <cstdint>
#include <string>

#include "common/basic_data.h"
#include "common/common_text.h"
#include "common/globals.h"

class TSessionData : public TCommonText {
 public:
  TSessionData();
  explicit TSessionData(InStaticStorage);
  ~TSessionData();

  // Row i is line i (at most 79 bytes); the row after the last line is empty and the next
  // starts with 0xFF.
  char SrcTextChH[kLineTableN][kLineTextN];
  std::string FightFunc;
  int32_t LastStartLine = 0;
  int32_t LastEndLine = 0;
  int32_t PrgKazuCopy = 0;  // the program count of the last pairing; nothing reads it
  std::string LastAssembledSrcFilePath;
  std::wstring LastAssembledSrcFilePathW;
  int32_t Lang = 0;
  int32_t TextEditorIndex = 0;
  std::string TextEditorPath[5];
  bool SilentModeIndex = false;
};

void ClearSessionTables(TSessionData& s);
void ClearSessionTablesG();
int InitSessionTables(TSessionData& s);
void SetFightFunc(std::string text);
