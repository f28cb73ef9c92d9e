/*
 * Allocates the heap buffers of a source line: four operand slots through NewOprndBuf and one
 * operand-and-comment buffer through NewOprndComBuf. Both templates are instantiated here for the
 * narrow and the wide line types and are reached through thin wrappers. A count larger than an
 * array of the character type can hold, or a failed allocation of the comment buffer, prints a
 * failure line and the caller's location and returns -1. Otherwise the slot allocator returns what
 * NewOprndSlot returns, and the comment allocator returns 0. OprndComAllocKazu rises on each
 * comment allocation and falls on each free.
 */
#include "source/oprnd_buffers_alloc.h"

#include <cstddef>
#include <limits>
#include <type_traits>

#include "common/text_model.h"

namespace {

// The largest count that an array of the character type can be asked for; a count beyond it fails
// like an allocation that cannot be had (new[] would throw instead of returning null).
template <class CharT>
uint64_t MaxArrayCount() {
  // Example: with an 8-byte ptrdiff_t and a 2-byte character, the limit is (2^63 - 1) / 2.
  return static_cast<uint64_t>(std::numeric_limits<std::ptrdiff_t>::max()) / sizeof(CharT);
}

// The failure line of the operand-buffer allocators, in the character type of the record.
const DualText kNewFailed{"Error of new char[]", L"Error of new wchar_t[]"};

// The failure lines of the operand-and-comment allocator. The narrow one reports as the narrow
// operand allocators do.
struct ComAllocFailure {
  // what is the failure line; locationHead is printed just before the location and is empty for
  // narrow lines.
  DualText what;
  DualText locationHead;
};
const ComAllocFailure kComAllocFailureA = {DUAL("Error of new char[]"), DUAL("")};
const ComAllocFailure kComAllocFailureW = {DUAL("Error of bad_alloc from new wchar_t[]"), DUAL("atStrW=")};

template <class CharT>
const ComAllocFailure& ComAllocFailureOf() {
  if constexpr (std::is_same_v<CharT, char>) return kComAllocFailureA;
  else return kComAllocFailureW;
}

}  // namespace

template <class Line>
int NewOprndBuf(Line& line, int slot, uint64_t n, const std::basic_string<typename Line::Char>& location) {
  using Char = typename Line::Char;
  // Slots are numbered 1 to 4 and stored at indexes 0 to 3; any other number fails without a
  // message.
  if (slot < 1 || slot > 4) return -1;
  auto& oprnd = line.OprndChHP[slot - 1];
  if (n <= MaxArrayCount<Char>()) return NewOprndSlot(oprnd, static_cast<size_t>(n), location);
  // On failure the slot ends up empty instead of keeping its old buffer.
  NewOprndSlot(oprnd, 0, location);  // frees what the slot holds
  ConsoleOf<Char>() << kNewFailed.Get<Char>() << console::endl << location << console::endl;
  return -1;
}

template <class Line>
int NewOprndComBuf(Line& line, const std::basic_string<typename Line::Char>& location) {
  using Char = typename Line::Char;
  // The old buffer is freed first, along with one count, so a failed allocation below leaves the
  // line with no buffer at all.
  if (line.OprndComChHP.Get() != nullptr) {
    line.OprndComChHP.Free();
    --line.OprndComAllocKazu;
  }
  // The sum can wrap around: when OprndComLen is near 2^64, room comes out smaller than it. n is
  // then set to the largest value, so the limit check below fails.
  const uint64_t room = line.OprndComLen + static_cast<uint64_t>(kHeapExtra);
  const uint64_t n = room < line.OprndComLen ? std::numeric_limits<uint64_t>::max() : room;
  if (n > MaxArrayCount<Char>() || !line.OprndComChHP.Allocate(static_cast<size_t>(n))) {
    const ComAllocFailure& failure = ComAllocFailureOf<Char>();
    ConsoleOf<Char>() << failure.what.template Get<Char>() << console::endl
                      << failure.locationHead.template Get<Char>() << location << console::endl;
    return -1;
  }
  // Counted only after a successful allocation, which keeps the count in step with the frees
  // above.
  ++line.OprndComAllocKazu;
  return 0;
}

// The templates are defined only in this file, so each line type is instantiated here.
template int NewOprndBuf<SrcDataA>(SrcDataA&, int, uint64_t, const std::string&);
template int NewOprndBuf<SrcDataW>(SrcDataW&, int, uint64_t, const std::wstring&);
template int NewOprndComBuf<SrcDataA>(SrcDataA&, const std::string&);
template int NewOprndComBuf<SrcDataW>(SrcDataW&, const std::wstring&);

int NewOprndComChHP_ASD(SrcDataA& line, std::string location) { return NewOprndComBuf(line, location); }
int NewOprndComChHP_WSD(SrcDataW& line, std::wstring location) { return NewOprndComBuf(line, location); }

// The wrapper whose name contains N uses slot 1; the ones numbered 2 to 4 use slots 2 to 4.
int NewOprndNChHP_ASD(SrcDataA& line, uint64_t n, std::string location) { return NewOprndBuf(line, 1, n, location); }
int NewOprnd2ChHP_ASD(SrcDataA& line, uint64_t n, std::string location) { return NewOprndBuf(line, 2, n, location); }
int NewOprnd3ChHP_ASD(SrcDataA& line, uint64_t n, std::string location) { return NewOprndBuf(line, 3, n, location); }
int NewOprnd4ChHP_ASD(SrcDataA& line, uint64_t n, std::string location) { return NewOprndBuf(line, 4, n, location); }

int NewOprndNChHP_WSD(SrcDataW& line, uint64_t n, std::wstring location) { return NewOprndBuf(line, 1, n, location); }
int NewOprnd2ChHP_WSD(SrcDataW& line, uint64_t n, std::wstring location) { return NewOprndBuf(line, 2, n, location); }
int NewOprnd3ChHP_WSD(SrcDataW& line, uint64_t n, std::wstring location) { return NewOprndBuf(line, 3, n, location); }
int NewOprnd4ChHP_WSD(SrcDataW& line, uint64_t n, std::wstring location) { return NewOprndBuf(line, 4, n, location); }
