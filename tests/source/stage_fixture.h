// Test helper for the editing stages. It loads a small source into the line store of a
// pipeline, runs the whole-file stages of that pipeline's driver, makes the program records
// from the START and END lines (a stand-in for the START/END pairing) and then runs the
// per-program stages in the order of the pipeline's stage loop, each loop a table of rows with
// the stop rule of each row. Stages still missing are marked where they join.
//
//   pipeline   records               text in the tests
//   WP, NW     vecSrcW, vecPrgW      wide literals (L"..."), or UTF-8 (u8"...")
//   AP, NA     vecSrcA, vecPrgA      UTF-8 (u8"...") or wide literals, stored as CP932
//   N          SrcTextChH rows       UTF-8 (u8"..."), stored as CP932
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <list>
#include <string>
#include <vector>

#include "common/basic_data.h"
#include "common/correct_scode.h"
#include "common/globals.h"
#include "common/msg_list.h"
#include "common/session_data.h"
#include "lexcheck/opword_stage.h"
#include "platform/codec.h"
#include "platform/console.h"
#include "source/blanks_pass.h"
#include "source/comments_apost.h"
#include "source/comments_cut.h"
#include "source/dcds_place_check.h"
#include "source/edit_common.h"
#include "source/edit_file.h"
#include "source/fields_split.h"
#include "source/literal_blanks_n.h"
#include "source/oprnd_buffers_copy.h"
#include "source/oprnd_split.h"
#include "source/opword_lookup.h"
#include "source/sign_blanks_check.h"

