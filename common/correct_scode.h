// The checker object handed to every per-program check and encoder: counters, language and the
// flags that pass results between checks; for the char-array pipeline also the whole working
// store of one program (per-line tables, DC tables and the data, literal and macro pools).
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "common/basic_data.h"
#include "common/common_text.h"
#include "common/globals.h"

inline constexpr int kLabelField = 21;
inline constexpr int kOpcodeField = 21;
inline constexpr int kDcLineN = 55;        // DC (and DS) lines of the char-array pipeline
inline constexpr int kDcOprndSlots = 21;   // operand slots per DC line (20 are used)
inline constexpr int kDcOprndUsed = 20;
inline constexpr int kMaxMemoryDCDS = 3500;
inline constexpr int kMaxMemoryLiteral = 300;
inline constexpr int kMacroWordN = 300;

class TCorrectScode : public TCommonText {
 public:
  TCorrectScode();
  explicit TCorrectScode(InStaticStorage);
  ~TCorrectScode();

  int32_t GetLang() const { return Lang; }
  int SetPrgKazuInFile();
  int32_t GetDcLine(int32_t line);
  void CountLabelKazuN();
  int32_t Get_first_word(int32_t line);
  int32_t Get_max_rl_memory_d();
  int32_t Get_max_rl_memory_l();
  bool GetCommaAriFlagForNextOprnd() const { return CommaAriFlag == 1; }

  int32_t CurPrgStartLine = 0;
  int32_t CurPrgDataLine = 0;
  int32_t CurPrgEndLine = 0;
  int32_t PrgStartLine[kPrgTableN] = {};
  int32_t PrgDataLine[kPrgTableN] = {};
  int32_t PrgEndLine[kPrgTableN] = {};
  // The per-line, DC and pool tables start zero (see the constructors); InitCorrectScode and
  // ClearPrgTablesCS reset them.
  char LabelChH[kLineTableN][kLabelField];
  int32_t LabelValue[kLineTableN];
  int32_t LabelUsedN[kLineTableN];
  int32_t LabelKazuInFile = 0;
  char OpcodeChH[kLineTableN][kOpcodeField];
  char OprndChH[kLineTableN][5][kLineTextN];
  int32_t DcLineKazu = 0;
  int32_t DsLineKazu = 0;
  char DcOprndChH[kDcLineN][kDcOprndSlots][kLineTextN];
  int32_t DcLine[kDcLineN];
  int32_t DcLineUsed = 0;
  int32_t DcOprndKazu[kDcLineN];
  int32_t first_word[kLineTableN];
  int32_t second_word[kLineTableN];
  int32_t word_kazu[kLineTableN];
  int32_t DcDsCursor = 0;
  int32_t LiteralIndex = 0;
  int32_t CodeWordKazu = 0;
  int32_t max_rl_memory_d = 0;
  int32_t max_rl_memory_l = 0;
  int32_t MacroWordCursor = 0;
  int32_t DcDsPool[kMaxMemoryDCDS];
  int32_t LiteralPool[kMaxMemoryLiteral];
  int32_t MacroWords[kMacroWordN];
  const char* RegNameChH[9] = {};
  std::string RegNameStr[15];
  std::wstring RegNameWStr[15];
  int32_t MaxLabelLength = 8;
  uint8_t CommaAriFlag = 0;
  uint8_t OprndThereFlag = 0;
  int32_t Lang = 0;
  int32_t CurPrg = 0;
  // Work buffers of the literal checks: each check frees a left-over one, makes its own and
  // frees it at its end.
  std::unique_ptr<char[]> chLiteH;
  std::unique_ptr<char[]> chMoziH;
  std::unique_ptr<wchar_t[]> wchLiteWH;
  std::unique_ptr<wchar_t[]> wchMoziWH;
  // The object's own short words: "エラー ", "警告 ", "行目 ", "Error: ", "Warning: ", "line= ".
  char ShortJpnError[kWordField] = {};
  char ShortJpnWarning[kWordField] = {};
  char ShortJpnLine[kWordField] = {};
  char ShortEnuError[kWordField] = {};
  char ShortEnuWarning[kWordField] = {};
  char ShortEnuLine[kWordField] = {};
  uint8_t GRxCommaCheckOn = 1;
};

void InitCorrectScode(TCorrectScode& c);
void InitMsgAndRegNames(TCorrectScode& c);
int ClearPrgTablesCS(TCorrectScode& c);
int SetPrgEndLineN(int32_t k, int32_t line);
