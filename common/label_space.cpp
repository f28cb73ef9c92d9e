/*
 * Manages the heap arrays of the single TLabelSpace and fills them from the checker's label table.
 * CopyLabel frees the old arrays and allocates room for the checker's label count plus spare
 * entries. It then copies each label whose first byte is A to Z, writes the end marker after the
 * last copy, and reports when the copied count differs from the checker's.
 */
#include "common/label_space.h"

#include <new>

#include "common/correct_scode.h"
#include "common/globals.h"
#include "common/text_utils.h"
#include "platform/console.h"

void TLabelSpace::Init() {
  // What the arrays held is released first, so nothing is lost track of.
  Release();
  LabelKazuInFile = 0;
}

int TLabelSpace::Release() {
  delete[] LabelName;
  delete[] LabelValue;
  LabelName = nullptr;
  LabelValue = nullptr;
  // Null pointers with Capacity 0 make ForEachAt visit nothing, and allow a second Release.
  Capacity = 0;
  return 0;
}

int CopyLabel() {
  TLabelSpace& t = *pLabelSpace;
  TCorrectScode& c = *pCorrectScode;
  t.Release();
  int32_t n = c.LabelKazuInFile < 0 ? 0 : c.LabelKazuInFile;
  t.LabelKazuInFile = n;
  int32_t capacity = n + kLabelSpaceExtra;
  t.LabelName = new (std::nothrow) char[capacity][kLabelNameField];
  t.LabelValue = new (std::nothrow) int32_t[capacity];
  // On a failed allocation both arrays are released and the table is left empty, still returning
  // 0.
  if (t.LabelName == nullptr || t.LabelValue == nullptr) {
    t.Release();
    t.LabelKazuInFile = 0;
    return 0;
  }
  t.Capacity = capacity;
  for (int32_t k = 0; k < capacity; ++k) {
    t.LabelName[k][0] = '\0';
    t.LabelValue[k] = -99;
  }
  int32_t copied = 0;
  for (int i = 0; i < kMaxLineN; ++i) {
    auto first = static_cast<unsigned char>(c.LabelChH[i][0]);
    if (first < 'A' || first > 'Z') continue;
    // Keep one entry for the end markers whatever the count said.
    if (copied >= capacity - 1) break;
    // Names are cut to 14 characters to fit the field with its NUL.
    StrCpyRet(t.LabelName[copied], kLabelNameField, std::string(c.LabelChH[i]).substr(0, kLabelNameField - 1).c_str());
    t.LabelValue[copied] = c.LabelValue[i];
    ++copied;
  }
  t.LabelName[copied][0] = static_cast<char>(0xFF);
  t.LabelName[copied][1] = '\0';
  t.LabelValue[copied] = -1;
  if (copied != n) {
    console::out << "Prg Error: CorrectScodeとLabelSpaceで求めたLabelKazuInFileが一致しない。" << console::endl;
    console::out << "LabelKazuInFile(TLabelSpace::, CorrectScoed::)=(" << copied << ", " << n << ")" << console::endl;
    console::out << "CopyLabel(), LabelSpace  ADD36CB0" << console::endl;
  }
  return 0;
}