namespace stage_test {

// The rows of the record stage loops (AsmEachPrgWP, AsmEachPrgNW, AsmEachPrgNA, AsmEachPrgAP).
enum Row {
  kRowLabels = 1,
  kRowFields,
  kRowOpWords,
  kRowDcDsPlace,
  kRowApost,
  kRowLiteralSigns,
  kRowSigns,
  kRowLiterals,
  kRowStrConsts,
  kRowOprndBuffers,
  kRowOprndSplit,
  kRowExtract,
  kRowEncoders,
  kRowDcDsData,
  kRowSecondPass,
};

// The rows of the char-array stage loop (AsmEachPrgN), one stage each.
enum RowN {
  kRowNStartEnd = 1,
  kRowNLabels,
  kRowNOpWords,
  kRowNLiteralSigns,
  kRowNComments,
  kRowNLiterals,
  kRowNLiteralLines,
  kRowNOprndField,
  kRowNOprndSplit,
  kRowNEncoders,
  kRowNDcDsLines,
  kRowNDcDsOprnds,
  kRowNDcDsWords,
  kRowNDcDsMemory,
  kRowNSecondPass,
  kRowNMaxMemory,
  kRowNLoad,
};

// WP: FightWP (wide, heap operand buffers); NW: FightNaW and FightNWW (wide, inline fields);
// AP: Fight12AP (narrow, heap buffers); NA: Fight12NA (narrow, inline fields).
enum class Pipe { WP, NW, AP, NA };

inline bool IsNarrow(Pipe pipe) { return pipe == Pipe::AP || pipe == Pipe::NA; }

enum Lang { kJapanese = 0, kEnglish = 1 };

// What stops a loop after a row: the error sum above 0, or the row's result (negative, other
// than 0, or above 0, as the loop tests it).
enum Test : unsigned { kNone = 0, kSum = 1, kNegative = 2, kNonZero = 4, kPositive = 8 };

// One row of a stage loop: its stages for program k, returning the result the loop tests (0 where
// it tests none).
struct LoopRow {
  int row;
  unsigned test;
  int (*run)(int k);
};

struct Loop {
  const LoopRow* rows;
  size_t count;
};

// AsmEachPrgWP, AsmEachPrgNW, AsmEachPrgNA and AsmEachPrgAP. A stage joins its row with one call.
inline Loop RecordLoop(Pipe pipe) {
  static const LoopRow kWP[] = {
      {kRowLabels, kSum, [](int) { return 0; }},  // Label35GNWCS joins here
      {kRowFields, kNone, [](int k) { TakeOutOprndComStrNWP(k); return 0; }},
      {kRowOpWords, kNegative, [](int k) { return CkOpStrNWCS(*pCorrectScode, k); }},
      {kRowDcDsPlace, kNegative | kSum, [](int k) { return DetDefLineNWCS(k); }},
      {kRowApost, kSum, [](int k) { SearchApostPrgW(k); return 0; }},
      {kRowLiteralSigns, kNegative | kSum, [](int k) { CopyOprndComToWorkW(k); return edit30cNWCS(k); }},
      {kRowSigns, kSum, [](int k) { edit50NWCS(k); return 0; }},
      {kRowLiterals, kNegative | kSum, [](int k) { CutCommentPrgW2(k); return 0; }},  // CkLiteral15NWP joins
      {kRowStrConsts, kNegative | kSum, [](int) { return 0; }},  // CkStrConstLiteralNW10CS joins here
      {kRowOprndBuffers, kSum,
       [](int k) {
         TrimZenOprndComNWCS();
         TrimLinePrgW(k);
         CopyOprndComStrToChWH_WP3BD(k);
         NewOprndNChHP_AllLinesW(k);
         return 0;  // CkNextOprndAriWithCommaWP_CS joins here
       }},
      {kRowOprndSplit, kSum, [](int k) { operand20m15NWPCS(k); return 0; }},
      {kRowExtract, kSum, [](int k) { ExtractAllOprndsNWPCS(*pCorrectScode, k); return 0; }},
      {kRowEncoders, kSum, [](int) { return 0; }},    // OpCkWPCS joins here
      {kRowDcDsData, kSum, [](int) { return 0; }},    // SetMryInAtDS_NWPCS, SetMryInAtDC_NWCS join here
      {kRowSecondPass, kSum, [](int) { return 0; }},  // AdrCk53NWPCS joins here
  };
  static const LoopRow kNW[] = {
      {kRowLabels, kSum, [](int) { return 0; }},  // Label35GNWCS joins here
      {kRowFields, kNone, [](int k) { SplitFieldsPrgW(k); return 0; }},
      {kRowOpWords, kNegative, [](int k) { return CkOpStrNWCS(*pCorrectScode, k); }},
      {kRowDcDsPlace, kNegative | kSum, [](int k) { return DetDefLineNWCS(k); }},
      {kRowApost, kSum, [](int k) { SearchApostPrgW(k); return 0; }},
      {kRowLiteralSigns, kNegative | kSum, [](int k) { CopyOprndComToWorkW(k); return edit30cNWCS(k); }},
      {kRowSigns, kSum, [](int k) { edit50NWCS(k); return 0; }},
      {kRowLiterals, kNegative | kSum, [](int k) { CutCommentPrgW2(k); return 0; }},  // CkLiteral15NW joins
      {kRowStrConsts, kNegative | kSum, [](int) { return 0; }},  // CkStrConstLiteralNW10CS joins here
      {kRowOprndBuffers, kSum,
       [](int k) {
         TrimZenOprndComNWCS();
         TrimLinePrgW(k);
         CopyOprndComStrToChWH2BD(k);
         SplitOperands4(k);
         return 0;
       }},
      {kRowOprndSplit, kNone, [](int) { return 0; }},  // split in the row before
      {kRowExtract, kSum, [](int k) { ExtractAllOprndsNWCS(k); return 0; }},
      {kRowEncoders, kSum, [](int) { return 0; }},    // OpCkNWCS joins here
      {kRowDcDsData, kSum, [](int) { return 0; }},    // SetMryInAtDS_NWCS, SetMryInAtDC_NWCS join here
      {kRowSecondPass, kSum, [](int) { return 0; }},  // AdrCk53NWCS joins here
  };
  static const LoopRow kNA[] = {
      {kRowLabels, kSum, [](int) { return 0; }},  // Label35GNACS joins here
      {kRowFields, kNone, [](int k) { SplitFieldsPrgA(k); return 0; }},
      {kRowOpWords, kNegative, [](int k) { return CkOpStrNACS(*pCorrectScode, k); }},
      {kRowDcDsPlace, kNegative | kSum, [](int k) { return DetDefLineNACS(k); }},
      {kRowApost, kSum, [](int k) { SearchApostPrgA(k); return 0; }},
      {kRowLiteralSigns, kNegative | kSum, [](int k) { CopyOprndComToWorkA(k); return edit30cNACS(k); }},
      {kRowSigns, kSum, [](int k) { edit50NACS(k); return 0; }},
      {kRowLiterals, kNegative | kSum, [](int k) { ApostCommentPrgA(k); return 0; }},  // CkLiteralNA joins
      {kRowStrConsts, kNegative | kSum, [](int) { return 0; }},  // CkStrConstLiteralNA10CS joins here
      {kRowOprndBuffers, kSum,
       [](int k) {
         TrimZenOprndComNACS();
         TrimLinePrgA(k);
         CopyOprndComStrToChH2BD(k);
         SplitOperands4A(k);
         return 0;
       }},
      {kRowOprndSplit, kNone, [](int) { return 0; }},  // split in the row before
      {kRowExtract, kSum, [](int k) { ExtractAllOprndsNA10CS(k); return 0; }},
      {kRowEncoders, kSum, [](int) { return 0; }},     // OpCkNA10CS joins here
      {kRowDcDsData, kSum, [](int) { return 0; }},     // SetMryInAtDS_NACS, SetMryInAtDC_NACS join here
      {kRowSecondPass, kSum, [](int) { return 0; }},   // AdrCk53NACS joins here
  };
  static const LoopRow kAP[] = {
      {kRowLabels, kSum, [](int) { return 0; }},  // Label35GNACS joins here
      {kRowFields, kNone, [](int k) { SplitFieldsPrgA(k); return 0; }},
      {kRowOpWords, kNegative, [](int k) { return CkOpStrNACS(*pCorrectScode, k); }},
      {kRowDcDsPlace, kNegative | kSum, [](int k) { return DetDefLineNACS(k); }},
      {kRowApost, kSum, [](int k) { SearchApostPrgA(k); return 0; }},
      {kRowLiteralSigns, kNegative | kSum, [](int k) { CopyOprndComToWorkA(k); return edit30cNACS(k); }},
      {kRowSigns, kSum, [](int k) { edit50NACS(k); return 0; }},
      {kRowLiterals, kNegative | kSum, [](int k) { ApostCommentPrgA(k); return 0; }},  // CkLiteral15AP joins
      {kRowStrConsts, kNegative | kSum, [](int) { return 0; }},  // CkStrConstLiteralNA10CS joins here
      {kRowOprndBuffers, kSum,
       [](int k) {
         TrimZenOprndComNACS();
         TrimLinePrgA(k);
         CopyOprndComStrToChH_AP3BD(k);
         NewOprndNChHP_AllLinesA(k);
         return 0;  // CkNextOprndAriWithCommaAP_CS joins here
       }},
      {kRowOprndSplit, kSum, [](int k) { operand20m15AP_CS(k); return 0; }},
      {kRowExtract, kSum, [](int k) { ExtractAllOprndsAP_CS(k); return 0; }},
      {kRowEncoders, kSum, [](int) { return 0; }},     // OpCkAP10CS joins here
      {kRowDcDsData, kSum, [](int) { return 0; }},     // SetMryInAtDS_APCS joins here
      {kRowSecondPass, kSum, [](int) { return 0; }},   // AdrCk53APCS joins here
  };
  if (pipe == Pipe::WP) return {kWP, std::size(kWP)};
  if (pipe == Pipe::NW) return {kNW, std::size(kNW)};
  if (pipe == Pipe::NA) return {kNA, std::size(kNA)};
  return {kAP, std::size(kAP)};
}

// AsmEachPrgN, after the per-program set-up of its tables; each stage takes TCorrectScode and p.
inline Loop CharLoop() {
  static const LoopRow kN[] = {
      {kRowNStartEnd, kNonZero, [](int) { return 0; }},       // StartEndCS joins here
      {kRowNLabels, kNone, [](int) { return 0; }},            // Label35GN joins here
      {kRowNOpWords, kNonZero | kSum, [](int) { return 0; }}, // op30 joins here
      {kRowNLiteralSigns, kNone, [](int p) { edit30cN(*pCorrectScode, p); return 0; }},
      {kRowNComments, kNone, [](int p) { CutCommentChH(*pCorrectScode, p); return 0; }},
      {kRowNLiterals, kNone, [](int) { return 0; }},          // CkLiteralN joins here
      {kRowNLiteralLines, kNone, [](int p) { EditLiteralLineChH(*pCorrectScode, p); return 0; }},
      {kRowNOprndField, kNone, [](int p) { CopyOprndFieldChH(*pCorrectScode, p); return 0; }},
      {kRowNOprndSplit, kNone, [](int p) { SplitOprndFieldChH(*pCorrectScode, p); return 0; }},
      {kRowNEncoders, kSum, [](int) { return 0; }},           // OpCk joins here
      {kRowNDcDsLines, kNonZero, [](int) { return 0; }},      // dcds10N joins here
      {kRowNDcDsOprnds, kNonZero, [](int) { return 0; }},     // dcds30N joins here
      {kRowNDcDsWords, kSum, [](int) { return 0; }},          // dcdsWordKazu40 joins here
      {kRowNDcDsMemory, kSum, [](int) { return 0; }},         // dcdsMemoryIn30 joins here
      {kRowNSecondPass, kPositive, [](int) { return 0; }},    // AdrCk3 joins here
      {kRowNMaxMemory, kPositive, [](int) { return 0; }},     // CkMaxMemory joins here
      {kRowNLoad, kNone, [](int) { return 0; }},  // TGame::InitialSetMemory and PrgSizeN join here
  };
  return {kN, std::size(kN)};
}

class StageFixture : public ::testing::Test {
 protected:
  void SetUp() override { Reset(kEnglish); }
  void TearDown() override { Reset(kEnglish); }

