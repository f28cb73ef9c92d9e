/*
 * Resolves the address operands of the char-array pipeline, whose lines live in fixed tables of
 * TCorrectScode and whose programs live in pBasicData. AdrCk3 walks program p's rows from its
 * start to its data row. It first totals their words into CodeWordKazu and resets LiteralIndex,
 * then picks a handling from each opcode and word count. CkAdrConstN reads one operand and hands
 * it to an AdrConstN, whose Run chooses name, hexadecimal, decimal, signed or literal handling
 * from the first character. The result is written into second_word or handed to the literal
 * stores. An opcode it cannot place stops the walk with 1.
 */
#include "link/second_pass_n.h"

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>

#include "common/basic_data.h"
#include "common/correct_scode.h"
#include "common/globals.h"
#include "common/text_utils.h"
#include "data/literal_values.h"
#include "data/num_const.h"
#include "encode/in_out_check.h"
#include "encode/in_out_expand.h"
#include "encode/macros.h"
#include "lexcheck/char_class.h"
#include "lexcheck/zen_check.h"
#include "link/second_pass_messages.h"
#include "link/start_operand.h"
#include "platform/numbers.h"
#include "source/edit_common.h"

namespace {

using second_pass::AdrMsgN;

constexpr size_t kMaxNameLen = 8;
constexpr size_t kHexDigitsRead = 7;  // the conversion reads at most this many digits

// Rows are clamped to 0..kLineTableN so that loops over a program's rows stay inside the tables.
int32_t ClampRow(int32_t row) { return row < 0 ? 0 : (row > kLineTableN ? kLineTableN : row); }

// A cell filled to its size without a NUL is read to its end and no further.
std::string Field(const char* cell, size_t size) { return std::string(cell, strnlen(cell, size)); }

// The base address of the current program.
int64_t BaseAdr() {
  const int32_t prg = pBasicData->CurPrgN;
  // An out-of-table current program gives base 0.
  return prg >= 0 && prg < kPrgTableN ? pBasicData->PrgBaseN[prg] : 0;
}

// The address of line t of the current program: its base plus the words of its lines before t.
int64_t LineAdr(const TCorrectScode& cs, int t) {
  int64_t adr = BaseAdr();
  // Example: base 200 and rows of 1, 2 and 2 words from the program's start give the fourth row
  // address 205; a row at or before the start gets the base.
  for (int j = ClampRow(cs.CurPrgStartLine); j < t && j < kLineTableN; ++j) adr += cs.word_kazu[j];
  return adr;
}

// The characters after '#' (at most seven) read as hexadecimal, as a signed 16-bit word.
int32_t HexWord(const std::string& digits) {
  // Seven hex digits stay below 2^28, so the value fits int32_t; only its low 16 bits are kept.
  // Example: "FFFF" gives -1, "12345" gives 0x2345.
  const std::string read = digits.substr(0, kHexDigitsRead);
  const int32_t v = numbers::ParseLong(read.c_str(), nullptr, 16);
  return static_cast<int16_t>(static_cast<uint16_t>(v & 0xFFFF));
}

bool AllDigitsFrom(const std::string& t, size_t from) {
  // An empty range counts as all digits.
  for (size_t j = from; j < t.size(); ++j) {
    if (!lex::IsDigit09(t[j])) return false;
  }
  return true;
}

bool IsSignedDigit(const std::string& t, size_t at) {
  return t.size() > at + 1 && (t[at] == '+' || t[at] == '-') && lex::IsDigit09(t[at + 1]);
}

// One run of CkAdrConstN on operand x of line i.
class AdrConstN {
 public:
  // The quoted operand, the bare operand and the line's note head are set once and shared by every
  // report of this run; SayCount adds the count just before its report.
  AdrConstN(TCorrectScode& cs, int i, int k, std::string x) : cs_(cs), i_(i), k_(k), x_(std::move(x)), slots_(cs, i) {
    slots_.Set(MSG_QTOKEN, QuoteStr(x_));
    slots_.Set(PASS_TEXT, x_);
    slots_.Set(PASS_NHEAD, ReportHead<char>(cs, Severity::Note, i));
  }

