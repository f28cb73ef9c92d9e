/*
 * Sorts instruction words into blank groups through OpKindOf and answers group and kind questions
 * for narrow and wide words.
 */
#include "source/blanks_opgroups.h"

#include "source/opword_table.h"

template <class CharT>
BlankGroup BlankGroupOf(const std::basic_string<CharT>& word) {
  switch (OpKindOf(word)) {
    case OpKind::NoOprnd:
    case OpKind::Start:
    case OpKind::PopDs:
    case OpKind::InOut:
      return BlankGroup::Special;
    case OpKind::Dc:
      return BlankGroup::Dc;
    case OpKind::GrAdr:
    case OpKind::CallPushSvc:
    case OpKind::Jump:
      return BlankGroup::GrAdr;
    case OpKind::Unknown:
      // Unknown words leave the switch and fall to Other.
      break;
  }
  return BlankGroup::Other;
}

// The header declares the template without its body, so these two instantiations are what other
// files link to.
template BlankGroup BlankGroupOf<char>(const std::string&);
template BlankGroup BlankGroupOf<wchar_t>(const std::wstring&);

bool IsJumpOpA(std::string word) { return OpKindOf(word) == OpKind::Jump; }
bool IsJumpOpW(std::wstring word) { return OpKindOf(word) == OpKind::Jump; }
bool IsGrAdrOpA(std::string word) { return OpKindOf(word) == OpKind::GrAdr; }
bool IsGrAdrOpW(std::wstring word) { return OpKindOf(word) == OpKind::GrAdr; }
bool IsNoOprndOrSpecialOpA(std::string word) { return BlankGroupOf(word) == BlankGroup::Special; }
bool IsNoOprndOpW(std::wstring word) { return OpKindOf(word) == OpKind::NoOprnd; }
bool IsSpecialOpW(std::wstring word) { return BlankGroupOf(word) == BlankGroup::Special; }
// Compares the whole GrAdr group, so GrAdr and Jump kinds also give true, not only CallPushSvc.
bool IsCallPushSvcOpW(std::wstring word) { return BlankGroupOf(word) == BlankGroup::GrAdr; }
