/*
 * Runs the operation-word stage of the char-array pipeline for one program. It first cuts every
 * line-table row's word into cs.OpcodeChH. Next it checks the words strictly between the program's
 * START and END rows against the dispatch table. Then it finds the first DC or DS row and allows
 * only DC, DS or empty words after it. Each failure is reported on the narrow console and ends the
 * stage with 1.
 */
#include "encode/op_words_n.h"

#include <string>

#include "common/basic_data.h"
#include "common/correct_scode.h"
#include "common/globals.h"
#include "common/messages.h"
#include "common/text_utils.h"
#include "encode/dispatch_table.h"
#include "encode/line_access.h"
#include "lexcheck/char_class.h"
#include "lexcheck/opword_stage.h"
#include "lexcheck/zen_check.h"
#include "source/edit_common.h"

namespace {

inline constexpr int kMaxOpWordLen = 5;
inline constexpr int kMaxUnknownErrors = 3;  // more errors than this end the word check
// 0xFF as a row's first character ends the source line table; the same marker is written into the
// word table after the last cut word.
inline constexpr unsigned char kTableEnd = 0xFF;

// The unknown word and its small letters are counted once, by the check.
enum OpWordMsgId { kTooLong, kUnknown, kSmallLetter, kCommaAfter, kMisplaced, kOpWordMsgCount };
#define OPW_ROW(counted, jpn, enu) {Severity::Error, lexmsg::Counted::counted, lexmsg::kNotFiled, {{DUAL(jpn)}, {DUAL(enu)}}}
const lexmsg::Message kOpWordMsgs[kOpWordMsgCount] = {
    OPW_ROW(Yes, MSG_HEAD MSG_NR " 文字を超える演算子は存在しない。" MSG_QOPRND " ",
            MSG_HEAD MSG_QOPRND ": " "There does not exist any operator " "which consists of more than " MSG_NR
                     " characters. "),
    OPW_ROW(No, MSG_HEAD ": " MSG_QOPRND " は " "アセンブラ命令 でも " "機械語命令 でも " "マクロ命令 でもない。 "
                         " 正しい 命令語 の記述が必要です。 ",
            MSG_HEAD "'" MSG_OPRND "' is not either assembler instruction, "
                     "machine instruction, or macro instruction.  "),
    OPW_ROW(No, MSG_HEAD ": " "演算子 " MSG_OPRND " の中に小文字がある。",
            MSG_HEAD "There is a small letter " "in " MSG_OPRND ". "),
    OPW_ROW(Yes, MSG_HEAD "演算子の右は空白にする。コンマは不要です。 ",
            MSG_HEAD "A space is expected at the right side of the opcode. " "A comma is of no use. "),
    OPW_ROW(Yes, MSG_HEAD "DC と DS の 非実行文は、ソースコードを読みやすくするために、 "
                          "END アセンブラ命令の直前にまとめて記述する（独自仕様）。 "
                          "Ｃ言語でも同様の理由で関数の前半に定義文をまとめる。",
            MSG_HEAD "Both DC and DS are assembler instructions. " "They should be described between all the machine "
                     "instructions and END assembler instruction. " "(Spec. of velmora) "
                     "It improves readability of the source codes. "),
};
#undef OPW_ROW

// Reports about line i's word w.
void Report(TCorrectScode& cs, int i, OpWordMsgId id, const std::string& w) {
  lexmsg::Slots<char> slots(cs, i);
  slots.Set(MSG_OPRND, w);
  slots.Set(MSG_QOPRND, QuoteStr(w));
  slots.Set(MSG_NR, IntToStrA(kMaxOpWordLen));
  lexmsg::Emit(cs, kOpWordMsgs[id], slots);
}

// Cuts the word of row i into the word table; false after reporting a word that is too long.
bool CutWord(TCorrectScode& cs, int i) {
  const std::string row = encode::FieldText(pBasicData->SrcLineChH[i]);
  char* word = cs.OpcodeChH[i];
  if (row == " ") {
    word[0] = '\0';
    cs.word_kazu[i] = 0;
    return true;
  }
  // Row " " is a blank line and clears the word; a row with no blank keeps the word already in the
  // table. Otherwise the word runs from after the first blank to the next blank or the row's end:
  // "LOOP JUMP X" gives "JUMP", " RET" gives "RET".
  const size_t blank = row.find(' ');
  if (blank == std::string::npos) return true;  // keeps the word the program's reset left
  size_t len = 0;
  for (size_t p = blank + 1; p < row.size() && row[p] != ' '; ++p) {
    word[len++] = row[p];
    // The test fires once the sixth character is copied, so "ADDAXY" is reported with all six
    // characters and the stage stops.
    if (len > static_cast<size_t>(kMaxOpWordLen)) {
      word[len] = '\0';
      Report(cs, i, kTooLong, std::string(word, len));
      return false;
    }
  }
  word[len] = '\0';
  return true;
}

bool IsDcDs(const std::string& w) { return edit::IsAnyWord(w, {"DC", "DS"}); }

int ClampRow(int32_t row) { return row < 0 ? 0 : (row >= kLineTableN ? kLineTableN - 1 : row); }

}  // namespace

int op30(TCorrectScode& cs, int k) {
  if (k < 0 || k >= kPrgTableN) return 1;
  int rows = 0;
  while (rows < kLineTableN && static_cast<unsigned char>(pBasicData->SrcLineChH[rows][0]) != kTableEnd) {
    // A row that fails to cut returns 1 at once, so later rows keep their previous words.
    if (!CutWord(cs, rows)) return 1;
    ++rows;
  }
  if (rows < kLineTableN) cs.OpcodeChH[rows][0] = static_cast<char>(kTableEnd);

  const int start = ClampRow(cs.PrgStartLine[k]);
  const int end = ClampRow(cs.PrgEndLine[k]);
  // Both bounds are clamped into the table, and the START and END rows themselves are not checked.
  for (int i = start + 1; i < end; ++i) {
    const std::string w = encode::FieldText(cs.OpcodeChH[i]);
    if (w.empty() || dispatch::FindRow(w, dispatch::kInOpWordsN) != nullptr) continue;
    Report(cs, i, kUnknown, w);
    AnalystZenKSpace20(cs, w.c_str(), i);
    AnalystOP(cs, i);
    if (CkMoziLowerChH(w.c_str()) > 0) Report(cs, i, kSmallLetter, w);
    cs.Count(Severity::Error);
    if (w.back() == ',') Report(cs, i, kCommaAfter, w);
    // cs.ErrorKazu counts every error on cs, the comma reports and earlier errors included, so the
    // loop may stop before a fourth unknown word.
    if (cs.ErrorKazu > kMaxUnknownErrors) return 1;
  }
  // Any error counted on cs, from this stage or before, fails the stage here.
  if (cs.ErrorKazu > 0) return 1;

  // Example: START 0, LD 1, DC 2, ADDA 3, END 4 records data row 2, and ADDA is then reported as
  // misplaced with result 1. With no DC or DS the END row is recorded and nothing is checked.
  int data = end;
  for (int i = start + 1; i < end; ++i) {
    if (IsDcDs(encode::FieldText(cs.OpcodeChH[i]))) {
      data = i;
      break;
    }
  }
  cs.CurPrgDataLine = data;
  cs.PrgDataLine[k] = data;
  for (int i = data; i < end; ++i) {
    const std::string w = encode::FieldText(cs.OpcodeChH[i]);
    if (w.empty() || IsDcDs(w)) continue;
    Report(cs, i, kMisplaced, w);
    return 1;
  }
  return 0;
}
