/*
 * Lays out one program's memory for the four record pipelines. They share one Pass template and
 * differ only in their text model and in the PassMember of operations and messages it is given.
 * Run starts a relative counter at 0 and an absolute counter at the program's start, and sends
 * each line through Place, where TreatmentOf picks a case from the operation word and word count.
 * It then places literals from where the code ended and closes the program's record. A line that
 * cannot be placed ends the run before the literals and the close.
 */
#include "link/second_pass.h"

#include <cstdint>
#include <string>
#include <utility>

#include "comet2/reserved_end.h"
#include "common/basic_data.h"
#include "common/correct_scode.h"
#include "common/globals.h"
#include "common/msg_list.h"
#include "common/name_lookup.h"
#include "common/text_model.h"
#include "common/text_utils.h"
#include "data/adr_const.h"
#include "encode/in_out_check.h"
#include "encode/in_out_expand.h"
#include "encode/macros.h"
#include "link/second_pass_messages.h"
#include "link/start_operand.h"
#include "source/edit_common.h"

namespace {

using Counter = uint32_t;
using Expansion = int (*)(int, Counter&, Counter&);

// What sets a member apart beyond its text model: the operations it calls and how it reports.
struct PassMember {
  // Resolves the address operand of line i at the operand position the pass gives (1 or 2); only a
  // result of 0 lets the line be laid.
  int (*resolve)(TCorrectScode&, int, int);
  int (*inOutCheck)(TCorrectScode&, int, int);
  int (*inOut)(TCorrectScode&, int);
  // The expansions get the line index and both counters, and the pass goes on from whatever
  // counters they leave.
  Expansion rpush;
  Expansion rpop;
  // (checker, program, line, operand): a nonzero result leaves the START line unlaid.
  int (*startCheck)(TCorrectScode&, int, int, int);
  const lexmsg::Message& unknownWord;
  const lexmsg::Message& literals;
  // Only the wide members accept a one-word EXIT; for NA and AP it falls through to the
  // unknown-word report.
  bool knowsExit;
};

// WP differs from NW in its resolver, IN/OUT check and expansion, START check and in filing its
// two reports; both use the wide RPUSH/RPOP expansions.
const PassMember kWP = {CkAdrConst22NWPCS, address3_ckNWP, InOut1NWPCS, ExpandRPushNW, ExpandRPopNW,
                        CkStartAdrOperandWP, second_pass::kUnknownWordFiled, second_pass::kLiteralsFiled, true};
const PassMember kNW = {CkAdrConst20NWCS, address3_ckNW, InOut1NWCS, ExpandRPushNW, ExpandRPopNW,
                        CkStartAdrOperandNW, second_pass::kUnknownWord, second_pass::kLiterals, true};
// NA and AP share the narrow expansions and the unfiled reports, and differ in their resolvers,
// checks and IN/OUT expansion.
const PassMember kNA = {CkAdrConst20NACS, address3_ckNA, InOut1NACS, ExpandRPushNA, ExpandRPopNA,
                        CkStartAdrOperandNA, second_pass::kUnknownWord, second_pass::kLiterals, false};
const PassMember kAP = {CkAdrConst22APCS, address3_ckAP, InOut1APCS, ExpandRPushNA, ExpandRPopNA,
                        CkStartAdrOperandAP, second_pass::kUnknownWord, second_pass::kLiterals, false};

// The treatments of a line, chosen by its operation word and word count.
enum class Treatment { AdrIn2nd, AdrIn1st, OneWord, Dc, Ds, InOut, RPush, RPop, Nop, Ret, Exit, Start1, Start2, None };

// The order of the tests matters. A register-address operation with one word is the register form
// (OneWord); with two words it takes its address from operand 2. ST, LAD and the shifts have no
// one-word row, so a one-word ST reaches None. DC and DS match at any word count, while IN/OUT,
// RPUSH and RPOP match only at 12, 14 and 7 words.
template <class CharT>
Treatment TreatmentOf(const std::basic_string<CharT>& op, int32_t w, bool knowsExit) {
  using edit::IsAnyWord;
  using edit::IsWord;
  const bool regAdr = IsAnyWord(op, {"LD", "ADDA", "SUBA", "ADDL", "SUBL", "AND", "OR", "XOR", "CPA", "CPL"});
  if (w == 2 && (regAdr || IsAnyWord(op, {"ST", "LAD", "SLA", "SRA", "SLL", "SRL"}))) return Treatment::AdrIn2nd;
  if (w == 1 && (regAdr || IsWord(op, "POP"))) return Treatment::OneWord;
  if (w == 2 && IsAnyWord(op, {"JMI", "JNZ", "JZE", "JUMP", "JPL", "JOV", "PUSH", "CALL", "SVC"})) {
    return Treatment::AdrIn1st;
  }
  if (IsWord(op, "DC")) return Treatment::Dc;
  if (IsWord(op, "DS")) return Treatment::Ds;
  if (w == 12 && IsAnyWord(op, {"IN", "OUT"})) return Treatment::InOut;
  if (w == 14 && IsWord(op, "RPUSH")) return Treatment::RPush;
  if (w == 7 && IsWord(op, "RPOP")) return Treatment::RPop;
  if (w == 1 && IsWord(op, "NOP")) return Treatment::Nop;
  if (w == 1 && IsWord(op, "RET")) return Treatment::Ret;
  if (w == 1 && knowsExit && IsWord(op, "EXIT")) return Treatment::Exit;
  if (w == 1 && IsWord(op, "START")) return Treatment::Start1;
  if (w == 2 && IsWord(op, "START")) return Treatment::Start2;
  return Treatment::None;
}

// The tag is empty unless the caller names the word.
TWordItem Item(uint32_t word, Counter rel, Counter abs, uint32_t line, std::string tag = std::string()) {
  TWordItem item;
  item.Word = word;
  item.RelAdr = rel;
  item.AbsAdr = abs;
  item.Line = line;
  item.Tag = std::move(tag);
  return item;
}

template <class Line>
void SetAddresses(Line& line, Counter rel, Counter abs) {
  line.RelAdr = rel;
  line.AbsAdr = abs;
}

// The two words are copied as they stand, so on the pass's path the resolver or START check has
// already written them. Example: counters 10/110 give items at 10/110 and 11/111 and leave 12/112.
template <class Model>
int LayTwoWords(int i, Counter& rel, Counter& abs) {
  auto& lines = Model::Lines();
  // An index outside the store leaves the counters unmoved and still returns 0.
  if (i < 0 || static_cast<size_t>(i) >= lines.size()) return 0;
  auto& line = lines[static_cast<size_t>(i)];
  SetAddresses(line, rel, abs);
  line.vecWord.clear();
  line.vecWord.push_back(Item(line.first_word, rel, abs, 0));
  line.vecWord.push_back(Item(line.second_word, rel + 1, abs + 1, 0));
  rel += 2;
  abs += 2;
  return 0;
}

// One run of the pass over program p.
template <class Model>
class Pass {
 public:
  using Char = typename Model::Char;
  using Line = typename Model::Line;

