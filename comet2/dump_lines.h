// What the dumps show of the source: the labels at an address and the line at an address.
#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/line_records.h"

// The labels of the lines whose absolute address equals an address, in line order, joined by
// one blank. As a scan over the lines it would stop at the first labelled line beyond the
// address; the index answers the same in logarithmic time, so a dump of n rows stays O(n log n).
template <class Line>
class LabelsAtAdr {
 public:
  using Text = std::basic_string<typename Line::Char>;

  explicit LabelsAtAdr(const std::vector<Line>& lines) : lines_(lines) {
    uint32_t largest = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].LabelStr.empty()) continue;
      const size_t order = labelled_.size();
      labelled_.push_back(i);
      largest = std::max(largest, lines[i].AbsAdr);
      runningMax_.push_back(largest);
      byAdr_.emplace_back(lines[i].AbsAdr, order);
    }
    std::sort(byAdr_.begin(), byAdr_.end());
  }

  Text At(uint32_t adr) const {
    // Labelled lines before the first one beyond adr take part.
    const size_t stop = static_cast<size_t>(
        std::upper_bound(runningMax_.begin(), runningMax_.end(), adr) - runningMax_.begin());
    Text joined;
    auto from = std::lower_bound(byAdr_.begin(), byAdr_.end(), std::make_pair(adr, size_t{0}));
    for (auto it = from; it != byAdr_.end() && it->first == adr && it->second < stop; ++it) {
      if (!joined.empty()) joined += typename Line::Char(' ');
      joined += lines_[labelled_[it->second]].LabelStr;
    }
    return joined;
  }

 private:
  const std::vector<Line>& lines_;
  std::vector<size_t> labelled_;                    // line index of each labelled line
  std::vector<uint32_t> runningMax_;                // largest address up to each labelled line
  std::vector<std::pair<uint32_t, size_t>> byAdr_;  // (address, order among labelled lines)
};

// The line of the std::string pipelines at every address, as a scan per address would find it:
// first the lines from the first program's START on, the first whose words cover the address;
// then, program by program, a line whose one literal covers an address of the program's
// literal area. Built once, so a dump of n rows does not scan the lines n times.
class LineAtAdrA {
 public:
  LineAtAdrA(const std::vector<SrcDataA>& lines, const std::vector<PrgDataA>& prgs);
  int32_t At(uint32_t adr) const { return adr < lineAt_.size() ? lineAt_[adr] : -1; }

 private:
  std::vector<int32_t> lineAt_;
};
