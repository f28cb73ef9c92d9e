// The label table of the char-array pipeline, built after its link for its dump: name and
// address per label, in line order, with end markers (a name starting 0xFF, the value -1).
#pragma once
#include <cstdint>

inline constexpr int kLabelNameField = 15;
inline constexpr int kLabelSpaceExtra = 10;  // entries beyond the label count

// No constructor: it lives in zero-initialised static storage.
struct TLabelSpace {
  ~TLabelSpace() { Release(); }

  void Init();
  int Release();
  // Labels whose value equals adr, in table order; calls f(name) for each.
  template <class F>
  void ForEachAt(int32_t adr, F f) const {
    for (int32_t i = 0; i < LabelKazuInFile && i < Capacity && LabelValue != nullptr && LabelName != nullptr; ++i) {
      if (LabelValue[i] == adr) f(LabelName[i]);
    }
  }

  int32_t LabelKazuInFile;
  char (*LabelName)[kLabelNameField];
  int32_t* LabelValue;
  int32_t Capacity;  // entries allocated in each array
};

int CopyLabel();
