/*
 * Checks the operand of a DS line for each of the four record models through one template over the
 * model. The trimmed operand 1 is split at its first space into the count and the rest, and the
 * count is checked character by character. Only when text follows the count are both parts written
 * back: into operand buffers 1 and 2, the line's operand strings and its comment. SetOprnd does
 * the writing, making a new heap buffer or filling the inline field, depending on the model.
 */
#include "data/ds_oprnd.h"

#include <cstddef>
#include <string>
#include <utility>

#include "common/common_text.h"
#include "common/correct_scode.h"
#include "common/line_records.h"
#include "common/text_model.h"
#include "common/text_utils.h"
#include "data/ds_common.h"
#include "data/ds_messages.h"
#include "data/word_count_chars.h"
#include "lexcheck/char_class.h"
#include "source/edit_common.h"
#include "source/oprnd_buffers_alloc.h"

namespace {

using word_count::IsDigitCode;

// Index of the first character that a count may not hold: digits stand anywhere, a '+' only
// first and before a digit. npos when there is none.
template <class CharT>
size_t FirstRefused(const std::basic_string<CharT>& t) {
  // Example: "+12" passes whole and gives npos. A lone "+" is refused at 0, since no digit follows
  // it. "1+2" is refused at 1, and "-5" at 0, because a minus is never accepted.
  for (size_t i = 0; i < t.size(); ++i) {
    if (IsDigitCode(t[i])) continue;
    if (i == 0 && t[i] == CharT('+') && t.size() > 1 && IsDigitCode(t[1])) continue;
    return i;
  }
  return std::basic_string<CharT>::npos;
}

template <class CharT>
std::basic_string<CharT> TrimBlanks(std::basic_string<CharT> t) {
  return TrimBackBlank(TrimFrontBlank(std::move(t)));
}

// Operand field k := text; false when the text could not be stored.
template <class Model>
bool SetOprnd(TCorrectScode& cs, typename Model::Line& line, int k, const typename Model::Text& text) {
  using Char = typename Model::Char;
  // Heap models get a fresh buffer sized from the text plus kHeapExtra, tagged with this source
  // position as text of the model's character type; a failed allocation or copy returns false,
  // which the caller counts as an error.
  if constexpr (Model::kHeap) {
    // Room for the whole text, its end mark and the margin every operand buffer has.
    const std::string where = SrcPosMsgStrA(__FILE__, __LINE__, "OprndAtDS");
    typename Model::Text location;
    if constexpr (Model::kWide) location = StrToWstr(where);
    else location = where;
    if (NewOprndBuf(line, k, static_cast<uint64_t>(text.size()) + kHeapExtra, location) < 0) return false;
    return edit::CopyToHeapText(line.OprndChHP[k - 1].Buf, text);
  } else {
    if (text.size() + 1 > static_cast<size_t>(kOprndComChLimit)) {
      Model::Oprnd(line, k)[0] = Char(0);
      ds::Report<char>(cs, 0, ds_msg::kFieldCopy);
      return true;
    }
    Char* field = Model::OprndRoom(line, k, text.size() + 1);
    // copy returns the number of characters written, which puts the terminator right after them.
    field[text.copy(field, text.size())] = Char(0);
    return true;
  }
}

template <class Model>
int CheckDsOprnd(TCorrectScode& cs, int i) {
  using Char = typename Model::Char;
  using Text = typename Model::Text;
  auto& lines = Model::Lines();
  if (i < 0 || static_cast<size_t>(i) >= lines.size()) return -1;
  auto& line = lines[static_cast<size_t>(i)];
  if (!edit::IsWord(line.OpStr, "DS")) {
    ds::Report<Char>(cs, i, ds_msg::kNotDs, {line.OpStr, {}, 0});
    return -1;
  }
  const Text t = TrimBlanks(ds::OprndText<Model>(line, 1));
  if (t.empty()) {
    ds::Report<Char>(cs, i, ds_msg::kNoOperand);
    return -cs.ErrorKazu;
  }
  // Only a space splits the operand; without one, the whole trimmed operand is taken as the count.
  const size_t blank = t.find(Char(' '));
  const Text number = t.substr(0, blank);
  const size_t refused = FirstRefused(number);
  if (refused != Text::npos) {
    const Text ch = number.substr(refused, lex::CharLenAt(number, refused));
    ds::Report<Char>(cs, i, ds_msg::kNonNumeral, {ch, QuoteStr(number), 0});
    return -cs.ErrorKazu;
  }
  const Text rest = blank == Text::npos ? Text() : TrimBlanks(t.substr(blank));
  // A bare count leaves every field as it was; only a count followed by more text is written back.
  if (rest.empty()) return 0;
  if (rest[0] == Char(',')) ds::Report<Char>(cs, i, ds_msg::kUselessComma);
  // A text that could not be stored would be lost without a word.
  if (!SetOprnd<Model>(cs, line, 1, number)) cs.Count(Severity::Error);
  if (!SetOprnd<Model>(cs, line, 2, rest)) cs.Count(Severity::Error);
  if constexpr (Model::kHeap) {
    line.OprndStrP[0] = number;
    line.OprndStrP[1] = rest;
  } else {
    line.OprndStr[0] = number;
    line.OprndStr[1] = rest;
  }
  line.CommentStr = rest;
  return 0;
}

}  // namespace

int OprndAtDS_APCS(TCorrectScode& cs, int line) { return CheckDsOprnd<ModelAP>(cs, line); }
int OprndAtDS_NWPCS(TCorrectScode& cs, int line) { return CheckDsOprnd<ModelWP>(cs, line); }
int OprndAtDS_NACS(TCorrectScode& cs, int line) { return CheckDsOprnd<ModelNA>(cs, line); }
int OprndAtDS_NWCS(TCorrectScode& cs, int line) { return CheckDsOprnd<ModelNW>(cs, line); }
