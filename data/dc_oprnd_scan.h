// The two steps of every DC operand list: the scan, which compacts the list in place and finds the
// faults of its form, and the split into operands. Each pipeline scans by its own rules (below);
// all of them split the same way.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "common/text_utils.h"

namespace dc_scan {

// Faults of the list's form.
enum class Fault {
  DupComma,        // two commas in a row
  DupCommaSpaced,  // comma, blank, comma
  SignBlank,       // a blank after '+' or '-'
  HashBlank,       // a blank after '#'
  TrailingComma,   // a comma that ends the text (a note)
  BlankBetween,    // a blank followed by more text
};

// How a pipeline scans.
struct Rules {
  bool restAfterApostrophe;   // from the first apostrophe on, the text is copied as it stands
  bool commaRepairEndsStep;   // a blank removed next to a comma ends the step; a lone blank is copied
  bool hashBlankGoesOn;       // the blank after '#' is reported and the scan goes on
  bool signBlankRepaired;     // the blank after a sign goes without a report
  bool trailingCommaDropped;  // the comma that ends the text goes
};

inline constexpr Rules kRulesAP = {true, true, false, false, false};
inline constexpr Rules kRulesNA = {false, true, false, false, false};
inline constexpr Rules kRulesNW = {false, false, false, false, false};
inline constexpr Rules kRulesWP = {true, false, false, false, false};
inline constexpr Rules kRulesN = {false, false, true, true, true};

// What a fault shows: the operand text (the part compacted so far, then the text from the place
// of the fault) and the text from that place on (after the blank for BlankBetween).
template <class CharT>
struct Shown {
  std::basic_string<CharT> operand;
  std::basic_string<CharT> tail;
};

// Scans a NUL-terminated list in place; the write position never passes the read position.
// report(fault, shown) is called for each fault; false when a fault stopped the scan (the text
// then stays as it was met), else the text is ended where the copy stopped.
template <class CharT, class Report>
bool Scan(CharT* s, const Rules& rules, Report report) {
  using Text = std::basic_string<CharT>;
  size_t r = 0;
  size_t w = 0;
  auto blank = [&](size_t i) { return IsBlankOrTab(s[i]); };
  auto shown = [&](size_t from, size_t tailFrom) { return Shown<CharT>{Text(s, w) + Text(s + from), Text(s + tailFrom)}; };
  auto stop = [&](Fault f, size_t from, size_t tailFrom) {
    report(f, shown(from, tailFrom));
    return false;
  };
  while (s[r] != CharT(0)) {
    if (s[r] == CharT('\'')) {
      if (rules.restAfterApostrophe) {
        while (s[r] != CharT(0)) s[w++] = s[r++];
        break;
      }
      s[w++] = s[r++];
      bool closed = false;
      while (s[r] != CharT(0) && !closed) {
        if (s[r] == CharT('\'') && s[r + 1] == CharT('\'')) s[w++] = s[r++];
        else closed = s[r] == CharT('\'');
        s[w++] = s[r++];
      }
      if (!closed) break;
      continue;
    }
    // Blanks next to a comma go.
    if (blank(r) && s[r + 1] == CharT(',') && blank(r + 2)) {
      s[w++] = CharT(',');
      r += 3;
      if (rules.commaRepairEndsStep) continue;
    }
    if (blank(r) && s[r + 1] == CharT(',')) {
      s[w++] = CharT(',');
      r += 2;
      if (rules.commaRepairEndsStep) continue;
    } else if (s[r] == CharT(',') && blank(r + 1)) {
      s[w++] = CharT(',');
      for (++r; blank(r);) ++r;
      if (rules.commaRepairEndsStep) continue;
    }
    if (s[r] == CharT(0)) break;
    if (s[r] == CharT(',')) {
      if (s[r + 1] == CharT(',')) return stop(Fault::DupComma, r, r);
      if (blank(r + 1) && s[r + 2] == CharT(',')) return stop(Fault::DupCommaSpaced, r, r);
      if (blank(r + 1)) {
        s[w++] = CharT(',');
        r += 2;
        if (s[r] == CharT(0)) break;
      }
    }
    if (rules.hashBlankGoesOn && s[r] == CharT('#') && blank(r + 1)) report(Fault::HashBlank, shown(r, r));
    for (const CharT sign : {CharT('+'), CharT('-')}) {
      if (s[r] != sign || !blank(r + 1)) continue;
      if (!rules.signBlankRepaired) return stop(Fault::SignBlank, r, r);
      s[w++] = sign;
      r += 2;
    }
    if (s[r] == CharT(0)) break;
    const CharT ch = s[r++];
    if (ch == CharT('#') && blank(r) && !rules.hashBlankGoesOn) return stop(Fault::HashBlank, r - 1, r - 1);
    if (ch == CharT(',') && s[r] == CharT(0)) {
      report(Fault::TrailingComma, shown(r - 1, r - 1));
      if (!rules.trailingCommaDropped) s[w++] = ch;
      break;
    }
    if (IsBlankOrTab(ch) && !rules.commaRepairEndsStep) {
      if (s[r] == CharT(0)) break;  // a blank at the end goes
      return stop(Fault::BlankBetween, r - 1, r);
    }
    s[w++] = ch;
  }
  s[w] = CharT(0);
  return true;
}

// One operand of a list and whether it begins with an apostrophe.
template <class CharT>
struct Operand {
  std::basic_string<CharT> text;
  bool charConst;
};

// Splits a list at its commas. A character constant runs to its closing apostrophe (a doubled
// apostrophe does not close it), and then on to the next comma, so that what follows it stays in
// its operand. A comma at the start or after another comma gives an empty operand; one at the end
// gives none. An unclosed constant ends the list: it is dropped, or kept as its last operand.
template <class CharT>
std::vector<Operand<CharT>> Split(const CharT* s, bool keepUnclosed = false) {
  using Text = std::basic_string<CharT>;
  std::vector<Operand<CharT>> out;
  size_t i = 0;
  while (s[i] != CharT(0)) {
    const bool charConst = s[i] == CharT('\'');
    size_t e = i;
    if (charConst) {
      bool closed = false;
      for (++e; s[e] != CharT(0) && !closed; ++e) {
        if (s[e] == CharT('\'') && s[e + 1] == CharT('\'')) ++e;
        else closed = s[e] == CharT('\'');
      }
      if (!closed) {
        if (keepUnclosed) out.push_back({Text(s + i, e - i), true});
        break;
      }
    }
    while (s[e] != CharT(0) && s[e] != CharT(',')) ++e;
    out.push_back({Text(s + i, e - i), charConst});
    if (s[e] == CharT(0)) break;
    i = e + 1;
  }
  return out;
}

}  // namespace dc_scan
