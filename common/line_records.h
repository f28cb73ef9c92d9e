// One source line of the string and wide pipelines. SrcDataA holds narrow (CP932) text,
// SrcDataW wide (UTF-16) text; both carry the fixed operand fields of the NA/NW pipelines and
// the heap operand buffers of the AP/WP pipelines.
//
// A reader makes one record per line of a file, so a new record is kept small: neither kind of
// operand storage is made before a stage reaches it, and a record whose line never gets that far
// owns none. Until then the storage reads as a new record's (empty texts; four 25-character heap
// buffers with an allocation count of 1 each). The fixed fields then take only the room their
// texts need, within their fixed sizes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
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

// Rows fixed texts of at most Size characters each (the end included), kept in room made to fit
// what a stage writes, as the heap buffers are sized to their texts: a stage that writes a text
// first asks for the room it needs (Room, Assign); reading or editing a text in place stays within
// the room it has (RoomOf). Every text has the same room, widened for all alike, their characters
// kept. A text never written reads as the empty text; a stage that reaches one makes it (one
// unit). In a copy of a record every text is empty; moving a record keeps them.
template <class CharT, int Rows, int Size>
class FixedTexts {
 public:
  FixedTexts() = default;
  FixedTexts(const FixedTexts&) {}
  FixedTexts& operator=(const FixedTexts&) {
    block_.reset();
    return *this;
  }
  FixedTexts(FixedTexts&&) noexcept = default;
  FixedTexts& operator=(FixedTexts&&) noexcept = default;

  // Text k with room for at least `units` units (no more than Size), as it stands.
  CharT* Room(int k, size_t units) {
    if (!block_ || units > RoomOf()) Widen(units);
    return Text(k);
  }
  // Text k := the first n units of t (no more than Size - 1), ended, in room that fits them.
  CharT* Assign(int k, const std::basic_string<CharT>& t, size_t n);
  // Text k to read or edit in place within its room.
  CharT* operator[](int k) { return Room(k, 1); }
  // Text k to read: the empty text while the texts are not made.
  const CharT* operator[](int k) const { return block_ ? Text(k) : kEmpty; }
  // Units of room of every text.
  size_t RoomOf() const { return block_ ? static_cast<std::make_unsigned_t<CharT>>(block_[0]) : 1; }
  bool IsMade() const { return block_ != nullptr; }

 private:
  static_assert(Size > 0 && Size <= 255, "the room is kept in one unit");
  static constexpr CharT kEmpty[1] = {CharT(0)};
  CharT* Text(int k) const { return block_.get() + 1 + static_cast<size_t>(k) * RoomOf(); }
  void Widen(size_t units);
  // The room of each text in the first unit (so that a record stays as small as it was), then
  // the Rows texts.
  std::unique_ptr<CharT[]> block_;
};

// One fixed text of Size characters, kept as FixedTexts keeps its rows; it reads as its characters.
template <class CharT, int Size>
class FixedText {
 public:
  operator CharT*() { return text_[0]; }
  operator const CharT*() const { return text_[0]; }
  CharT* Room(size_t units) { return text_.Room(0, units); }
  CharT* Assign(const std::basic_string<CharT>& t, size_t n) { return text_.Assign(0, t, n); }
  size_t RoomOf() const { return text_.RoomOf(); }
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

// The fixed operand-and-comment field of either record, and its text.
inline FixedText<char, kOprndComChSize>& OprndComField(SrcDataA& line) { return line.OprndComChH; }
inline FixedText<wchar_t, kOprndComChSize>& OprndComField(SrcDataW& line) { return line.OprndComChWH; }
inline char* OprndComCh(SrcDataA& line) { return line.OprndComChH; }
inline wchar_t* OprndComCh(SrcDataW& line) { return line.OprndComChWH; }
