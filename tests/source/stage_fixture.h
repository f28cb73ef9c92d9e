// Test helper for the editing stages: builds the wide line records from a source text, runs the
// whole-file stages of the drivers, makes the program records from the START and END lines
// (a stand-in for the START/END pairing), and runs the per-program stages in the order of the
// WP stage loop, as far as they exist. Stages still missing are marked where they join.
#pragma once
#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "common/basic_data.h"
#include "common/correct_scode.h"
#include "common/globals.h"
#include "common/msg_list.h"
#include "common/session_data.h"
#include "platform/console.h"
#include "source/comments_apost.h"
#include "source/comments_cut.h"
#include "source/dcds_place_check.h"
#include "source/edit_file.h"
#include "source/fields_split.h"
#include "source/blanks_pass.h"
#include "source/oprnd_buffers_copy.h"
#include "source/oprnd_split.h"
#include "source/opword_lookup.h"
#include "source/sign_blanks_check.h"

namespace stage_test {

// The rows of the WP stage loop.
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

// WP: FightWP's records (heap operand buffers); NW: FightNaW's and FightNWW's (inline fields).
enum class Pipe { WP, NW };

enum Lang { kJapanese = 0, kEnglish = 1 };

class StageFixture : public ::testing::Test {
 protected:
  void SetUp() override { Reset(kEnglish); }
  void TearDown() override { Reset(kEnglish); }