  Pass(TCorrectScode& cs, int p, const PassMember& m) : cs_(cs), p_(p), m_(m) {}

  int Run() {
    auto& prgs = Model::Prgs();
    if (p_ < 0 || static_cast<size_t>(p_) >= prgs.size()) return 0;
    const lookup::NamesFixed fixed(lookup::kPrgNames | lookup::kLabels);  // the pass places, it renames nothing
    rel_ = 0;
    // rel_ restarts at 0 on every run, so the second run of a program lays the same relative
    // addresses.
    abs_ = static_cast<Counter>(prgs[static_cast<size_t>(p_)].GetAbAdrAtStart());
    // The END line is excluded, so it takes no address and no word.
    const edit::LineRange r = edit::PrgLines<Model>(*pBasicData, p_, edit::EndLine::Excluded);
    for (size_t i = r.first; i < r.end; ++i) {
      // Stopping here leaves LiteralStart, the literals and the program record as an earlier run
      // left them.
      if (!Place(static_cast<int>(i))) return -1;
    }
    // Example: a program starting at 100 whose lines take 10 words gets LiteralStart 110.
    prgs[static_cast<size_t>(p_)].LiteralStart = static_cast<int32_t>(abs_);
    // A second walk, so every literal lies after all code, DC and DS words rather than next to its
    // line.
    for (size_t i = r.first; i < r.end; ++i) PlaceLiteral(static_cast<int>(i));
    Close();
    return 0;
  }

 private:
  Line& LineOf(int i) { return Model::Lines()[static_cast<size_t>(i)]; }

