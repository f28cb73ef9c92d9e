// Test helper for the editing stages. It loads a small source into the line store of a
// pipeline, runs the whole-file stages of that pipeline's driver (the file edit, then the
// START/END presence and pairing that make the program records, the layout of each program and
// the text between programs) and then the per-program stages of the pipeline's stage loop, up to
// a given row. The rows and their stop rules are the program's own (shell/driver_stages.h,
// shell/stage_loops.h).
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

#include "comet2/tcomet2.h"
#include "common/basic_data.h"
#include "common/correct_scode.h"
#include "common/globals.h"
#include "common/msg_list.h"
#include "common/session_data.h"
#include "data/dc_block_n.h"
#include "data/dc_charconst.h"
#include "data/dc_values.h"
#include "data/dcds_n.h"
#include "data/ds_reserve.h"
#include "data/literal_check.h"
#include "data/literal_strconst.h"
#include "data/mem_limits.h"
#include "lexcheck/next_oprnd.h"
#include "encode/dispatch.h"
#include "encode/op_words_n.h"
#include "lexcheck/opword_stage.h"
#include "link/prg_layout.h"
#include "link/start_end_pairing.h"
#include "link/start_end_presence.h"
#include "link/labels.h"
#include "link/link_step_n.h"
#include "link/prg_double.h"
#include "link/prg_names.h"
#include "link/second_pass.h"
#include "link/second_pass_n.h"
#include "platform/codec.h"
#include "platform/console.h"
#include "shell/driver_stages.h"
#include "shell/game.h"
#include "shell/stage_loops.h"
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
  kRowLabels = stages::kLabels,
  kRowFields = stages::kFields,
  kRowOpWords = stages::kOpWords,
  kRowDcDsPlace = stages::kDcDsPlace,
  kRowApost = stages::kApost,
  kRowLiteralSigns = stages::kLiteralSigns,
  kRowSigns = stages::kSigns,
  kRowLiterals = stages::kLiterals,
  kRowStrConsts = stages::kStrConsts,
  kRowOprndBuffers = stages::kOprndBuffers,
  kRowOprndSplit = stages::kOprndSplit,
  kRowExtract = stages::kExtract,
  kRowEncoders = stages::kEncoders,
  kRowDcDsData = stages::kDcDsData,
  kRowSecondPass = stages::kSecondPass,
};

// The rows of the char-array stage loop (AsmEachPrgN), one stage each.
enum RowN {
  kRowNStartEnd = stages::kNStartEnd,
  kRowNLabels = stages::kNLabels,
  kRowNOpWords = stages::kNOpWords,
  kRowNLiteralSigns = stages::kNLiteralSigns,
  kRowNComments = stages::kNComments,
  kRowNLiterals = stages::kNLiterals,
  kRowNLiteralLines = stages::kNLiteralLines,
  kRowNOprndField = stages::kNOprndField,
  kRowNOprndSplit = stages::kNOprndSplit,
  kRowNEncoders = stages::kNEncoders,
  kRowNDcDsLines = stages::kNDcDsLines,
  kRowNDcDsOprnds = stages::kNDcDsOprnds,
  kRowNDcDsWords = stages::kNDcDsWords,
  kRowNDcDsMemory = stages::kNDcDsMemory,
  kRowNSecondPass = stages::kNSecondPass,
  kRowNMaxMemory = stages::kNMaxMemory,
  kRowNLoad = stages::kNLoad,
};

// Where the drivers' whole-file structure stages end a cycle.
enum FileStop {
  kStopPresence = -99 - stages::kPresence,
  kStopPairing = -99 - stages::kPairing,
  kStopLayout = -99 - stages::kLayout,
  kStopBetween = -99 - stages::kBetween,
  kStopNames = -99 - stages::kNames,
  kStopDouble = -99 - stages::kDouble,
};

// WP: FightWP (wide, heap operand buffers); NW: FightNaW and FightNWW (wide, inline fields);
// AP: Fight12AP (narrow, heap buffers); NA: Fight12NA (narrow, inline fields).
enum class Pipe { WP, NW, AP, NA };

inline bool IsNarrow(Pipe pipe) { return pipe == Pipe::AP || pipe == Pipe::NA; }

enum Lang { kJapanese = 0, kEnglish = 1 };