  // Empties the records, the char-array tables, counters and collected reports and sets the
  // language of the state objects (their own field and the base's).
  static void Reset(int lang) {
    ResetBasicDataH(*pBasicData);
    ClearSessionTables(*pSessionData);
    InitCorrectScode(*pCorrectScode);
    pMsgList->ClearMsgLists();
    for (TCommonText* obj : {static_cast<TCommonText*>(pBasicData), static_cast<TCommonText*>(pSessionData),
                             static_cast<TCommonText*>(pCorrectScode)}) {
      obj->ClearCounters();
    }
    SetLang(lang);
  }

  static void SetLang(int lang) {
    static_cast<TCommonText*>(pBasicData)->Lang = lang;
    static_cast<TCommonText*>(pSessionData)->Lang = lang;
    static_cast<TCommonText*>(pCorrectScode)->Lang = lang;
    pBasicData->Lang = lang;
    pSessionData->Lang = lang;
    pCorrectScode->Lang = lang;
  }

  // Text conversions of the tests: narrow fields are CP932.
  static std::string Cp932(const std::wstring& utf16) {
    std::string out;
    EXPECT_TRUE(codec::Utf16ToCp932(utf16, out)) << "not CP932 text";
    return out;
  }
  static std::string Cp932(const std::string& utf8) { return Cp932(Utf16(utf8)); }
  static std::wstring Utf16(const std::string& utf8) {
    std::wstring out;
    EXPECT_TRUE(codec::Utf8ToUtf16(utf8, out)) << "not UTF-8 text";
    return out;
  }
  static std::wstring Wide(const std::string& cp932) {
    std::wstring out;
    EXPECT_TRUE(codec::Cp932ToUtf16(cp932, out)) << "not CP932 text";
    return out;
  }
  static std::string Utf8(const std::string& cp932) {
    std::string out;
    EXPECT_TRUE(codec::Utf16ToUtf8(Wide(cp932), out));
    return out;
  }