  // Step 3 for line i; false after message U.
  bool Place(int i) {
    Line& line = LineOf(i);
    // A line without an operation word keeps its fields and takes no address.
    if (line.OpStr.empty()) return true;
    const uint32_t index = static_cast<uint32_t>(i);
    switch (TreatmentOf(line.OpStr, line.word_kazu, m_.knowsExit)) {
      case Treatment::AdrIn2nd:
        // A refused operand leaves the line unlaid and the counters unmoved, so every later line
        // sits two words lower.
        if (m_.resolve(cs_, i, 2) == 0) LayTwoWords<Model>(i, rel_, abs_);
        return true;
      case Treatment::AdrIn1st:
        if (m_.resolve(cs_, i, 1) == 0) LayTwoWords<Model>(i, rel_, abs_);
        return true;
      case Treatment::OneWord: return OneWord(line, index, "");
      case Treatment::Dc:
        // No DC words are built here: only the addresses are set and the counters skip the line's
        // word count, leaving vecWord as it is.
        SetAddresses(line, rel_, abs_);
        Advance(line.word_kazu);
        return true;
      case Treatment::Ds:
        SetAddresses(line, rel_, abs_);
        line.vecWord.clear();
        // One zero word per reserved word, each tagged with its ordinal; a count of 0 or less
        // leaves vecWord empty and the counters where they were.
        for (int32_t k = 0; k < line.word_kazu; ++k) {
          line.vecWord.push_back(Item(0, rel_++, abs_++, index, "An operand of DS: Nr." + std::to_string(k)));
        }
        return true;
      case Treatment::InOut: return InOut(i);
      // The expansion sets its items and moves the counters itself; its result is ignored.
      case Treatment::RPush: m_.rpush(i, rel_, abs_); return true;
      case Treatment::RPop: m_.rpop(i, rel_, abs_); return true;
      // The operation word is written before OneWord so that the item carries it.
      case Treatment::Nop: line.first_word = 0x0000; return OneWord(line, index, "NOP");
      case Treatment::Ret: line.first_word = 0x8100; return OneWord(line, index, "RET");
      // EXIT keeps whatever first_word the line already holds.
      case Treatment::Exit: return OneWord(line, index, "EXIT");
      // A START without operand still occupies one word, set to 0.
      case Treatment::Start1: line.first_word = 0x0000; return OneWord(line, index, "START");
      case Treatment::Start2: return Start(i);
      case Treatment::None: break;
    }
    // Reached only for Treatment::None; Run then stops with -1.
    Unknown(i);
    return false;
  }

  bool OneWord(Line& line, uint32_t index, const char* tag) {
    SetAddresses(line, rel_, abs_);
    line.vecWord.clear();
    // Unlike LayTwoWords, one-word items carry the line index and a tag.
    line.vecWord.push_back(Item(line.first_word, rel_, abs_, index, tag));
    Advance(1);
    return true;
  }

  void Advance(int32_t words) {
    // A count of zero or less leaves the counters alone, so a DC line with no words cannot pull
    // them back.
    if (words <= 0) return;
    rel_ += static_cast<Counter>(words);
    abs_ += static_cast<Counter>(words);
  }

  // The expansion makes the items; they get consecutive addresses, and the counters advance by
  // the line's twelve words also when a refused operand left fewer items.
  bool InOut(int i) {
    // Both operand checks run and their results are ignored; the expansion always follows.
    m_.inOutCheck(cs_, i, 1);
    m_.inOutCheck(cs_, i, 2);
    m_.inOut(cs_, i);
    Line& line = LineOf(i);
    SetAddresses(line, rel_, abs_);
    // Example: counters 40/140 give the twelve items 40..51 and 140..151 and leave 52/152, even
    // when the expansion made only ten items.
    for (size_t k = 0; k < 12; ++k) {
      if (k < line.vecWord.size()) {
        line.vecWord[k].RelAdr = rel_;
        line.vecWord[k].AbsAdr = abs_;
      }
      Advance(1);
    }
    return true;
  }

  // The check leaves the START line's words; one word when it found the operand empty (a
  // missing operand buffer).
  bool Start(int i) {
    // A nonzero check leaves the line without address and the counters unmoved, but the pass goes
    // on.
    if (m_.startCheck(cs_, p_, i, 2) != 0) return true;
    Line& line = LineOf(i);
    // word_kazu is read after the check, which may have set it to 1.
    if (line.word_kazu == 1) return OneWord(line, static_cast<uint32_t>(i), "START");
    LayTwoWords<Model>(i, rel_, abs_);
    return true;
  }

