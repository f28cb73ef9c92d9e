// One source line of the string and wide pipelines. SrcDataA holds narrow (CP932) text,
// SrcDataW wide (UTF-16) text; both carry the fixed operand fields of the NA/NW pipelines and
// the heap operand buffers of the AP/WP pipelines.
//
// A reader makes one record per line of a file, so a new record is kept small: neither kind of
// operand storage is made before a stage reaches it, and a record whose line never gets that far
// owns none. Until then the storage reads as a new record's (empty texts; four 25-character heap
// buffers with an allocation count of 1 each).
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/records.h"

inline constexpr int kOprndComChSize = 250;  // fixed operand-and-comment field
inline constexpr int kOprndComChLimit = 225; // characters the fixed field takes
inline constexpr int kOprndChSize = 250;     // fixed operand field
inline constexpr int kHeapExtra = 25;        // heap buffers exceed their text by this

// A heap text buffer owned by a line record: null until allocated. A deferred buffer stands for
// one of a given size that holds the empty text: Size() already gives that size, and the first
// Get() makes it (a failure then is reported as the allocators report it, and leaves no buffer).
// A buffer is deferred while it has a size and no storage.
template <class CharT>
class HeapText {
 public:
  HeapText() = default;
  HeapText(const HeapText& other) { CopyFrom(other); }
  HeapText& operator=(const HeapText& other) {
    if (this != &other) CopyFrom(other);
    return *this;
  }
  HeapText(HeapText&& other) noexcept : data_(std::move(other.data_)), size_(std::exchange(other.size_, 0)) {}
  HeapText& operator=(HeapText&& other) noexcept {
    data_ = std::move(other.data_);
    size_ = std::exchange(other.size_, 0);
    return *this;
  }

  CharT* Get() const {
    if (IsDeferred()) Make();
    return data_.get();
  }
  size_t Size() const { return size_; }
  // Whether a buffer is held, made or deferred.
  bool Holds() const { return data_ != nullptr || size_ > 0; }
  bool IsMade() const { return data_ != nullptr; }
  // A new buffer of n characters holding the empty text; false (and no buffer) when the
  // allocation fails.
  bool Allocate(size_t n);
  // A buffer of n (> 0) characters holding the empty text, made when first reached.
  void Defer(size_t n) {
    Free();
    size_ = n;
  }
  void Free() {
    data_.reset();
    size_ = 0;
  }

 private:
  bool IsDeferred() const { return data_ == nullptr && size_ > 0; }
  void Make() const;
  void CopyFrom(const HeapText& other);
  mutable std::unique_ptr<CharT[]> data_;
  mutable size_t size_ = 0;
};

// Rows fixed texts of Size characters each, made when a stage first reaches them. Until then, and
// in a copy of a record, every text is empty; moving a record keeps them.
template <class CharT, int Rows, int Size>
class FixedTexts {
 public:
  FixedTexts() = default;
  FixedTexts(const FixedTexts&) {}
  FixedTexts& operator=(const FixedTexts&) {
    rows_.reset();
    return *this;
  }
  FixedTexts(FixedTexts&&) noexcept = default;
  FixedTexts& operator=(FixedTexts&&) noexcept = default;

  // Text k, made (all rows empty) on first use.
  CharT* operator[](int k) {
    if (!rows_) Make();
    return rows_[k];
  }
  // Text k to read: the empty text while the texts are not made.
  const CharT* operator[](int k) const { return rows_ ? rows_[k] : kEmpty; }
  bool IsMade() const { return rows_ != nullptr; }

 private:
  static constexpr CharT kEmpty[1] = {CharT(0)};
  using Row = CharT[Size];
  void Make() {
    rows_.reset(new Row[Rows]);
    for (int k = 0; k < Rows; ++k) rows_[k][0] = CharT(0);
  }
  std::unique_ptr<Row[]> rows_;
};

// One fixed text of Size characters, made as FixedTexts makes its rows; it reads as its characters.
template <class CharT, int Size>
class FixedText {
 public:
  operator CharT*() { return text_[0]; }
  operator const CharT*() const { return text_[0]; }
  bool IsMade() const { return text_.IsMade(); }

 private:
  FixedTexts<CharT, 1, Size> text_;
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
  // A record of a line as read: SrcStr is the line, the rest as a new record has it.
  explicit SrcDataT(Text src);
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
  FixedTexts<CharT, 4, kOprndChSize> OprndChH;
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
  using SrcDataT::SrcDataT;
  FixedText<char, kOprndComChSize> OprndComChH;
};

struct SrcDataW : SrcDataT<wchar_t, TLiteConstW, TOprndRecW, 4> {
  using SrcDataT::SrcDataT;
  FixedText<wchar_t, kOprndComChSize> OprndComChWH;
};

// The fixed operand-and-comment field of either record.
inline char* OprndComCh(SrcDataA& line) { return line.OprndComChH; }
inline wchar_t* OprndComCh(SrcDataW& line) { return line.OprndComChWH; }
