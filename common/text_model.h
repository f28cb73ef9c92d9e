// The text models of the record pipelines, as traits for the stage templates: one stage body
// serves every model, and each named member is a thin entry point over it.
//   AP  narrow records, operands in heap buffers      (Fight12AP)
//   NA  narrow records, operands in inline fields     (Fight12NA)
//   NW  wide records, operands in inline fields       (FightNaW, FightNWW)
//   WP  wide records, operands in heap buffers        (FightWP)
// The char-array pipeline (N/NH) works on fixed tables and has bodies of its own.
#pragma once
#include <string>
#include <type_traits>
#include <vector>

#include "common/basic_data.h"
#include "common/common_text.h"
#include "common/globals.h"
#include "common/line_records.h"
#include "common/records.h"
#include "platform/console.h"

// One literal in both character types: DUAL("エラー") gives the CP932 and the UTF-16 form.
struct DualText {
  const char* narrow;
  const wchar_t* wide;
  template <class CharT>
  const CharT* Get() const {
    if constexpr (std::is_same_v<CharT, char>) return narrow;
    else return wide;
  }
};
#define DUAL(s) DualText{s, L"" s}

// One message in both languages: N text pieces per language, each in narrow and wide form.
template <int N>
struct TextRow {
  DualText jpn[N];
  DualText enu[N];

  template <class CharT>
  std::basic_string<CharT> Piece(const TCommonText& obj, int i) const {
    return (obj.IsJapanese() ? jpn : enu)[i].template Get<CharT>();
  }
};

// The console entry of a character type.
template <class CharT>
console::Stream<CharT>& ConsoleOf() {
  if constexpr (std::is_same_v<CharT, char>) return console::out;
  else return console::wout;
}

template <class LineT, bool HeapOperands>
struct RecordModel {
  using Line = LineT;
  using Char = typename LineT::Char;
  using Text = std::basic_string<Char>;
  using Prg = std::conditional_t<std::is_same_v<Char, char>, PrgDataA, PrgDataW>;
  static constexpr bool kWide = std::is_same_v<Char, wchar_t>;
  static constexpr bool kHeap = HeapOperands;

  // The line store and program records of a source-data object (the global one by default).
  static std::vector<Line>& Lines(TBasicData& b = *pBasicData) {
    if constexpr (kWide) return b.vecSrcW;
    else return b.vecSrcA;
  }
  static std::vector<Prg>& Prgs(TBasicData& b = *pBasicData) {
    if constexpr (kWide) return b.vecPrgW;
    else return b.vecPrgA;
  }
  static console::Stream<Char>& Out() { return ConsoleOf<Char>(); }

  // Operand k (1 to 4) as a NUL-terminated buffer; null where a heap buffer is absent.
  static Char* Oprnd(Line& line, int k) {
    if constexpr (kHeap) return line.OprndChHP[k - 1].Buf.Get();
    else return line.OprndChH[k - 1];
  }
  // The operand-and-comment buffer; null where a heap buffer is absent.
  static Char* OprndCom(Line& line) {
    if constexpr (kHeap) return line.OprndComChHP.Get();
    else return OprndComCh(line);
  }
  // Units of room of the buffer of field f (0 the operand-and-comment buffer, 1 to 4 the
  // operands), as reached above; 0 where a heap buffer is absent.
  static size_t Room(Line& line, int f) {
    if constexpr (kHeap) return (f == 0 ? line.OprndComChHP : line.OprndChHP[f - 1].Buf).Size();
    else return f == 0 ? OprndComField(line).RoomOf() : line.OprndChH.RoomOf();
  }
  // Inline fields: operand k (1 to 4) with room for `units` units, its end included, before a
  // stage writes it.
  static Char* OprndRoom(Line& line, int k, size_t units) {
    static_assert(!kHeap, "a heap buffer is sized by its allocator");
    return line.OprndChH.Room(k - 1, units);
  }
};

using ModelAP = RecordModel<SrcDataA, true>;
using ModelNA = RecordModel<SrcDataA, false>;
using ModelNW = RecordModel<SrcDataW, false>;
using ModelWP = RecordModel<SrcDataW, true>;
