#include "lexcheck/opword_stage.h"

#include <cstddef>
#include <cstring>
#include <string>

#include "common/basic_data.h"
#include "common/correct_scode.h"
#include "common/globals.h"
#include "common/msg_list.h"
#include "common/text_model.h"
#include "lexcheck/char_class.h"
#include "lexcheck/token_messages.h"
#include "lexcheck/zen_check.h"
#include "source/edit_common.h"
#include "source/nooprnd_comment.h"
#include "source/opword_table.h"

namespace {

// Reports about an unknown instruction word; each is one error.
enum OpWordMsgId { kUnknownWord, kZenSpaceNarrow, kZenSpaceWide, kSmallLetter, kCommaAfterWord, kOpWordMsgCount };

enum { kJpn, kEnu };

struct OpWordMsg {
  bool head;              // the line's head, then the tail of the language
  DualText headTail[2];
  bool quoted;            // the word stands quoted
  bool collected;         // the wide members file it (text without the head)
  DualText text[2];
};

const OpWordMsg kOpWordMsgs[kOpWordMsgCount] = {
    {true, {DUAL(""), DUAL("")}, true, true,
     {DUAL(MSG_TOKEN " は " "アセンブラ命令 でも " "機械語命令 でも " "マクロ命令 でもない。 "
                     " 正しい 命令語 の記述が必要です。 "),
      DUAL(MSG_TOKEN " is not either assembler instruction, " "machine instruction, or macro instruction.  ")}},
    {false, {DUAL(""), DUAL("")}, false, true, {DUAL("Error: 全角の空白文字がある。"), DUAL("Error: 2-byte Space")}},
    {false, {DUAL(""), DUAL("")}, false, true, {DUAL("Error: 全角の空白文字がある。"), DUAL("Error: 2-Byte Space")}},
    {true, {DUAL(": "), DUAL(": ")}, false, true,
     {DUAL("演算子 " MSG_TOKEN " の中に小文字がある。"), DUAL("There is a small letter " "in " MSG_TOKEN ". ")}},
    {true, {DUAL(""), DUAL(": ")}, false, false,
     {DUAL("演算子の右は空白にする。コンマは不要です。 "),
      DUAL("A space is expected at the right side of the opcode. " "A comma is of no use. ")}},
};

// The explanation of a comment glued to a word without operands (char-array tables).
const DualText kGluedComment[2] = {
    DUAL("オペランドをとらない命令（NOP, RPUSH, RPOP, RET, END）の右に記述する"
         "コメントには、命令の直後にひとつ以上の空白と セミコロン; が必要です。" MSG_LINE
         "例：  RPUSH ;GR1-GR7　の内容をスタックへ格納 (正）" MSG_LINE
         "例：  RPUSH;GR1-GR7　の内容をスタックへ格納 (誤）" MSG_LINE
         "仕様２．１（４）表の３行目"),
    DUAL("These opcodes such as NOP, RPUSH, RPOP, RET, END " "do not take any operand. "
         "One space or more are expected between the opcode " "and a comment mark(;)." MSG_LINE
         "Example 1: RPUSH ;Comments (Good)" MSG_LINE
         "Example 2: RPUSH;Comments  (Error)" MSG_LINE
         "Spec. 2. 1, Table (4) Row 3."),
};

// What sets the narrow stage apart from the wide one.
template <class CharT>
struct OpStrMember {
  int (*zenSpace)(TCorrectScode&, const std::basic_string<CharT>&, int);  // above 0: reported
  int (*noOprndSemicolon)(TCorrectScode&, int);                          // negative: reported
  OpWordMsgId zenSpaceMsg;
};

const OpStrMember<char> kOpStrNA = {AnalystZenKSpace20NA, RemoveNoOprndOpSemiColnNACS, kZenSpaceNarrow};
const OpStrMember<wchar_t> kOpStrNW = {AnalystZenKSpace20NW, RemoveNoOprndOpSemiColnNWCS, kZenSpaceWide};

// Reports message id about word w of line i and counts one error.
template <class Model>
void Report(TCorrectScode& cs, int i, OpWordMsgId id, const typename Model::Text& w) {
  using Char = typename Model::Char;
  using Text = typename Model::Text;
  const OpWordMsg& row = kOpWordMsgs[id];
  const bool japanese = cs.IsJapanese();
  const int lang = japanese ? kJpn : kEnu;
  const auto lines = lexmsg::FillLines(row.text[lang].Get<Char>(), row.quoted ? QuoteStr(w) : w);
  const Text head = row.head ? lexmsg::LineHead(japanese, SeverityWord<Char>(cs, Severity::Error),
                                                WordText<Char>(cs, ReportWord::Line), i,
                                                row.headTail[lang].Get<Char>())
                             : Text();
  lexmsg::Print(head, lines);
  cs.Count(Severity::Error);
  if constexpr (Model::kWide) {
    if (row.collected) CollectMsgW(kKindError, i, edit::LangOf(cs), L"", lines);
  }
}

// The operation word of line i ends with a comma: reported, 1; else 0.
template <class Model>
int CommaAfterWord(TCorrectScode& cs, int i) {
  const auto& lines = Model::Lines();
  if (i < 0 || static_cast<size_t>(i) >= lines.size()) return 0;
  const auto& w = lines[static_cast<size_t>(i)].OpStr;
  if (w.empty() || w.back() != typename Model::Char(',')) return 0;
  Report<Model>(cs, i, kCommaAfterWord, w);
  return 1;
}

template <class Model>
int CkOpStr(TCorrectScode& cs, int k, const OpStrMember<typename Model::Char>& m) {
  const auto& lines = Model::Lines();
  const edit::LineRange range = edit::PrgLines<Model>(*pBasicData, k, edit::EndLine::Included);
  for (size_t i = range.first; i < range.end; ++i) {
    const typename Model::Text w = lines[i].OpStr;  // the whole word, whatever its length
    if (w.empty() || OpKindOf(w) != OpKind::Unknown) continue;
    const int line = static_cast<int>(i);
    Report<Model>(cs, line, kUnknownWord, w);
    // The blank check searches the word character by character; its find is the stage's too.
    if (m.zenSpace(cs, w, line) > 0) Report<Model>(cs, line, m.zenSpaceMsg, w);
    if (m.noOprndSemicolon(cs, line) < 0) cs.Count(Severity::Error);
    if (lex::FirstSmall(w) != Model::Text::npos) Report<Model>(cs, line, kSmallLetter, w);
    CommaAfterWord<Model>(cs, line);
    return -cs.ErrorKazu;
  }
  return 0;
}

}  // namespace

int CkOpStrNACS(TCorrectScode& cs, int k) { return CkOpStr<ModelNA>(cs, k, kOpStrNA); }
int CkOpStrNWCS(TCorrectScode& cs, int k) { return CkOpStr<ModelNW>(cs, k, kOpStrNW); }
int AnalystOPNWCS(TCorrectScode& cs, int i) { return CommaAfterWord<ModelNW>(cs, i); }

int AnalystOP(TCorrectScode& cs, int i) {
  if (i < 0 || i >= kLineTableN) return 0;
  const std::string w(cs.OpcodeChH[i], strnlen(cs.OpcodeChH[i], kOpcodeField));
  if (!edit::IsAnyWord(w, {"NOP;", "RPUSH;", "RPOP;", "RET;", "END;"})) return 0;
  lexmsg::Print(std::string(), lexmsg::FillLines(kGluedComment[cs.IsJapanese() ? kJpn : kEnu].narrow, std::string()));
  return 1;
}
