/*
 * Answers the comma stage's question of which operand holds an address by looking the word up in
 * the dispatch table.
 */
#include "encode/mnemonic_class.h"

#include "encode/dispatch_table.h"

namespace {

template <class CharT>
bool AdrIn(const std::basic_string<CharT>& op, int oprnd) {
  const dispatch::Row* row = dispatch::FindRow(op, dispatch::kInAny);
  // A word with no row is in neither class.
  return row != nullptr && row->adrOprnd == oprnd;
}

}  // namespace

bool IsOpAdrIn2ndOprndA(std::string op) { return AdrIn(op, 2); }
bool IsOpAdrIn1stOprndA(std::string op) { return AdrIn(op, 1); }
bool IsOpAdrIn2ndOprndW(std::wstring op) { return AdrIn(op, 2); }
bool IsOpAdrIn1stOprndW(std::wstring op) { return AdrIn(op, 1); }