  int Run() {
    // An empty operand has no first character and ends in the no-literal refusal.
    const char c0 = x_.empty() ? '\0' : x_[0];
    if (lex::IsCapital(c0)) return Name();
    if (c0 == '#') return Hex();
    if (lex::IsDigit09(c0)) return Decimal();
    if (IsSignedDigit(x_, 0)) return SignedDecimal();
    if (c0 == '=') return Literal();
    return Refuse(second_pass::kNoLiteral);
  }

 private:
  void Say(AdrMsgN id) { lexmsg::Emit(cs_, second_pass::kAdrMsgN[id], slots_); }
  void SayCount(AdrMsgN id, size_t n) {
    slots_.Set(PASS_COUNT, IntToText<char>(static_cast<int32_t>(n)));
    Say(id);
  }
  int Refuse(AdrMsgN id) {
    Say(id);
    return 1;
  }
  int SetWord(int64_t word) {
    // The only write of second_word in this class; 0 means placed.
    cs_.second_word[i_] = static_cast<int32_t>(word);
    return 0;
  }

  // A label of the program first, then a program name.
  int Name() {
    // Bad characters and small letters are only reported; only a length over 8 refuses the
    // operand.
    if (lex::FirstNonAlnum(x_) != std::string::npos) {
      Say(second_pass::kNotAlnum);
      AnalystZenKMoziA(cs_, x_.c_str(), i_);
    }
    if (CkMoziLowerChH(x_.c_str()) > 0) Say(second_pass::kSmall);
    if (x_.size() > kMaxNameLen) {
      SayCount(second_pass::kTooLong, x_.size());
      return 1;
    }
    const int end = ClampRow(cs_.CurPrgEndLine);
    // Labels come first, so a label wins over a program name of the same text; the first matching
    // row is used, and its label value is refreshed to the row's address.
    for (int t = ClampRow(cs_.CurPrgStartLine); t < end; ++t) {
      if (Field(cs_.LabelChH[t], kLabelField) != x_) continue;
      const int64_t adr = LineAdr(cs_, t);
      cs_.LabelValue[t] = static_cast<int32_t>(adr);
      cs_.LabelUsedN[t] = 1;
      return SetWord(adr);
    }
    // The search never runs past the program table, even when the file counts more programs.
    const int32_t prgs = pBasicData->PrgKazuInFile < kPrgTableN ? pBasicData->PrgKazuInFile : kPrgTableN;
    for (int32_t q = 0; q < prgs; ++q) {
      if (Field(pBasicData->PrgNameN[q], sizeof pBasicData->PrgNameN[q]) != x_) continue;
      const int32_t start = pBasicData->StartLineN[q];
      // The called program's START label is marked used, and the word becomes its base address.
      if (start >= 0 && start < kLineTableN) cs_.LabelUsedN[start] = 1;
      pBasicData->PrgCalledN[q] = 1;
      return SetWord(pBasicData->PrgBaseN[q]);
    }
    Say(second_pass::kUndefined);
    AnalystZenKSpace20(cs_, x_.c_str(), i_);
    return 1;
  }

  int Hex() {
    // x_ begins with '#', so d counts the characters after it.
    const size_t d = x_.size() - 1;
    if (CkMozi20ACS(x_.c_str()) > 0) Say(second_pass::kNotHexDigit);
    if (d == 0) return Refuse(second_pass::kHexEmpty);
    // Wrong digit counts are reported but still converted: "#12" is reported with 2 digits and
    // gives 0x0012.
    if (d >= 5) SayCount(second_pass::kHexLong, d);
    else if (d < 4) SayCount(second_pass::kHexShort, d);
    return SetWord(HexWord(x_.substr(1)));
  }

  int Decimal() {
    if (!AllDigitsFrom(x_, 1)) {
      Say(second_pass::kNotDecimal);
      AnalystZenKSpace20(cs_, x_.c_str(), i_);
      return 1;
    }
    return DecimalWord(second_pass::kDecRange);
  }

  int SignedDecimal() {
    // Digits are checked from index 2, past the sign.
    if (!AllDigitsFrom(x_, 2)) return Refuse(second_pass::kNotSigned);
    return DecimalWord(second_pass::kSignedRange);
  }

  // Its low 16 bits, with a note outside -32768 to 65535.
  int DecimalWord(AdrMsgN note) {
    // Example: 70000 is noted and stored as 4464; -1 is stored as 65535 without a note.
    const int32_t v = numbers::ParseLong(x_.c_str(), nullptr, 10);
    if (v < -32768 || v > 65535) Say(note);
    return SetWord(v & 0xFFFF);
  }