  // One record per line of the text ('\n' ends a line); SrcStr holds the line as read.
  static void LoadW(const std::wstring& text) { LoadLines(pBasicData->vecSrcW, text); }
  static void AddLineW(const std::wstring& src) {
    pBasicData->vecSrcW.emplace_back();
    pBasicData->vecSrcW.back().SrcStr = src;
  }
  // The narrow records from UTF-8 text (u8"..."), stored as CP932.
  static void LoadA(const std::string& utf8) { LoadLines(pBasicData->vecSrcA, Cp932(utf8)); }
  // The store of a pipeline from wide text; narrow pipelines get it as CP932.
  static void Load(const std::wstring& text, Pipe pipe) {
    if (IsNarrow(pipe)) LoadLines(pBasicData->vecSrcA, Cp932(text));
    else LoadW(text);
  }

  // The rows of the char-array reader from UTF-8 text: each line keeps 79 bytes, the row after
  // the last line is empty and the next one holds the end marker 0xFF.
  static void LoadN(const std::string& utf8) {
    const std::string text = Cp932(utf8);
    auto& rows = pSessionData->SrcTextChH;
    int count = 0;
    for (size_t start = 0; start < text.size(); ++count) {
      if (count >= 310) {
        ADD_FAILURE() << "more than 310 lines";
        break;
      }
      size_t lf = text.find('\n', start);
      if (lf == std::string::npos) lf = text.size();
      const std::string line = text.substr(start, lf - start).substr(0, 79);
      rows[count][line.copy(rows[count], 79)] = '\0';
      start = lf + 1;
    }
    rows[count][0] = '\0';
    rows[count + 1][0] = static_cast<char>(0xFF);
  }