// The program's rows of a pipeline.
inline stages::Table RecordRows(Pipe pipe) {
  switch (pipe) {
    case Pipe::WP: return stages::RowsWP();
    case Pipe::NW: return stages::RowsNW();
    case Pipe::NA: return stages::RowsNA();
    case Pipe::AP: return stages::RowsAP();
  }
  return stages::RowsWP();
}
inline stages::Table StructureRows(Pipe pipe) {
  return IsNarrow(pipe) ? stages::StructureRowsA() : stages::StructureRowsW();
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

  // The drivers' whole-file edit and the TABs after it; the result of the edit.
  static int RunFileStages(Pipe pipe = Pipe::WP) {
    const stages::Table rows = StructureRows(pipe);
    const stages::Stop edit = RunRange(rows, 0, stages::kEdit, stages::kEdit);
    if (edit.row != nullptr) return edit.result;
    RowOf(rows, stages::kTabs).run(Game(), 0);
    return 0;
  }

  // The drivers' structure stages after the edit: START and END presence, the pairing that makes
  // the program records, per program the layout check and the comment cut, the text between
  // programs, the program names and duplicate names. Returns 0, or where the cycle ended.
  static int RunStructureStages(Pipe pipe = Pipe::WP) {
    return FileStopOf(RunRange(StructureRows(pipe), 0, stages::kPresence, stages::kDouble));
  }

  // A program record by hand: lines start to end (the END line).
  static void AddProgram(int start, int end, Pipe pipe = Pipe::WP) {
    if (IsNarrow(pipe)) AddRecordProgram(pBasicData->vecPrgA, start, end);
    else AddRecordProgram(pBasicData->vecPrgW, start, end);
  }

  // The comment cut of the drivers' per-program step 10.4 alone.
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
      const stages::Stop stop = RunRange(RecordRows(pipe), k, kRowLabels, last);
      if (stop.row != nullptr) return stop.row->row;
    }
    return 0;
  }

  // Runs one row for program k; 0, or the result its rule tests (or of its last stage).
  static int RunRow(Row row, int k, Pipe pipe) { return RowOf(RecordRows(pipe), row).run(Game(), k); }

  // Everything up to row `last` (kRowLabels - 1 = the whole-file stages only). Returns the
  // result of the file edit when it refused the source, the FileStop where a structure stage
  // ended the cycle, else what RunProgramStages returns. Narrow pipelines take the text as CP932.
  // Where program rows are asked for, the structure stages run quietly (see Quietly).
  static int Prepare(const std::wstring& text, int last, Pipe pipe = Pipe::WP) {
    Load(text, pipe);
    const int r = RunFileStages(pipe);
    if (r != 0) return r;
    auto structure = [pipe] { return RunStructureStages(pipe); };
    if (const int stop = last < kRowLabels ? structure() : Quietly(structure)) return stop;
    return RunProgramStages(static_cast<Row>(last), pipe);
  }
  static int Prepare(const std::string& utf8, int last, Pipe pipe) { return Prepare(Utf16(utf8), last, pipe); }

  // The char-array driver's file edit, editN: a result above 0 ends the cycle, as does the error
  // sum. Returns the result of editN.
  static int RunFileStagesN() { return RunRange(stages::StructureRowsN(), 0, stages::kEdit, stages::kEdit).result; }

  // The char-array driver's structure stages after the edit: presence, the pairing that fills the
  // program tables of TBasicData, per program the tables of TCorrectScode and the layout check,
  // the text between programs, the names. Returns 0, or where the cycle ended.
  static int RunStructureStagesN() {
    return FileStopOf(RunRange(stages::StructureRowsN(), 0, stages::kPresence, stages::kDouble));
  }

  // AsmEachPrgN up to row `last`, with the set-up of each program's tables first. Returns 0, or
  // the row that stopped it.
  static int RunProgramStagesN(RowN last) {
    const int programs = StartProgramsN(*pCorrectScode);
    for (int p = 0; p < programs; ++p) {
      SetUpProgramN(p);
      const stages::Stop stop = RunRange(stages::RowsN(), p, kRowNStartEnd, last);
      if (stop.row != nullptr) return stop.row->row;
    }
    return 0;
  }
  static int RunRowN(RowN row, int p) { return RowOf(stages::RowsN(), row).run(Game(), p); }

  // The set-up of program p's tables, as AsmEachPrgN makes it before the program's stages.
  static void SetUpProgramN(int p) { stages::SetUpProgramN(Game(), p); }

  // The char-array pipeline up to row `last` (kRowNStartEnd - 1 = the file edit only; the
  // structure stages come with the first row). Returns as Prepare does.
  static int PrepareN(const std::string& utf8, int last) {
    LoadN(utf8);
    const int r = RunFileStagesN();
    if (r > 0 || last < kRowNStartEnd) return r;
    if (const int stop = Quietly(RunStructureStagesN)) return stop;
    return RunProgramStagesN(static_cast<RowN>(last));
  }

  // Runs structure stages that should pass, so that what they print, file and warn about a sound
  // file (the program count, a program without RET) does not mix with what the program rows
  // under test report. When they end the cycle all the same, their reports are shown.
  template <class Stages>
  static int Quietly(Stages stages) {
    const size_t filed = Collected().size();
    const int32_t warnings = pSessionData->WarningKazu;
    std::string held;
    int r;
    {
      console::Mute mute;
      r = stages();
      held = mute.Held();
    }
    if (r != 0) {
      console::wout << Utf16(held);
      return r;
    }
    pMsgList->MsgListW.resize(filed);
    pSessionData->WarningKazu = warnings;
    return 0;
  }

  static int ErrorSum() { return SumAllErrorCounters(Game()); }

  // The application object that the rows are handed.
  static TGame& Game() {
    static TGame game;
    return game;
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

  template <class Prg>
  static void AddRecordProgram(std::vector<Prg>& prgs, int start, int end) {
    prgs.emplace_back();
    prgs.back().StartLine = start;
    prgs.back().EndLine = end;
  }

  // Runs rows first to last of a table for program k, with their stop rules.
  static stages::Stop RunRange(const stages::Table& rows, int k, int first, int last) {
    int kept = 0;
    return stages::RunRows(rows, Game(), k, first, last, kept);
  }

  static int FileStopOf(const stages::Stop& stop) { return stop.row == nullptr ? 0 : -99 - stop.row->row; }

  static const stages::Row& RowOf(const stages::Table& rows, int row) {
    for (size_t i = 0; i < rows.count; ++i) {
      if (rows.rows[i].row == row && rows.rows[i].run != nullptr) return rows.rows[i];
    }
    ADD_FAILURE() << "no row " << row;
    return rows.rows[0];
  }

  static std::string Row81(const char* row) { return std::string(row, strnlen(row, kLineTextN)); }
};

}  // namespace stage_test
