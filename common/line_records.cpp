#include "common/line_records.h"

#include <cstring>
#include <new>

#include "common/text_utils.h"
#include "platform/console.h"

template <class CharT>
bool HeapText<CharT>::Allocate(size_t n) {
  Free();
  CharT* p = new (std::nothrow) CharT[n];
  if (p == nullptr) return false;
  if (n > 0) p[0] = CharT(0);
  data_.reset(p);
  size_ = n;
  return true;
}

template <class CharT>
void HeapText<CharT>::CopyFrom(const HeapText& other) {
  Free();
  if (other.data_ && Allocate(other.size_)) std::memcpy(data_.get(), other.data_.get(), other.size_ * sizeof(CharT));
}

template class HeapText<char>;
template class HeapText<wchar_t>;

template <class CharT>
int NewOprndSlot(OprndSlot<CharT>& slot, size_t n, const std::basic_string<CharT>& location) {
  if (slot.Buf.Get() != nullptr) {
    slot.Buf.Free();
    --slot.AllocKazu;
  }
  if (n == 0) return 0;
  if (!slot.Buf.Allocate(n)) {
    if constexpr (std::is_same_v<CharT, char>) {
      console::out << "Error of new char[]" << console::endl << location << console::endl;
    } else {
      console::wout << L"Error of new wchar_t[]" << console::endl << location << console::endl;
    }
    return -1;
  }
  ++slot.AllocKazu;
  return static_cast<int>(n);
}

template int NewOprndSlot<char>(OprndSlot<char>&, size_t, const std::string&);
template int NewOprndSlot<wchar_t>(OprndSlot<wchar_t>&, size_t, const std::wstring&);

template <class CharT, class LiteRec, class DcRec, int N>
SrcDataT<CharT, LiteRec, DcRec, N>::SrcDataT() {
  for (auto& field : OprndChH) field[0] = CharT(0);
  for (auto& slot : OprndChHP) NewOprndSlot(slot, kHeapExtra, Text());
  SetUserLocale();
}

template <class CharT, class LiteRec, class DcRec, int N>
SrcDataT<CharT, LiteRec, DcRec, N>::SrcDataT(const SrcDataT& other) {
  CopyFrom(other);
}

template <class CharT, class LiteRec, class DcRec, int N>
SrcDataT<CharT, LiteRec, DcRec, N>& SrcDataT<CharT, LiteRec, DcRec, N>::operator=(const SrcDataT& other) {
  if (this != &other) CopyFrom(other);
  return *this;
}

// A copy takes the texts, numbers and heap buffers; its inline buffers and its word, literal
// and DC-operand vectors start empty.
template <class CharT, class LiteRec, class DcRec, int N>
void SrcDataT<CharT, LiteRec, DcRec, N>::CopyFrom(const SrcDataT& other) {
  SrcStr = other.SrcStr;
  WorkStr = other.WorkStr;
  RelAdr = other.RelAdr;
  AbsAdr = other.AbsAdr;
  PrgNo = other.PrgNo;
  LabelStr = other.LabelStr;
  OpStr = other.OpStr;
  LabelUsed = other.LabelUsed;
  DsZeroFlag = other.DsZeroFlag;
  AfterLabelStr = other.AfterLabelStr;
  OprndComStr = other.OprndComStr;
  OprndComChHP = other.OprndComChHP;
  OprndComLen = other.OprndComLen;
  OprndComAllocKazu = other.OprndComAllocKazu;
  for (auto& field : OprndChH) field[0] = CharT(0);
  for (int k = 0; k < 4; ++k) OprndChHP[k] = other.OprndChHP[k];
  for (int k = 0; k < 5; ++k) OprndStrP[k] = other.OprndStrP[k];
  for (int k = 0; k < N; ++k) OprndStr[k] = other.OprndStr[k];
  CommentStr = other.CommentStr;
  OprndKazu = other.OprndKazu;
  word_kazu = other.word_kazu;
  first_word = other.first_word;
  second_word = other.second_word;
  vecWord.clear();
  LiteralFlag = other.LiteralFlag;
  vecLiteConst.clear();
  vecOprndAtDC.clear();
  CommaStageMark = other.CommaStageMark;
}

template struct SrcDataT<char, TOprndRec, TOprndRec, 5>;
template struct SrcDataT<wchar_t, TLiteConstW, TOprndRecW, 4>;

SrcDataA::SrcDataA() { OprndComChH[0] = '\0'; }
SrcDataA::SrcDataA(const SrcDataA& other) : SrcDataT(other) { OprndComChH[0] = '\0'; }
SrcDataA& SrcDataA::operator=(const SrcDataA& other) {
  SrcDataT::operator=(other);
  OprndComChH[0] = '\0';
  return *this;
}

SrcDataW::SrcDataW() { OprndComChWH[0] = L'\0'; }
SrcDataW::SrcDataW(const SrcDataW& other) : SrcDataT(other) { OprndComChWH[0] = L'\0'; }
SrcDataW& SrcDataW::operator=(const SrcDataW& other) {
  SrcDataT::operator=(other);
  OprndComChWH[0] = L'\0';
  return *this;
}