  // The drivers' whole-file edit (step 10.1 and the TAB step of 10.2); the result of the edit.
  static int RunFileStages(Pipe pipe = Pipe::WP) {
    if (IsNarrow(pipe)) {
      TabToBlankNA();
      CopyWorkTextAllA();
      const int r = editNA();
      if (r == 0) TabToBlankNA();  // StartEnd10NA joins after it
      return r;
    }
    TabToBlankNW();
    CopyWorkTextAllW();
    const int r = editNWB();
    if (r == 0) TabToBlankNW();  // StartEnd10NWB joins after it
    return r;
  }

  // Program records from the working texts (stand-in for StartEnd20NW / StartEnd20NA): a START
  // line opens a program, the next END line closes it. The name is the START line's label.
  // Returns the number of programs.
  static int BuildPrograms(Pipe pipe = Pipe::WP) {
    if (IsNarrow(pipe)) return BuildRecordPrograms(pBasicData->vecSrcA, pBasicData->vecPrgA);
    return BuildRecordPrograms(pBasicData->vecSrcW, pBasicData->vecPrgW);
  }

  // A program record by hand: lines start to end (the END line).
  static void AddProgram(int start, int end, Pipe pipe = Pipe::WP) {
    if (IsNarrow(pipe)) AddRecordProgram(pBasicData->vecPrgA, start, end);
    else AddRecordProgram(pBasicData->vecPrgW, start, end);
  }

  // The drivers' per-program step 10.4 (StartEndNWCS / StartEndNACS join before the cut).
  static void CutProgramComments(Pipe pipe = Pipe::WP) {
    const int n = static_cast<int>(IsNarrow(pipe) ? pBasicData->vecPrgA.size() : pBasicData->vecPrgW.size());
    for (int k = 0; k < n; ++k) {
      if (IsNarrow(pipe)) CutCommentPrgA(k);
      else CutCommentPrgW(k);
    }
  }

  // Runs rows 1 to `last` for every program and stops where the stage loop does. Returns 0, or
  // the row that stopped it.
  static int RunProgramStages(Row last, Pipe pipe = Pipe::WP) {
    const int n = static_cast<int>(IsNarrow(pipe) ? pBasicData->vecPrgA.size() : pBasicData->vecPrgW.size());
    for (int k = 0; k < n; ++k) {
      if (const int stopped = RunLoop(RecordLoop(pipe), last, k)) return stopped;
    }
    return 0;
  }

  // Runs one row for program k; the result the stage loop tests (0 where it tests none).
  static int RunRow(Row row, int k, Pipe pipe) { return RowOf(RecordLoop(pipe), row).run(k); }

  // Everything up to row `last` (kRowLabels - 1 = file stages, programs and comment cut only).
  // Returns the result of the file edit when it refused the source, else what
  // RunProgramStages returns. Narrow pipelines take the text as CP932.
  static int Prepare(const std::wstring& text, int last, Pipe pipe = Pipe::WP) {
    Load(text, pipe);
    const int r = RunFileStages(pipe);
    if (r != 0) return r;
    BuildPrograms(pipe);
    CutProgramComments(pipe);
    return RunProgramStages(static_cast<Row>(last), pipe);
  }
  static int Prepare(const std::string& utf8, int last, Pipe pipe) { return Prepare(Utf16(utf8), last, pipe); }

  // The char-array driver's whole-file stages: editN (a result above 0 ends, as does the error
  // sum), the START/END stand-in filling the program tables of TBasicData, then step 10.4's
  // tables of TCorrectScode. Returns the result of editN.
  static int RunFileStagesN() {
    const int r = editN();
    if (r > 0) return r;
    // StartEnd10N joins here; the stand-in below takes the place of StartEnd20N
    BuildProgramsN();
    pCorrectScode->SetPrgKazuInFile();
    for (int i = 0; i < pBasicData->PrgKazuInFile; ++i) {
      pCorrectScode->PrgStartLine[i] = pBasicData->StartLineN[i];
      SetPrgEndLineN(i, pBasicData->EndLineN[i]);  // StartEndCS joins after it
    }
    // IsThereAnySrcOutsideSartEndInMultPrgsCS, CkPrgNameN, CkPrgNameDoubleBD join here
    return 0;
  }

