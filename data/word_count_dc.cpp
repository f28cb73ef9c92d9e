/*
 * Counts the words of one DC line from the operand records already listed on it. LeadOf sorts each
 * operand by its first one or two characters, and the caller's member table turns that class into
 * an action. CountDcWords walks the operands in order, so a stopping action leaves only the
 * operands before it counted. The wide and the narrow entry differ only in their model type and
 * their member table.
 */
#include "data/word_count_dc.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "common/correct_scode.h"
#include "common/text_model.h"
#include "common/text_utils.h"
#include "data/char_const.h"
#include "data/word_count_chars.h"
#include "data/word_count_dc_messages.h"
#include "source/edit_common.h"

namespace {

using word_count::IsCapitalCode;
using word_count::IsDigitCode;

// What an operand's first character makes of it.
enum Lead { kEmpty, kHashAlone, kHash, kApostrophe, kDigit, kSignDigit, kSignAlone, kSignOther, kCapital, kOther,
            kLeads };

// The tests run in this order, so '#' and the quote win over the digit test. A high CP932 byte is
// neither a digit nor a capital and falls to kOther. For example, "#" gives kHashAlone, "-5" gives
// kSignDigit, "-" gives kSignAlone and "+X" gives kSignOther.
template <class CharT>
Lead LeadOf(const std::basic_string<CharT>& t) {
  if (t.empty()) return kEmpty;
  const CharT c = t[0];
  if (c == CharT('#')) return t.size() == 1 ? kHashAlone : kHash;
  if (c == CharT('\'')) return kApostrophe;
  if (IsDigitCode(c)) return kDigit;
  if (c == CharT('+') || c == CharT('-')) {
    if (t.size() == 1) return kSignAlone;
    return IsDigitCode(t[1]) ? kSignDigit : kSignOther;
  }
  return IsCapitalCode(c) ? kCapital : kOther;
}

// What a member does with an operand of each lead.
enum class Act { kAdd1, kAddChars, kAdd0, kStopEmpty, kStopUnknown };

struct DcWordsMember {
  // Indexed by Lead, so each initializer below must list its ten actions in the enum's order.
  Act act[kLeads];
  bool resultIsSum;  // else 0, or 1 after an unknown operand
};

// Two stops here, on an empty operand ('#' alone and a sign alone count as empty) and on kOther; a
// sign before a non-digit adds 0.
const DcWordsMember kDcWordsNW = {{Act::kStopEmpty, Act::kStopEmpty, Act::kAdd1, Act::kAddChars, Act::kAdd1,
                                   Act::kAdd1, Act::kStopEmpty, Act::kAdd0, Act::kAdd1, Act::kStopUnknown},
                                  false};
// Holds no stopping action, so every operand is passed over and the loop always runs to its end.
const DcWordsMember kDcWordsNA = {{Act::kAdd0, Act::kAdd1, Act::kAdd1, Act::kAddChars, Act::kAdd1, Act::kAdd1,
                                   Act::kAdd0, Act::kAdd0, Act::kAdd1, Act::kAdd0},
                                  true};

const std::wstring& TextOf(const TOprndRecW& rec) { return rec.OprndWStr; }
const std::string& TextOf(const TOprndRec& rec) { return rec.OprndStr; }

// A constant that holds no character (or is not closed) takes no word.
int CharWords(const std::wstring& t) { return std::max(0, CountWordKazuAtCharConst_NAWCS(t)); }
int CharWords(const std::string& t) { return std::max(0, CountWordKazuAtCharConstNA(t)); }

template <class Model>
int CountDcWords(TCorrectScode& cs, int i, const DcWordsMember& member) {
  auto& lines = Model::Lines();
  if (i < 0 || static_cast<size_t>(i) >= lines.size()) return -1;
  auto& line = lines[static_cast<size_t>(i)];
  if (!edit::IsWord(line.OpStr, "DC")) return -1;
  int32_t sum = 0;
  for (size_t k = 0; k < line.vecOprndAtDC.size(); ++k) {
    const auto& text = TextOf(line.vecOprndAtDC[k]);
    switch (member.act[LeadOf(text)]) {
      case Act::kAdd1:
        ++sum;
        break;
      case Act::kAddChars:
        sum += CharWords(text);
        break;
      case Act::kAdd0:
        break;
      case Act::kStopEmpty:
        lexmsg::Emit(cs, dc_words_msg::kEmptyOprnd, dc_slots::Of(cs, i, text, static_cast<int32_t>(k)));
        // Stores the partial sum: with the wide table, operands 1,A and an empty third leave
        // word_kazu at 2.
        line.word_kazu = sum;
        return 0;
      case Act::kStopUnknown:
        lexmsg::Emit(cs, dc_words_msg::kUnknownOprnd, dc_slots::Of(cs, i, text, static_cast<int32_t>(k)));
        // Returns before word_kazu is written, so the line keeps whatever count it had.
        return 1;
    }
  }
  line.word_kazu = sum;
  // The narrow table returns the stored sum; the wide table returns 0.
  return member.resultIsSum ? sum : 0;
}

}  // namespace

int SetWordKazuAtDC_NWCS(TCorrectScode& cs, int line) { return CountDcWords<ModelNW>(cs, line, kDcWordsNW); }
int SetWordKazuAtDC_NA(TCorrectScode& cs, int line) { return CountDcWords<ModelNA>(cs, line, kDcWordsNA); }