  int Literal() {
    const char c1 = x_.size() > 1 ? x_[1] : '\0';
    // Whatever the literal store returns for the hex value becomes the word.
    if (c1 == '#') return SetWord(SetLiteWordMryInN(cs_, i_, HexWord(x_.substr(2))));
    if (lex::IsDigit09(c1) || IsSignedDigit(x_, 1)) {
      // The literal check reads no further than the sign of a signed literal: its digits are
      // checked here, as the record pipelines check them, and a bad one is not placed.
      if (CkDecConstGACS(cs_, x_.substr(1), i_, 0) < 0) return 1;
      // The decimal and character stores take the operand index themselves; this method writes no
      // word for them.
      SetLiteDecConstMryInN(cs_, i_, k_);
      return 0;
    }
    if (c1 == '\'') {
      SetLiteCharConstMryInN(cs_, i_, k_);
      return 0;
    }
    return Refuse(second_pass::kNoLiteral);
  }

  TCorrectScode& cs_;
  const int i_;
  const int k_;
  const std::string x_;
  lexmsg::Slots<char> slots_;
};

bool IsWordIn(const std::string& w, std::initializer_list<const char*> words) { return edit::IsAnyWord(w, words); }

void CannotPlace(TCorrectScode& cs, int i, const std::string& x) {
  lexmsg::Slots<char> slots(cs, i);
  slots.Set(MSG_QTOKEN, QuoteStr(x));
  slots.Set(PASS_TEXT, x);
  slots.Set(PASS_INDEX, IntToText<char>(i));
  slots.Set(PASS_COUNT, IntToText<char>(cs.word_kazu[i]));
  lexmsg::Emit(cs, second_pass::kCannotPlaceN, slots);
}

}  // namespace

int CkAdrConstN(TCorrectScode& cs, int i, int k) {
  // A row outside the table or an operand index outside 0..4 is refused with 1 and no report.
  if (i < 0 || i >= kLineTableN || k < 0 || k > 4) return 1;
  return AdrConstN(cs, i, k, Field(cs.OprndChH[i][k], kLineTextN)).Run();
}

int AdrCk3(TCorrectScode& cs, int p) {
  const edit::RowRange r = edit::PrgRowsN(cs, p);
  // The total is taken before the walk, so rows zeroed below still count in CodeWordKazu.
  cs.CodeWordKazu = 0;
  for (int i = r.start; i < r.data; ++i) cs.CodeWordKazu += cs.word_kazu[i];
  // Reset before any literal operand of this program is handled.
  cs.LiteralIndex = 0;
  for (int i = r.start; i < r.data; ++i) {
    const std::string x = Field(cs.OpcodeChH[i], kOpcodeField);
    const int32_t w = cs.word_kazu[i];
    // Two-word register-address forms take their address from operand 2, jumps and the like from
    // operand 1.
    if (w == 2 && IsWordIn(x, {"LD", "ST", "LAD", "ADDA", "SUBA", "ADDL", "SUBL", "AND", "OR", "XOR", "CPA", "CPL",
                               "SLA", "SRA", "SLL", "SRL"})) {
      CkAdrConstN(cs, i, 2);
    } else if (w == 2 && IsWordIn(x, {"JMI", "JNZ", "JZE", "JUMP", "JPL", "JOV", "PUSH", "CALL", "SVC"})) {
      CkAdrConstN(cs, i, 1);
    } else if (w == 12 && IsWordIn(x, {"IN", "OUT"})) {
      address3_ckN(cs, i, 1);
      address3_ckN(cs, i, 2);
      InOut1N(cs, i);
    } else if (w == 14 && x == "RPUSH") {
      ExpandRPushN(cs, i);
    } else if (w == 7 && x == "RPOP") {
      ExpandRPopN(cs, i);
    } else if ((w == 1 || w == 2) && x == "START") {
      // START is tested before the general one-word case, so its operand 1 is checked even at one
      // word.
      CkStartAdrOperand(cs, i, 1);
    } else if (w == 1) {
      // one word, nothing to resolve
    } else if (x.empty()) {
      // A row with no opcode and a count other than 1 is zeroed.
      cs.word_kazu[i] = 0;
    } else {
      // The rows after it are left unhandled, and the walk returns 1.
      CannotPlace(cs, i, x);
      return 1;
    }
  }
  return 0;
}
