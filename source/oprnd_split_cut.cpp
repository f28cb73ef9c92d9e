/*
 * Cuts a line's operand-and-comment text into up to four operand fields. CutOneOprnd copies one
 * operand from read position r into field k, writing at position w. CutLine calls it until the
 * text ends, a faulty literal is reported, or three operands are cut; the rest then goes to field
 * 4 as it stands. The exported Extract functions expose a single step with a 0/1 result. Callers
 * check FieldsHoldText first, because the cutter writes into the fields by index without knowing
 * their size.
 */
#include "source/oprnd_split_cut.h"

#include <string>
#include <type_traits>

#include "common/common_text.h"
#include "common/correct_scode.h"
#include "common/msg_list.h"
#include "common/text_model.h"
#include "common/text_utils.h"
#include "source/edit_common.h"

namespace oprnd_cut {
namespace {

// The two faults of a cutter: a literal closed but followed by something else, and a literal
// that the text ends inside.
struct CutterRow {
  DualText notClosedJpn[2];
  DualText notClosedEnu[2];
  bool collect;  // files a TMsgRecW
};

const CutterRow kCutterRows[] = {
    // Cutter::NW
    {{DUAL(": リテラル文字定数が正しく閉じていない。 "), DUAL(": リテラル文字定数が正しく閉じていない。")},
     {DUAL(": A literal charcter constant is not correctly closed. "),
      DUAL(": The literal string constant is not correctly closed. ")},
     true},
    // Cutter::NA
    {{DUAL(": リテラル文字定数が正しく閉じていない。 "), DUAL(": リテラル文字定数が正しく閉じていない。")},
     {DUAL(": The literal charcter constant is not correctly closed. "),
      DUAL(": A literal character constant is not correctly closed. ")},
     false},
    // Cutter::N
    {{DUAL(": リテラル文字定数が正しく閉じていない。 "), DUAL(": リテラル文字定数が正しく閉じていない。")},
     {DUAL(": A literal charcter constant is not correctly closed. "),
      DUAL(": This literal character constant is not correctly closed. ")},
     false},
};

// kCutterRows follows Cutter's enumerator order (NW, NA, N), because RowOf indexes it by the enum
// value.
const CutterRow& RowOf(Cutter cutter) { return kCutterRows[static_cast<int>(cutter)]; }

// Cut: an operand ended and text follows. End: the text ended, or the arguments were unusable.
// Fault: an unclosed literal was reported.
enum class Outcome { Cut, End, Fault };

template <class CharT>
Outcome ReportUnclosed(TCorrectScode& cs, unsigned line, const CharT* src, int fault, const CutterRow& row) {
  // The report quotes the whole source text, not only the faulty operand.
  const std::basic_string<CharT> quoted = QuoteStr(std::basic_string<CharT>(src));
  // fault is 1 for a literal followed by something else and 2 for a text that ends inside the
  // literal, which gives index 0 or 1.
  const std::basic_string<CharT> message = (cs.IsJapanese() ? row.notClosedJpn : row.notClosedEnu)[fault - 1].Get<CharT>();
  ConsoleOf<CharT>() << ReportHead<CharT>(cs, Severity::Error, static_cast<int32_t>(line)) << quoted << message
                     << console::endl;
  if constexpr (std::is_same_v<CharT, wchar_t>) {
    // A record is filed only for wide text and a collecting row; the narrow cutters only print.
    if (row.collect) CollectMsgW(kKindError, static_cast<int32_t>(line), LangOf(cs), quoted, {quoted + message});
  }
  cs.Count(Severity::Error);
  return Outcome::Fault;
}

template <class CharT>
Outcome CutOneOprnd(TCorrectScode& cs, unsigned line, CharT* const texts[5], int* k, unsigned* w, unsigned* r,
                    const CutterRow& row) {
  // Null pointers, or a k outside 1 to 4, end the cut without writing anything.
  if (texts == nullptr || k == nullptr || w == nullptr || r == nullptr || *k < 1 || *k > 4) return Outcome::End;
  if (texts[0] == nullptr || texts[*k] == nullptr) return Outcome::End;
  const CharT* src = texts[0];
  CharT* op = texts[*k];
  auto append = [&](CharT c) { op[(*w)++] = c; };
  auto terminate = [&] { op[*w] = CharT(0); };
  for (;;) {
    const CharT ch = src[*r];
    // A blank directly before a comma counts as that comma. For «A ,B», the blank is seen with ','
    // next, the blanks are skipped, and field 1 gets «A,».
    if (ch == CharT(',') || ch == CharT(0) || (IsBlankOrTab(ch) && src[*r + 1] == CharT(','))) {
      while (IsBlankOrTab(src[*r])) ++*r;
      // When only blanks remain, the operand ends without a comma and k still moves on, so «GR1  »
      // gives «GR1».
      if (src[*r] == CharT(0)) {
        terminate();
        ++*k;
        return Outcome::End;
      }
      append(CharT(','));
      terminate();
      // Blanks after the comma are skipped, so the next operand starts at its first character.
      ++*r;
      while (IsBlankOrTab(src[*r])) ++*r;
      ++*k;
      return Outcome::Cut;
    }
    // A literal ='...' is copied as one unit, so its commas and blanks do not end the operand.
    if (ch == CharT('=') && src[*r + 1] == CharT('\'')) {
      append(src[(*r)++]);
      append(src[(*r)++]);
      for (;;) {
        const CharT c = src[*r];
        if (c == CharT(0)) {
          terminate();
          return ReportUnclosed(cs, line, src, 2, row);
        }
        if (c != CharT('\'')) {
          append(src[(*r)++]);
          continue;
        }
        const CharT next = src[*r + 1];
        if (next == CharT('\'')) {  // a doubled apostrophe is a character of the constant
          append(src[(*r)++]);
          append(src[(*r)++]);
          continue;
        }
        // A closing apostrophe counts only before a comma, a blank or the end. The outer loop then
        // goes on with the same operand: «='A,B',GR1» gives field 1 «='A,B',».
        if (next == CharT(',') || IsBlankOrTab(next) || next == CharT(0)) {
          append(src[(*r)++]);
          break;
        }
        // Any other character after the apostrophe is fault 1. For «='AB'C», the field keeps
        // «='AB», terminated.
        terminate();
        return ReportUnclosed(cs, line, src, 1, row);
      }
      continue;
    }
    if (IsBlankOrTab(ch)) {  // a blank ends an operand like a comma, without leaving a comma
      terminate();
      ++*r;
      ++*k;
      return Outcome::Cut;
    }
    append(src[(*r)++]);
  }
}

template <class CharT>
int Extract(TCorrectScode& cs, unsigned line, CharT* const texts[5], int* k, unsigned* w, unsigned* r,
            Cutter cutter) {
  // Maps Cut to 0, and End or Fault to 1, which are the results the exported entry points give.
  return CutOneOprnd(cs, line, texts, k, w, r, RowOf(cutter)) == Outcome::Cut ? 0 : 1;
}

const DualText kNoRoomReport[] = {DUAL("Prg Error: line="), DUAL(": the operand buffers are missing or too small. ")};

}  // namespace

template <class CharT>
LineCut CutLine(TCorrectScode& cs, unsigned line, CharT* const texts[5], Cutter cutter) {
  LineCut cut;
  // An empty source returns k = 1 and filled = 0, and leaves the fields as they are.
  if (texts[0][0] == CharT(0)) return cut;
  unsigned w = 0;
  unsigned r = 0;
  for (;;) {
    // Each operand starts at position 0 of its own field, while r carries on through the source.
    w = 0;
    if (cut.k > 3) {  // the rest, whatever it holds, is the fourth operand
      while (texts[0][r] != CharT(0)) texts[4][w++] = texts[0][r++];
      texts[4][w] = CharT(0);
      cut.filled = 4;
      return cut;
    }
    const Outcome outcome = CutOneOprnd(cs, line, texts, &cut.k, &w, &r, RowOf(cutter));
    if (outcome == Outcome::Fault) {
      // On a fault, k still names the faulty field, which holds the partial copy, so that field
      // counts as filled.
      cut.filled = cut.k;
      return cut;
    }
    // End has already moved k past the last operand, and so has a Cut that stopped at the end of
    // the source. «GR1,» gives filled = 1, and «GR1,GR2» gives filled = 2.
    if (outcome == Outcome::End || texts[0][r] == CharT(0)) {
      cut.filled = cut.k - 1;
      return cut;
    }
  }
}

template <class CharT>
bool FieldsHoldText(TCorrectScode& cs, size_t line, CharT* const texts[5], const size_t room[5]) {
  size_t len = 0;
  bool fits = texts[0] != nullptr;
  if (fits) {
    while (len < room[0] && texts[0][len] != CharT(0)) ++len;
    fits = len < room[0];
  }
  // Each field needs room for len units plus the terminator, since no operand is longer than the
  // source. A source of length 10 needs a room of at least 11.
  for (int j = 1; j <= 4 && fits; ++j) fits = texts[j] != nullptr && room[j] > len;
  if (!fits) {
    // The report prints the index it was given, in one wording for both languages.
    ConsoleOf<CharT>() << kNoRoomReport[0].Get<CharT>() << line << kNoRoomReport[1].Get<CharT>() << console::endl;
    cs.Count(Severity::Error);
  }
  return fits;
}

// Explicit instantiations for narrow and wide text, since the header declares only the templates.
template LineCut CutLine(TCorrectScode&, unsigned, char* const[5], Cutter);
template LineCut CutLine(TCorrectScode&, unsigned, wchar_t* const[5], Cutter);
template bool FieldsHoldText(TCorrectScode&, size_t, char* const[5], const size_t[5]);
template bool FieldsHoldText(TCorrectScode&, size_t, wchar_t* const[5], const size_t[5]);

}  // namespace oprnd_cut

using oprnd_cut::Cutter;

int ExtractOprnd5NW(TCorrectScode& cs, unsigned line, wchar_t* texts[5], int* k, unsigned* w, unsigned* r) {
  return oprnd_cut::Extract(cs, line, texts, k, w, r, Cutter::NW);
}

int ExtractOprnd4NA(TCorrectScode& cs, unsigned* line, char* texts[5], int* k, unsigned* w, unsigned* r) {
  // A null line pointer returns 1 without touching the cursors.
  if (line == nullptr) return 1;
  return oprnd_cut::Extract(cs, *line, texts, k, w, r, Cutter::NA);
}

int ExtractOprnd4N(TCorrectScode& cs, unsigned* line, int* k, unsigned* w, unsigned* r) {
  // A row at or past kLineTableN is rejected the same way. Otherwise the five fields of that row
  // of cs.OprndChH are the texts.
  if (line == nullptr || *line >= static_cast<unsigned>(kLineTableN)) return 1;
  auto& fields = cs.OprndChH[*line];
  char* texts[5] = {fields[0], fields[1], fields[2], fields[3], fields[4]};
  return oprnd_cut::Extract(cs, *line, texts, k, w, r, Cutter::N);
}
