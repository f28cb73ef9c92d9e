// One source line of the string and wide pipelines. SrcDataA holds narrow (CP932) text,
// SrcDataW wide (UTF-16) text; both carry the inline operand fields of the NA/NW pipelines and
// the heap operand buffers of the AP/WP pipelines.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/records.h"

inline constexpr int kOprndComChSize = 250;  // inline operand-and-comment buffer
inline constexpr int kOprndComChLimit = 225; // characters the inline buffer takes
inline constexpr int kOprndChSize = 250;     // inline operand field
inline constexpr int kHeapExtra = 25;        // heap buffers exceed their text by this

// A heap text buffer owned by a line record: null until allocated.
template <class CharT>
class HeapText {
 public:
  HeapText() = default;
  HeapText(const HeapText& other) { CopyFrom(other); }
  HeapText& operator=(const HeapText& other) {
    if (this != &other) CopyFrom(other);
    return *this;
  }
  HeapText(HeapText&&) noexcept = default;
  HeapText& operator=(HeapText&&) noexcept = default;

  CharT* Get() const { return data_.get(); }
  size_t Size() const { return size_; }
  // A new buffer of n characters holding the empty text; false (and no buffer) when the
  // allocation fails.
  bool Allocate(size_t n);
  void Free() {
    data_.reset();
    size_ = 0;
  }

 private:
  void CopyFrom(const HeapText& other);
  std::unique_ptr<CharT[]> data_;
  size_t size_ = 0;
};

// One of the four heap operand buffers and its allocation count.
template <class CharT>
struct OprndSlot {
  HeapText<CharT> Buf;
  int32_t AllocKazu = 0;
};

// Allocator body of the heap operand buffers: frees what the slot holds, then allocates n
// characters (none for n = 0). Returns n, 0, or -1 after reporting a failed allocation
// ("Error of new char[]" / "Error of new wchar_t[]" and the location, on the console of
// the record's text).
template <class CharT>
int NewOprndSlot(OprndSlot<CharT>& slot, size_t n, const std::basic_string<CharT>& location);

// Fields shared by both records, in the order of the record.
template <class CharT, class LiteRec, class DcRec, int OprndStrCount>
struct SrcDataT {
  using Char = CharT;
  using Text = std::basic_string<CharT>;

  SrcDataT();
  SrcDataT(const SrcDataT& other);
  SrcDataT& operator=(const SrcDataT& other);
  // Moving (as the line vector does when it grows) keeps everything, the vectors included.
  SrcDataT(SrcDataT&&) noexcept = default;
  SrcDataT& operator=(SrcDataT&&) noexcept = default;
  ~SrcDataT() = default;

  Text SrcStr;
  Text WorkStr;
  uint32_t RelAdr = 0;
  uint32_t AbsAdr = 0;
  int32_t PrgNo = 0;
  Text LabelStr;
  Text OpStr;
  uint8_t LabelUsed = 0;
  uint8_t DsZeroFlag = 0;
  Text AfterLabelStr;
  Text OprndComStr;
  HeapText<CharT> OprndComChHP;
  uint64_t OprndComLen = 0;
  int32_t OprndComAllocKazu = 0;
  CharT OprndChH[4][kOprndChSize];
  OprndSlot<CharT> OprndChHP[4];
  Text OprndStrP[5];
  Text OprndStr[OprndStrCount];
  Text CommentStr;
  int32_t OprndKazu = 0;
  int32_t word_kazu = 0;
  uint32_t first_word = 0;
  uint32_t second_word = 0;
  std::vector<TWordItem> vecWord;
  uint8_t LiteralFlag = 0;
  std::vector<LiteRec> vecLiteConst;
  std::vector<DcRec> vecOprndAtDC;
  uint8_t CommaStageMark = 0;  // selects the line for the comma stage; no stage sets it

 protected:
  void CopyFrom(const SrcDataT& other);
};

struct SrcDataA : SrcDataT<char, TOprndRec, TOprndRec, 5> {
  SrcDataA();
  SrcDataA(const SrcDataA& other);
  SrcDataA& operator=(const SrcDataA& other);
  SrcDataA(SrcDataA&&) noexcept = default;
  SrcDataA& operator=(SrcDataA&&) noexcept = default;
  char OprndComChH[kOprndComChSize];
};

struct SrcDataW : SrcDataT<wchar_t, TLiteConstW, TOprndRecW, 4> {
  SrcDataW();
  SrcDataW(const SrcDataW& other);
  SrcDataW& operator=(const SrcDataW& other);
  SrcDataW(SrcDataW&&) noexcept = default;
  SrcDataW& operator=(SrcDataW&&) noexcept = default;
  wchar_t OprndComChWH[kOprndComChSize];
};

// The inline operand-and-comment buffer of either record.
inline char* OprndComCh(SrcDataA& line) { return line.OprndComChH; }
inline wchar_t* OprndComCh(SrcDataW& line) { return line.OprndComChWH; }
