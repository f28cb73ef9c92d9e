#include "data/dc_block_n.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

#include "common/basic_data.h"
#include "common/correct_scode.h"
#include "common/globals.h"
#include "common/text_utils.h"
#include "data/dc_block_n_messages.h"
#include "data/dc_kinds.h"
#include "data/dc_kinds_messages.h"
#include "data/dc_line_buffer.h"
#include "data/dc_oprnd_list_messages.h"
#include "data/dc_oprnd_scan.h"
#include "source/edit_common.h"

namespace {

// The text of line i, ended within its cell; null outside the table.
char* LineText(int i) {
  if (i < 0 || i >= kLineTableN) return nullptr;
  return EndedWithin(pBasicData->SrcLineChH[i], kLineTextN);
}

bool IsDigit(char c) { return static_cast<unsigned char>(c) >= '0' && static_cast<unsigned char>(c) <= '9'; }

// Where " DC " (or " DS ") stands in a text: the position after it; -1 when the word ends the
// text; 0 when it is not there. The blank pass of the block glues a comma that followed the word
// to it ("DC ,5" becomes "DC,5"): the operand then begins at that comma, so that its empty first
// operand is seen rather than the line passed over.
int AfterWord(const char* t, size_t blank, char second) {
  if (!IsBlankOrTab(t[blank]) || t[blank + 1] != 'D' || t[blank + 2] != second) return 0;
  const char after = t[blank + 3];
  if (after == '\0') return -1;
  if (after == ',') return static_cast<int>(blank + 3);
  return IsBlankOrTab(after) ? static_cast<int>(blank + 4) : 0;
}

}  // namespace

int dcds30N(TCorrectScode& cs, int p) {
  const DcDsRows block = DcDsBlock(cs, p);
  for (int i = block.first; i < block.end; ++i) {
    const char* t = LineText(i);
    bool found = false;
    for (size_t at = 0; t[at] != '\0' && !found; ++at) {
      const int dc = AfterWord(t, at, 'C');
      if (dc < 0) {
        lexmsg::Emit(cs, dc_block::kDcNoOprnd, dc_slots::Of<char>(cs, i));
        return 1;
      }
      if (dc > 0) {
        if (dc40N(cs, i, dc) > 0) return 1;
        found = true;
        continue;
      }
      const int ds = AfterWord(t, at, 'S');
      if (ds < 0) {
        lexmsg::Emit(cs, dc_block::kDsNoOprnd, dc_slots::Of<char>(cs, i));
        return 1;
      }
      if (ds > 0) {
        ds10(cs, i, ds);
        found = true;
      }
    }
    if (!found && !IsBlankOrTab(t[0]) && strlen(t) > 1) lexmsg::Emit(cs, dc_block::kNoDcDs, dc_slots::Of<char>(cs, i));
  }
  return 0;
}

int dc40N(TCorrectScode& cs, int i, int pos) {
  char* t = LineText(i);
  if (t == nullptr || pos < 0 || static_cast<size_t>(pos) > strlen(t)) return 0;
  const dc_list::ScanMsgs& msgs = dc_list::kScanNarrow;
  auto report = [&](dc_scan::Fault fault, const dc_scan::Shown<char>& shown) {
    using dc_scan::Fault;
    switch (fault) {
      case Fault::DupComma:
      case Fault::DupCommaSpaced: lexmsg::Emit(cs, msgs.dupComma, dc_slots::Of<char>(cs, i)); break;
      case Fault::SignBlank: lexmsg::Emit(cs, msgs.signBlank, dc_slots::Of<char>(cs, i)); break;
      case Fault::HashBlank: lexmsg::Emit(cs, msgs.hashBlank, dc_slots::Of<char>(cs, i)); break;
      case Fault::TrailingComma:
        lexmsg::Emit(cs, msgs.trailingComma, dc_slots::Of(cs, i, std::string(t, pos) + shown.operand));
        break;
      case Fault::BlankBetween: lexmsg::Emit(cs, msgs.blankBetween, dc_slots::Of(cs, i, shown.tail)); break;
    }
  };
  if (!dc_scan::Scan(t + pos, dc_scan::kRulesN, report)) return 1;
  return dcTakeOutOperand(cs, i, pos) > 0 ? 1 : 0;
}

int dcTakeOutOperand(TCorrectScode& cs, int i, int pos) {
  const char* t = LineText(i);
  const int d = cs.DcLineUsed;
  if (t == nullptr || pos < 0 || static_cast<size_t>(pos) > strlen(t) || d < 0 || d >= kDcLineN) return 0;
  const auto operands = dc_scan::Split(t + pos, true);
  const size_t taken = std::min(operands.size(), static_cast<size_t>(kDcOprndUsed));
  cs.DcLine[d] = i;
  for (size_t k = 0; k < taken; ++k) {
    const std::string& text = operands[k].text;
    cs.DcOprndChH[d][k][text.copy(cs.DcOprndChH[d][k], kLineTextN - 1)] = '\0';
  }
  cs.DcOprndChH[d][taken][0] = '\0';
  cs.DcLineUsed = d + 1;
  if (d + 1 < kDcLineN) cs.DcLine[d + 1] = -1;
  if (operands.size() > taken) {
    lexmsg::Emit(cs, dc_block::kTooManyOprnds, dc_slots::Of<char>(cs, i, {}, 0, kDcOprndUsed));
    return 1;
  }
  // The table ends a line's operands at the first empty slot, so an empty operand (or none at all)
  // would leave the line's words out silently.
  int result = 0;
  const auto empty = std::find_if(operands.begin(), operands.end(), [](const auto& x) { return x.text.empty(); });
  if (operands.empty() || empty != operands.end()) {
    const int k = static_cast<int>(empty - operands.begin());
    lexmsg::Emit(cs, dc_kinds::kEmptyOprnd, dc_slots::Of<char>(cs, i, {}, operands.empty() ? 0 : k));
    result = 1;
  }
  if (CkDC33(cs, d) > 0) result = 1;
  return result;
}

int ds10(TCorrectScode& cs, int i, int pos) {
  char* t = LineText(i);
  if (t == nullptr || pos < 0 || static_cast<size_t>(pos) > strlen(t)) return 0;
  char* s = t + pos;
  if ((s[0] == '#' || s[0] == '+' || s[0] == '-') && s[1] == ' ') memmove(s + 1, s + 2, strlen(s + 2) + 1);
  if (char* blank = strchr(s, ' ')) {
    *blank = '\0';
    lexmsg::Emit(cs, dc_block::kDsComment, dc_slots::Of<char>(cs, i));
  }
  // One error at most: '#', '-', or any other character than digits (a '+' only first and before
  // a digit).
  const auto slots = dc_slots::Of<char>(cs, i);
  if (s[0] == '#') {
    lexmsg::Emit(cs, dc_block::kDsHex, slots);
  } else if (s[0] == '-') {
    lexmsg::Emit(cs, dc_block::kDsMinus, slots);
  } else {
    const size_t from = s[0] == '+' ? 1 : 0;
    const bool number = IsDigit(s[from]) && std::all_of(s + from, s + strlen(s), IsDigit);
    if (!number) lexmsg::Emit(cs, dc_block::kDsNonNumeral, slots);
  }
  for (const char* c = s; *c != '\0'; ++c) {
    if (*c == ',') lexmsg::Emit(cs, dc_block::kDsComma, slots);
  }
  const size_t end = strcspn(s, " \t,");
  char* field = cs.OprndChH[i][1];
  field[std::string(s, end).copy(field, kLineTextN - 1)] = '\0';
  return 0;
}