  // Empties the records, counters and collected reports and sets the language of the state
  // objects (their own field and the base's).
  static void Reset(int lang) {
    pBasicData->vecSrcW.clear();
    pBasicData->vecPrgW.clear();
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

  // One record per line of the text ('\n' ends a line); SrcStr holds the line as read.
  static void LoadW(const std::wstring& text) {
    pBasicData->vecSrcW.clear();
    std::wstring line;
    for (wchar_t c : text) {
      if (c == L'\n') {
        AddLineW(line);
        line.clear();
      } else {
        line += c;
      }
    }
    if (!line.empty()) AddLineW(line);
  }
  static void AddLineW(const std::wstring& src) {
    pBasicData->vecSrcW.emplace_back();
    pBasicData->vecSrcW.back().SrcStr = src;
  }

  // The drivers' whole-file edit (steps 10.1 and the TAB step of 10.2); the result of editNWB.
  static int RunFileStages() {
    TabToBlankNW();
    CopyWorkTextAllW();
    const int r = editNWB();
    if (r == 0) TabToBlankNW();
    return r;
  }

  // Program records from the working texts: a START line opens a program, the next END line
  // closes it. The name is the START line's label. Returns the number of programs.
  static int BuildPrograms() {
    pBasicData->vecPrgW.clear();
    int start = -1;
    const auto& lines = pBasicData->vecSrcW;
    for (size_t i = 0; i < lines.size(); ++i) {
      std::wstring label;
      const std::wstring word = WordOf(lines[i].WorkStr, label);
      if (word == L"START") {
        if (start >= 0) pBasicData->vecPrgW.pop_back();
        start = static_cast<int>(i);
        pBasicData->vecPrgW.emplace_back();
        pBasicData->vecPrgW.back().PrgName = label;
        pBasicData->vecPrgW.back().StartLine = start;
      } else if (word == L"END" && start >= 0) {
        pBasicData->vecPrgW.back().EndLine = static_cast<int>(i);
        start = -1;
      }
    }
    if (start >= 0) pBasicData->vecPrgW.pop_back();
    return static_cast<int>(pBasicData->vecPrgW.size());
  }

  // A program record by hand: lines start to end (the END line).
  static void AddProgram(int start, int end) {
    pBasicData->vecPrgW.emplace_back();
    pBasicData->vecPrgW.back().StartLine = start;
    pBasicData->vecPrgW.back().EndLine = end;
  }

  // The drivers' per-program step 10.4 (StartEndNWCS joins before the cut).
  static void CutProgramComments() {
    for (int k = 0; k < static_cast<int>(pBasicData->vecPrgW.size()); ++k) CutCommentPrgW(k);
  }

  // Runs rows 1 to `last` for every program and stops where the stage loop does: on a negative
  // result of a row that tests it, or on the error sum after a row that tests the sum (not the
  // field split, the operation-word check, nor the NW row whose split ran in the row before).
  // Returns 0, or the row that stopped it.
  static int RunProgramStages(Row last, Pipe pipe = Pipe::WP) {
    for (int k = 0; k < static_cast<int>(pBasicData->vecPrgW.size()); ++k) {
      for (int row = kRowLabels; row <= last; ++row) {
        if (RunRow(static_cast<Row>(row), k, pipe) < 0) return row;
        const bool sumTested =
            row != kRowFields && row != kRowOpWords && !(row == kRowOprndSplit && pipe == Pipe::NW);
        if (sumTested && ErrorSum() > 0) return row;
      }
    }
    return 0;
  }

  // Runs one row for program k; the result the stage loop tests (0 where it tests none).
  static int RunRow(Row row, int k, Pipe pipe) {
    switch (row) {
      case kRowLabels:  // Label35GNWCS joins here
        break;
      case kRowFields:
        if (pipe == Pipe::WP) TakeOutOprndComStrNWP(k);
        else SplitFieldsPrgW(k);
        break;
      case kRowOpWords:  // CkOpStrNWCS joins here
        break;
      case kRowDcDsPlace: return DetDefLineNWCS(k);
      case kRowApost: SearchApostPrgW(k); break;
      case kRowLiteralSigns:
        CopyOprndComToWorkW(k);
        return edit30cNWCS(k);
      case kRowSigns: edit50NWCS(k); break;
      case kRowLiterals:  // CkLiteral15NWP / CkLiteral15NW join after the cut
        CutCommentPrgW2(k);
        break;
      case kRowStrConsts:  // CkStrConstLiteralNW10CS joins here
        break;
      case kRowOprndBuffers:  // CkNextOprndAriWithCommaWP_CS joins last in WP
        TrimZenOprndComNWCS();
        TrimLinePrgW(k);
        if (pipe == Pipe::WP) {
          CopyOprndComStrToChWH_WP3BD(k);
          NewOprndNChHP_AllLinesW(k);
        } else {
          CopyOprndComStrToChWH2BD(k);
          SplitOperands4(k);
        }
        break;
      case kRowOprndSplit:
        if (pipe == Pipe::WP) operand20m15NWPCS(k);
        break;
      case kRowExtract:
        if (pipe == Pipe::WP) ExtractAllOprndsNWPCS(*pCorrectScode, k);
        else ExtractAllOprndsNWCS(k);
        break;
      default:  // rows still to join
        break;
    }
    return 0;
  }

  // Everything up to row `last` (kRowLabels - 1 = file stages, programs and comment cut only).
  // Returns the result of the file edit when it refused the source, else what
  // RunProgramStages returns.
  static int Prepare(const std::wstring& text, int last, Pipe pipe = Pipe::WP) {
    LoadW(text);
    const int r = RunFileStages();
    if (r != 0) return r;
    BuildPrograms();
    CutProgramComments();
    return RunProgramStages(static_cast<Row>(last), pipe);
  }

  static int ErrorSum() {
    return pSessionData->ErrorKazu + pCorrectScode->ErrorKazu + pBasicData->ErrorKazu;
  }

  // Everything up to row `last` in a language; what the console got (UTF-8).
  static std::string ConsoleOfRun(int lang, const std::wstring& text, int last, Pipe pipe = Pipe::WP) {
    Reset(lang);
    console::Capture cap;
    Prepare(text, last, pipe);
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

  static SrcDataW& LineW(size_t i) { return pBasicData->vecSrcW.at(i); }
  static const std::list<TMsgRecW>& Collected() { return pMsgList->MsgListW; }

 private:
  // The instruction word of a working text: the second field when the text starts with a label.
  static std::wstring WordOf(const std::wstring& t, std::wstring& label) {
    std::vector<std::wstring> fields;
    std::wstring cur;
    for (wchar_t c : t + L" ") {
      if (c == L' ' || c == L'\t') {
        if (!cur.empty() || fields.empty()) fields.push_back(cur);
        cur.clear();
      } else {
        cur += c;
      }
    }
    label = fields.empty() ? std::wstring() : fields[0];
    return fields.size() > 1 ? fields[1] : std::wstring();
  }
};

}  // namespace stage_test
