/*
 * Answers PrgNamed and LabelledLine either by a scan or, inside a NamesFixed scope, from indexes
 * owned by the outermost live scope that fixes those names. Scopes form a stack through
 * g_innermost and outer_, so they must end in the reverse order of their creation. An index
 * records the data pointer and size of the vector it was built from, and it is rebuilt when either
 * changes. Edits that keep both unchanged are not seen, and the scope's promise is what covers
 * them. Label indexes are built lazily, one for each (first, end, form) range asked for.
 */
#include "common/name_lookup.h"

#include <map>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "common/text_utils.h"

namespace lookup {
namespace {

template <class CharT>
using Text = std::basic_string<CharT>;

// Each name's first two programs in file order (-1: none), so that skipping one program still
// leaves the first other one.
template <class CharT>
struct PrgIndex {
  // The vector's data pointer and size when the index was built; a different store or size causes
  // a rebuild.
  const void* store = nullptr;
  size_t size = 0;
  // For each name, its first and second program; the second is -1 when the name occurs once.
  std::unordered_map<Text<CharT>, std::pair<int, int>> firstTwo;
};

// Each label's first line, per range of lines and label form.
template <class CharT>
struct LabelIndex {
  const void* store = nullptr;
  size_t size = 0;
  std::map<std::tuple<size_t, size_t, LabelForm>, std::unordered_map<Text<CharT>, size_t>> ranges;
};

// The innermost live scope, or null outside every scope.
NamesFixed* g_innermost = nullptr;

template <class CharT>
Text<CharT> LabelIn(const Text<CharT>& stored, LabelForm form) {
  return form == LabelForm::Trimmed ? TrimFrontBlank(TrimBackBlank(stored)) : stored;
}

}  // namespace

struct NamesFixed::Indexes {
  PrgIndex<char> prgsA;
  PrgIndex<wchar_t> prgsW;
  LabelIndex<char> labelsA;
  LabelIndex<wchar_t> labelsW;

  PrgIndex<char>& Prgs(char) { return prgsA; }
  PrgIndex<wchar_t>& Prgs(wchar_t) { return prgsW; }
  LabelIndex<char>& Labels(char) { return labelsA; }
  LabelIndex<wchar_t>& Labels(wchar_t) { return labelsW; }
};

NamesFixed::NamesFixed(unsigned fixed) : fixed_(fixed), outer_(g_innermost) { g_innermost = this; }

NamesFixed::~NamesFixed() { g_innermost = outer_; }

NamesFixed::Indexes* NamesFixed::For(unsigned what) {
  NamesFixed* outermost = nullptr;
  // Each later match overwrites the earlier one, so the last match found is the outermost. For
  // example, with an outer scope fixing 1 and an inner scope fixing 3, For(kLabels) gives the
  // inner scope, because 1 & 2 is not 2.
  for (NamesFixed* s = g_innermost; s != nullptr; s = s->outer_) {
    if ((s->fixed_ & what) == what) outermost = s;
  }
  if (outermost == nullptr) return nullptr;
  // A scope's indexes are made only when a lookup first reaches it.
  if (!outermost->indexes_) outermost->indexes_ = std::make_unique<Indexes>();
  return outermost->indexes_.get();
}

namespace {

template <class Prg, class CharT>
int PrgNamedIn(const std::vector<Prg>& prgs, const Text<CharT>& name, int self) {
  NamesFixed::Indexes* fixed = NamesFixed::For(kPrgNames);
  if (fixed == nullptr) {
    for (size_t q = 0; q < prgs.size(); ++q) {
      if (static_cast<int>(q) != self && prgs[q].PrgName == name) return static_cast<int>(q);
    }
    return -1;
  }
  PrgIndex<CharT>& index = fixed->Prgs(CharT());
  if (index.store != prgs.data() || index.size != prgs.size()) {
    index = PrgIndex<CharT>{prgs.data(), prgs.size(), {}};
    for (size_t q = 0; q < prgs.size(); ++q) {
      const auto placed = index.firstTwo.try_emplace(prgs[q].PrgName, static_cast<int>(q), -1);
      std::pair<int, int>& two = placed.first->second;
      // Only the second occurrence is recorded: names A, B, A, A at 0 to 3 give A the pair (0, 2).
      if (!placed.second && two.second < 0) two.second = static_cast<int>(q);
    }
  }
  const auto found = index.firstTwo.find(name);
  if (found == index.firstTwo.end()) return -1;
  // With A at (0, 2): self 0 gives 2, self 2 gives 0, and self -1 gives 0. A name found only at
  // self gives -1.
  return found->second.first != self ? found->second.first : found->second.second;
}

template <class Line, class CharT>
int64_t LabelledLineIn(const std::vector<Line>& lines, size_t first, size_t end, const Text<CharT>& label,
                       LabelForm form) {
  // The index skips empty keys, so this keeps the scan path consistent with it.
  if (label.empty()) return -1;
  // When first is at or past end, the range is empty and the result is -1.
  if (end > lines.size()) end = lines.size();
  NamesFixed::Indexes* fixed = NamesFixed::For(kLabels);
  if (fixed == nullptr) {
    for (size_t i = first; i < end; ++i) {
      const Text<CharT>& stored = lines[i].LabelStr;
      if (form == LabelForm::AsStored ? stored == label : LabelIn(stored, form) == label) return static_cast<int64_t>(i);
    }
    return -1;
  }
  LabelIndex<CharT>& index = fixed->Labels(CharT());
  // A store change drops the cached maps for every range and form.
  if (index.store != lines.data() || index.size != lines.size()) index = LabelIndex<CharT>{lines.data(), lines.size(), {}};
  const auto placed = index.ranges.try_emplace(std::make_tuple(first, end, form));
  auto& firstLine = placed.first->second;
  // Only a newly inserted range key builds its map; later lookups of the same range reuse it.
  if (placed.second) {
    for (size_t i = first; i < end; ++i) {
      Text<CharT> key = LabelIn(lines[i].LabelStr, form);
      // try_emplace keeps a label's first line, which matches the order of a front-to-back scan.
      if (!key.empty()) firstLine.try_emplace(std::move(key), i);
    }
  }
  const auto found = firstLine.find(label);
  return found == firstLine.end() ? -1 : static_cast<int64_t>(found->second);
}

}  // namespace

int PrgNamed(const std::vector<PrgDataA>& prgs, const std::string& name, int self) {
  return PrgNamedIn(prgs, name, self);
}
int PrgNamed(const std::vector<PrgDataW>& prgs, const std::wstring& name, int self) {
  return PrgNamedIn(prgs, name, self);
}

int64_t LabelledLine(const std::vector<SrcDataA>& lines, size_t first, size_t end, const std::string& label,
                     LabelForm form) {
  return LabelledLineIn(lines, first, end, label, form);
}
int64_t LabelledLine(const std::vector<SrcDataW>& lines, size_t first, size_t end, const std::wstring& label,
                     LabelForm form) {
  return LabelledLineIn(lines, first, end, label, form);
}

}  // namespace lookup