  void Unknown(int i) {
    Line& line = LineOf(i);
    lexmsg::Slots<Char> slots(cs_, i);
    slots.Set(MSG_QTOKEN, QuoteStr(line.OpStr));
    slots.Set(PASS_INDEX, IntToText<Char>(i));
    slots.Set(PASS_COUNT, IntToText<Char>(line.word_kazu));
    lexmsg::Emit(cs_, m_.unknownWord, slots);
  }

  // Step 5 for line i: its one literal after the code, DC and DS words.
  void PlaceLiteral(int i) {
    Line& line = LineOf(i);
    // Lines with no operation word or no words take no literal even when a literal record is
    // present.
    if (line.OpStr.empty() || line.word_kazu == 0 || line.vecLiteConst.empty()) return;
    // Extra records are only reported; only the first is placed, and the rest get no address.
    if (line.vecLiteConst.size() > 1) TooManyLiterals(i, line.vecLiteConst.size());
    auto& literal = line.vecLiteConst.front();
    SetAddresses(literal, rel_, abs_);
    // The line's operand word now points at the literal's pool entry.
    line.second_word = abs_;
    // A literal without character words still takes one word. Example: at 110 a literal of three
    // words takes 110..112, and the next starts at 113.
    if (literal.vecMoziWord.empty()) {
      Advance(1);
      return;
    }
    for (TMoziWord& item : literal.vecMoziWord) {
      item.Adr = abs_;
      Advance(1);
    }
  }

  void TooManyLiterals(int i, size_t n) {
    lexmsg::Slots<Char> slots(cs_, i);
    slots.Set(PASS_COUNT, IntToText<Char>(static_cast<int32_t>(n)));
    slots.Set(PASS_PRGNR, IntToText<Char>(p_ + 1));
    lexmsg::Emit(cs_, m_.literals, slots);
    // Compiled only for the wide models, whose records live in MsgListW.
    if constexpr (Model::kWide) {
      // Only a filed report has the newest wide record rewritten with the internal severity and
      // the 0-based program index.
      if (m_.literals.filing.kind != 0) {
        TMsgRecW& rec = pMsgList->MsgListW.back();
        rec.SevWord = pMsgList->SevWordOf(kKindInternal, LangOf(cs_));
        rec.PrgIndex = p_;
      }
    }
  }

  // Step 6: the program's size and last address, and where the next program (or free memory)
  // begins.
  void Close() {
    auto& prgs = Model::Prgs();
    auto& prg = prgs[static_cast<size_t>(p_)];
    // rel_ has passed the code and the literals, so WordKazu is the whole program. Example: start
    // 100 and 13 words give WordKazu 13 and LastAdr 112, and the next start or the image end is
    // 113.
    prg.WordKazu = static_cast<int32_t>(rel_);
    // A program with no words gets LastAdr one below its start.
    prg.LastAdr = static_cast<int32_t>(abs_ - 1);
    if (static_cast<size_t>(p_) + 1 < prgs.size()) {
      prgs[static_cast<size_t>(p_) + 1].AbAdrAtStart = static_cast<int32_t>(abs_);
    } else {
      SetReservedEnd(abs_);
    }
  }

  TCorrectScode& cs_;
  const int p_;
  const PassMember& m_;
  Counter rel_ = 0;
  Counter abs_ = 0;
};

}  // namespace

// Each call builds a fresh Pass, so no counter carries over between programs or runs.
int AdrCk53NWPCS(TCorrectScode& cs, int k) { return Pass<ModelWP>(cs, k, kWP).Run(); }
int AdrCk53NWCS(TCorrectScode& cs, int k) { return Pass<ModelNW>(cs, k, kNW).Run(); }
int AdrCk53NACS(TCorrectScode& cs, int k) { return Pass<ModelNA>(cs, k, kNA).Run(); }
int AdrCk53APCS(TCorrectScode& cs, int k) { return Pass<ModelAP>(cs, k, kAP).Run(); }

// The exported layers lay lines of the NW and NA stores only.
int SetAdrWordRecsNW(int i, uint32_t& relAdr, uint32_t& absAdr) { return LayTwoWords<ModelNW>(i, relAdr, absAdr); }
int SetAdrWordRecs(int i, uint32_t& relAdr, uint32_t& absAdr) { return LayTwoWords<ModelNA>(i, relAdr, absAdr); }