  // Program tables of the char-array pipeline from the rows of SrcLineChH (at most 6 programs).
  static int BuildProgramsN() {
    int count = 0;
    int start = -1;
    const auto& rows = pBasicData->SrcLineChH;
    for (int i = 0; i < kLineTableN && static_cast<unsigned char>(rows[i][0]) != 0xFF; ++i) {
      std::string label;
      const std::string word = WordOf(std::string(rows[i], strnlen(rows[i], kLineTextN)), label);
      if (word == "START" && count < kMaxPrgN) {
        start = i;
      } else if (word == "END" && start >= 0) {
        pBasicData->StartLineN[count] = start;
        pBasicData->EndLineN[count] = i;
        ++count;
        start = -1;
      }
    }
    pBasicData->PrgKazuInFile = count;
    return count;
  }

  // AsmEachPrgN up to row `last`, with the set-up of each program's tables first. Returns 0, or
  // the row that stopped it.
  static int RunProgramStagesN(RowN last) {
    pCorrectScode->DcLineKazu = 0;
    pCorrectScode->DsLineKazu = 0;
    for (int p = 0; p < pBasicData->PrgKazuInFile && p < kMaxPrgN; ++p) {
      SetUpProgramN(p);
      if (const int stopped = RunLoop(CharLoop(), last, p)) return stopped;
    }
    return 0;
  }
  static int RunRowN(RowN row, int p) { return RowOf(CharLoop(), row).run(p); }

  // The set-up of program p's tables, as AsmEachPrgN makes it before the program's stages.
  static void SetUpProgramN(int p) {
    const int s = pCorrectScode->PrgStartLine[p];
    const int e = pCorrectScode->PrgEndLine[p];
    pCorrectScode->CurPrgStartLine = s;
    pCorrectScode->CurPrgDataLine = e;
    pCorrectScode->CurPrgEndLine = e;
    pBasicData->StartLineN[p] = s;
    pBasicData->EndLineN[p] = e;
    pBasicData->CurPrgN = p;
    pCorrectScode->CurPrg = p;
    ClearPrgTablesCS(*pCorrectScode);
  }

  // The char-array pipeline up to row `last` (kRowNStartEnd - 1 = whole-file stages only).
  static int PrepareN(const std::string& utf8, int last) {
    LoadN(utf8);
    const int r = RunFileStagesN();
    if (r != 0) return r;
    return RunProgramStagesN(static_cast<RowN>(last));
  }

  static int ErrorSum() {
    return pSessionData->ErrorKazu + pCorrectScode->ErrorKazu + pBasicData->ErrorKazu;
  }

  // Everything up to row `last` in a language; what the console got (UTF-8).
  template <class Text>
  static std::string ConsoleOfRun(int lang, const Text& text, int last, Pipe pipe = Pipe::WP) {
    Reset(lang);
    console::Capture cap;
    Prepare(text, last, pipe);
    return cap.Text();
  }
  static std::string ConsoleOfRun(int lang, const wchar_t* text, int last, Pipe pipe = Pipe::WP) {
    return ConsoleOfRun(lang, std::wstring(text), last, pipe);
  }
  static std::string ConsoleOfRunN(int lang, const std::string& utf8, int last) {
    Reset(lang);
    console::Capture cap;
    PrepareN(utf8, last);
    return cap.Text();
  }

  // The one collected report is an error about `line` with these words and text lines.
  static void ExpectOneError(int32_t line, const std::wstring& sevWord, const std::wstring& token,
                             const std::vector<std::wstring>& textLines) {
    ASSERT_EQ(Collected().size(), 1u);
    const TMsgRecW& rec = Collected().front();
    EXPECT_EQ(rec.KindCode, 100);
    EXPECT_EQ(rec.LineIndex, line);
    EXPECT_EQ(rec.SevWord, sevWord);
    EXPECT_EQ(rec.Token, token);
    for (size_t i = 0; i < 9; ++i) {
      EXPECT_EQ(rec.TextLine[i], i < textLines.size() ? textLines[i] : std::wstring()) << "text line " << i;
    }
    EXPECT_EQ(rec.Location, "");
  }

