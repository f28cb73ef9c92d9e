#include "common/line_records.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <type_traits>

#include "platform/console.h"

namespace {

// The report of a heap buffer that could not be allocated: the element type, then the location.
template <class CharT>
void ReportNewFailed(const std::basic_string<CharT>& location) {
  if constexpr (std::is_same_v<CharT, char>) {
    console::out << "Error of new char[]" << console::endl << location << console::endl;
  } else {
    console::wout << L"Error of new wchar_t[]" << console::endl << location << console::endl;
  }
}

}  // namespace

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

// A deferred buffer is one the record's constructor would have allocated (with no location
// text); its failure is reported the same way, only later.
template <class CharT>
void HeapText<CharT>::Make() const {
  CharT* p = new (std::nothrow) CharT[size_];
  if (p == nullptr) {
    size_ = 0;
    ReportNewFailed(std::basic_string<CharT>());
    return;
  }
  p[0] = CharT(0);
  data_.reset(p);
}

template <class CharT>
void HeapText<CharT>::CopyFrom(const HeapText& other) {
  Free();
  if (other.IsDeferred()) Defer(other.size_);
  else if (other.data_ && Allocate(other.size_)) std::memcpy(data_.get(), other.data_.get(), other.size_ * sizeof(CharT));
}

template class HeapText<char>;
template class HeapText<wchar_t>;

// Room for at least one unit and no more than Size, every text kept; room not yet written is zero.
template <class CharT, int Rows, int Size>
void FixedTexts<CharT, Rows, Size>::Widen(size_t units) {
  units = std::min(std::max<size_t>(units, 1), static_cast<size_t>(Size));
  if (block_ && units <= RoomOf()) return;
  std::unique_ptr<CharT[]> wider(new CharT[1 + Rows * units]());
  wider[0] = static_cast<CharT>(units);
  if (block_) {
    const size_t room = RoomOf();
    for (int k = 0; k < Rows; ++k) {
      std::copy(Text(k), Text(k) + room, wider.get() + 1 + static_cast<size_t>(k) * units);
    }
  }
  block_ = std::move(wider);
}

template <class CharT, int Rows, int Size>
CharT* FixedTexts<CharT, Rows, Size>::Assign(int k, const std::basic_string<CharT>& t, size_t n) {
  n = std::min({n, t.size(), static_cast<size_t>(Size) - 1});
  CharT* text = Room(k, n + 1);
  t.copy(text, n);
  text[n] = CharT(0);
  return text;
}

template class FixedTexts<char, 4, kOprndChSize>;
template class FixedTexts<wchar_t, 4, kOprndChSize>;
template class FixedTexts<char, 1, kOprndComChSize>;
template class FixedTexts<wchar_t, 1, kOprndComChSize>;

template <class CharT>
int NewOprndSlot(OprndSlot<CharT>& slot, size_t n, const std::basic_string<CharT>& location) {
  if (slot.Buf.Holds()) {
    slot.Buf.Free();
    --slot.AllocKazu;
  }
  if (n == 0) return 0;
  if (!slot.Buf.Allocate(n)) {
    ReportNewFailed(location);
    return -1;
  }
  ++slot.AllocKazu;
  return static_cast<int>(n);
}

template int NewOprndSlot<char>(OprndSlot<char>&, size_t, const std::string&);
template int NewOprndSlot<wchar_t>(OprndSlot<wchar_t>&, size_t, const std::wstring&);

// The four operand buffers of 25 characters are deferred: made (and counted as allocated from
// now on) when a stage reaches them. The fixed fields are made the same way.
template <class CharT, class LiteRec, class DcRec, int N>
SrcDataT<CharT, LiteRec, DcRec, N>::SrcDataT() {
  for (auto& slot : OprndChHP) {
    slot.Buf.Defer(kHeapExtra);
    slot.AllocKazu = 1;
  }
}

template <class CharT, class LiteRec, class DcRec, int N>
SrcDataT<CharT, LiteRec, DcRec, N>::SrcDataT(Text src) : SrcDataT() {
  SrcStr = std::move(src);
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

// A copy takes the texts, numbers and heap buffers; its fixed fields and its word, literal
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
  OprndChH = other.OprndChH;  // starts empty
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
