// Lookups by name in the record stores: a program by its name, and a line of a range by its
// label. Each answers the first match in file order, as a scan from the front would.
//
// A scan costs the length of the store, and a file of many programs or a long program looks up
// a name for nearly every line. Where a NamesFixed scope promises that no program's name (and,
// if it says so, no line's label) changes while it lives, a lookup builds its index once in the
// outermost such scope and answers from it; outside any scope it scans.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/line_records.h"
#include "common/records.h"

namespace lookup {

enum Fixed : unsigned { kPrgNames = 1, kLabels = 2 };

class NamesFixed {
 public:
  explicit NamesFixed(unsigned fixed);
  ~NamesFixed();
  NamesFixed(const NamesFixed&) = delete;
  NamesFixed& operator=(const NamesFixed&) = delete;

  struct Indexes;
  // The indexes of the outermost live scope that fixes `what`; null when none does.
  static Indexes* For(unsigned what);

 private:
  unsigned fixed_;
  std::unique_ptr<Indexes> indexes_;
  NamesFixed* outer_;
};

// The first program other than program `self` (-1: any program) whose name is `name`; -1 when
// there is none.
int PrgNamed(const std::vector<PrgDataA>& prgs, const std::string& name, int self);
int PrgNamed(const std::vector<PrgDataW>& prgs, const std::wstring& name, int self);

// How a line's label is compared: as it is stored, or without the blanks and TABs at its ends.
// A label that is empty in that form never matches.
enum class LabelForm { AsStored, Trimmed };

// The first line of [first, end) whose label is `label`; -1 when there is none.
int64_t LabelledLine(const std::vector<SrcDataA>& lines, size_t first, size_t end, const std::string& label,
                     LabelForm form);
int64_t LabelledLine(const std::vector<SrcDataW>& lines, size_t first, size_t end, const std::wstring& label,
                     LabelForm form);

}  // namespace lookup