  // A text field of line i in the records of a pipeline, as wide text; get(line) gives the field
  // (a string or a buffer). SetFieldOf stores a wide text (as CP932 in the narrow records) through
  // set(line, text).
  template <class Get>
  static std::wstring FieldOf(Pipe pipe, size_t i, Get get) {
    if (IsNarrow(pipe)) return Wide(std::string(get(LineA(i))));
    return std::wstring(get(LineW(i)));
  }
  template <class Set>
  static void SetFieldOf(Pipe pipe, size_t i, const std::wstring& text, Set set) {
    if (IsNarrow(pipe)) set(LineA(i), Cp932(text));
    else set(LineW(i), text);
  }

  static SrcDataW& LineW(size_t i) { return pBasicData->vecSrcW.at(i); }
  static SrcDataA& LineA(size_t i) { return pBasicData->vecSrcA.at(i); }
  // Row i of SrcLineChH and field f of line i's OprndChH, as CP932 text.
  static std::string LineN(size_t i) { return Row81(pBasicData->SrcLineChH[i]); }
  static std::string OprndN(size_t i, int f = 0) { return Row81(pCorrectScode->OprndChH[i][f]); }
  static const std::list<TMsgRecW>& Collected() { return pMsgList->MsgListW; }
  static const std::list<TMsgRec>& CollectedA() { return pMsgList->MsgList; }

 private:
  template <class Line, class CharT>
  static void LoadLines(std::vector<Line>& lines, const std::basic_string<CharT>& text) {
    lines.clear();
    size_t start = 0;
    while (start < text.size()) {
      size_t lf = text.find(CharT('\n'), start);
      if (lf == std::basic_string<CharT>::npos) lf = text.size();
      lines.emplace_back();
      lines.back().SrcStr = text.substr(start, lf - start);
      start = lf + 1;
    }
  }

  template <class Line, class Prg>
  static int BuildRecordPrograms(const std::vector<Line>& lines, std::vector<Prg>& prgs) {
    prgs.clear();
    int start = -1;
    for (size_t i = 0; i < lines.size(); ++i) {
      typename Line::Text label;
      const typename Line::Text word = WordOf(lines[i].WorkStr, label);
      if (edit::IsWord(word, "START")) {
        if (start >= 0) prgs.pop_back();
        start = static_cast<int>(i);
        prgs.emplace_back();
        prgs.back().PrgName = label;
        prgs.back().StartLine = start;
      } else if (edit::IsWord(word, "END") && start >= 0) {
        prgs.back().EndLine = static_cast<int>(i);
        start = -1;
      }
    }
    if (start >= 0) prgs.pop_back();
    return static_cast<int>(prgs.size());
  }

  template <class Prg>
  static void AddRecordProgram(std::vector<Prg>& prgs, int start, int end) {
    prgs.emplace_back();
    prgs.back().StartLine = start;
    prgs.back().EndLine = end;
  }

  // Runs the rows of a loop up to `last` for program k; 0, or the row after which it stops.
  static int RunLoop(Loop loop, int last, int k) {
    for (size_t i = 0; i < loop.count && loop.rows[i].row <= last; ++i) {
      const LoopRow& row = loop.rows[i];
      const int r = row.run(k);
      const bool stop = ((row.test & kNegative) && r < 0) || ((row.test & kNonZero) && r != 0) ||
                        ((row.test & kPositive) && r > 0) || ((row.test & kSum) && ErrorSum() > 0);
      if (stop) return row.row;
    }
    return 0;
  }

  static const LoopRow& RowOf(Loop loop, int row) {
    for (size_t i = 0; i < loop.count; ++i) {
      if (loop.rows[i].row == row) return loop.rows[i];
    }
    ADD_FAILURE() << "no row " << row;
    return loop.rows[0];
  }

  static std::string Row81(const char* row) { return std::string(row, strnlen(row, kLineTextN)); }

  // The instruction word of a working text: the second field when the text starts with a label.
  template <class CharT>
  static std::basic_string<CharT> WordOf(const std::basic_string<CharT>& t, std::basic_string<CharT>& label) {
    std::vector<std::basic_string<CharT>> fields;
    std::basic_string<CharT> cur;
    for (CharT c : t + CharT(' ')) {
      if (c == CharT(' ') || c == CharT('\t')) {
        if (!cur.empty() || fields.empty()) fields.push_back(cur);
        cur.clear();
      } else {
        cur += c;
      }
    }
    label = fields.empty() ? std::basic_string<CharT>() : fields[0];
    return fields.size() > 1 ? fields[1] : std::basic_string<CharT>();
  }
};

}  // namespace stage_test
