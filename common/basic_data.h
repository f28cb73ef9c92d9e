// The source-data object: the lines and programs of the file being assembled, the editor
// settings, and the line and program tables of the char-array pipeline.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "common/common_text.h"
#include "common/globals.h"
#include "common/line_records.h"
#include "common/records.h"

inline constexpr int kMaxLineN = 330;      // rows of the char-array line tables that resets clear
inline constexpr int kLineTableN = 331;    // rows the tables have
inline constexpr int kLineTextN = 81;      // bytes per row
inline constexpr int kMaxPrgN = 6;         // programs the char-array pipeline accepts
inline constexpr int kPrgTableN = 7;       // slots of the program tables
inline constexpr int kMaxMemoryN = 3500;   // words of the char-array machine

class TBasicData : public TCommonText {
 public:
  TBasicData();
  explicit TBasicData(InStaticStorage);
  ~TBasicData();

  void SetPrgKazuInFile(int32_t kazu);
  int32_t GetPrgKazuInFile() const { return PrgKazuInFile; }
  int32_t GetStartLine(int32_t i) const;
  int32_t GetEndLine(int32_t i) const;
  int32_t GetLineNoA(int32_t i) const;
  int32_t GetLineNoW(int32_t i) const;
  void SetTextEdIndex(int32_t index);

  int32_t Lang = 0;
  std::string TextEditorPath[5];
  int32_t TextEdIndex = 0;
  int32_t SimpleTitleIndex = 0;
  int32_t BusyModeIndex = 0;
  std::string SrcFileName;
  std::vector<SrcDataA> vecSrcA;
  std::vector<SrcDataW> vecSrcW;
  uint32_t ReservedEnd = 0;
  std::vector<PrgDataA> vecPrgA;
  std::vector<PrgDataW> vecPrgW;
  // The tables below start zero; the char-array pipeline's resets fill them.
  char SrcFilePathChH[200];
  char SrcLineChH[kLineTableN][kLineTextN];
  int32_t LineAdrN[kLineTableN];
  int32_t AdrLineN[kMaxMemoryN];
  int32_t PrgKazuInFile = 0;
  int32_t CurPrgN = 0;
  char PrgNameN[kPrgTableN][15];
  uint8_t PrgCalledN[kPrgTableN];
  int32_t PrgNameLineN[kPrgTableN];
  int32_t StartLineN[kPrgTableN];
  int32_t EndLineN[kPrgTableN];
  int32_t PrgSizeN[kPrgTableN];
  int32_t PrgBaseN[kPrgTableN];
};

// Resets; which driver runs which is fixed by the driver cycle.
void ClearVecDataA(TBasicData& b);
void ClearVecDataW(TBasicData& b);
void ClearAllVecDataA();
void ClearAllVecDataW();
void ResetBasicDataH(TBasicData& b);
