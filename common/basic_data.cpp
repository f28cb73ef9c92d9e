/*
 * Builds, checks and resets the source-data object. The static-storage constructor sets the editor
 * path and empties the record vectors, and it relies on zeroed storage for the char-array tables.
 * The ordinary constructor delegates to it and then zeros those tables itself. The getters answer
 * an index out of range with a message and a fixed failure value. The A and W clears empty one
 * pipeline's vectors along with the shared counters, and ResetBasicDataH also refills the
 * char-array tables.
 */
#include "common/basic_data.h"

#include <cstring>

#include "common/globals.h"
#include "common/text_utils.h"
#include "platform/console.h"

TBasicData::TBasicData(InStaticStorage) {
  TextEditorPath[0] = "notepad.exe";
  SetUserLocale();
  ClearVecDataA(*this);
  ClearVecDataW(*this);
}

TBasicData::TBasicData() : TBasicData(kInStaticStorage) {
  std::memset(SrcFilePathChH, 0, sizeof SrcFilePathChH);
  std::memset(SrcLineChH, 0, sizeof SrcLineChH);
  std::memset(LineAdrN, 0, sizeof LineAdrN);
  std::memset(AdrLineN, 0, sizeof AdrLineN);
  std::memset(PrgNameN, 0, sizeof PrgNameN);
  std::memset(PrgCalledN, 0, sizeof PrgCalledN);
  std::memset(PrgNameLineN, 0, sizeof PrgNameLineN);
  std::memset(StartLineN, 0, sizeof StartLineN);
  std::memset(EndLineN, 0, sizeof EndLineN);
  std::memset(PrgSizeN, 0, sizeof PrgSizeN);
  std::memset(PrgBaseN, 0, sizeof PrgBaseN);
}

TBasicData::~TBasicData() = default;

void TBasicData::SetPrgKazuInFile(int32_t kazu) {
  // A negative count is reported but still stored.
  if (kazu < 0) {
    console::out << "PrgError: kazu is negative. kazu=" << kazu << "  TBasicData::SetPrgKazuInFile(int)"
                 << console::endl;
  }
  PrgKazuInFile = kazu;
}

// An index past the program count, or outside the table, is reported and answered with the
// failure value.
int32_t TBasicData::GetStartLine(int32_t i) const {
  // Checking kPrgTableN as well as the program count means a count larger than the table still
  // cannot read past StartLineN.
  if (PrgKazuInFile <= i || i < 0 || i >= kPrgTableN) {
    console::out << "Prg Error: (b->GetPrgKazuInFile() <= i) GetStartLine()";
    return -9990;
  }
  return StartLineN[i];
}

int32_t TBasicData::GetEndLine(int32_t i) const {
  if (PrgKazuInFile <= i || i < 0 || i >= kPrgTableN) {
    console::out << "Prg Error; (b->GetPrgKazuInFile() <= i) GetEndLine()";
    return -9991;
  }
  return EndLineN[i];
}

int32_t TBasicData::GetLineNoA(int32_t i) const {
  // An index outside vecSrcA is reported and answered with 0, which cannot be told apart from a
  // line of program 0.
  if (i >= 0 && static_cast<size_t>(i) < vecSrcA.size()) return vecSrcA[i].PrgNo;
  console::out << "Prg. Error: (vecSrcW.size() < line)" << console::endl;
  console::out << "Temp: return 0;  5793E102" << console::endl;
  return 0;
}

int32_t TBasicData::GetLineNoW(int32_t i) const {
  if (i >= 0 && static_cast<size_t>(i) < vecSrcW.size()) return vecSrcW[i].PrgNo;
  console::wout << L"Prg. Error: (vecSrcW.size() < line)" << console::endl;
  console::wout << L"Temp: return 0;  41D6" << console::endl;
  return 0;
}

void TBasicData::SetTextEdIndex(int32_t index) {
  // Only indexes 0 to 2 are kept; any other is reported and replaced by 0.
  if (index < 0 || index > 2) {
    console::out << "PrgError: index < 0 || 2 < index" << console::endl;
    console::out << "The index was corrected to be zero." << console::endl;
    console::out << "TBasicData::SetTextEdIndex(int)" << console::endl;
    index = 0;
  }
  TextEdIndex = index;
}

void ClearVecDataA(TBasicData& b) {
  // ReservedEnd, the path and the program counters are shared, so clearing either pipeline also
  // resets them for the other one.
  b.vecSrcA.clear();
  b.vecPrgA.clear();
  b.ReservedEnd = 0;
  b.SrcFilePathChH[0] = '\0';
  b.PrgKazuInFile = 0;
  b.CurPrgN = 0;
  SetUserLocale();
}

void ClearVecDataW(TBasicData& b) {
  b.vecSrcW.clear();
  b.vecPrgW.clear();
  b.ReservedEnd = 0;
  b.SrcFilePathChH[0] = '\0';
  b.PrgKazuInFile = 0;
  b.CurPrgN = 0;
  SetUserLocale();
}

namespace {
template <class Line>
void ClearLineVectors(std::vector<Line>& lines) {
  // Each line's inner vectors are emptied before ClearVecDataA or ClearVecDataW clears the outer
  // vector.
  for (Line& line : lines) {
    line.vecLiteConst.clear();
    line.vecOprndAtDC.clear();
    line.vecWord.clear();
  }
}
}  // namespace

void ClearAllVecDataA() {
  ClearLineVectors(pBasicData->vecSrcA);
  ClearVecDataA(*pBasicData);
}

void ClearAllVecDataW() {
  ClearLineVectors(pBasicData->vecSrcW);
  ClearVecDataW(*pBasicData);
}

void ResetBasicDataH(TBasicData& b) {
  SetUserLocale();
  b.TextEditorPath[0] = "notepad.exe";
  b.vecSrcW.clear();
  b.vecSrcA.clear();
  b.vecPrgA.clear();
  b.vecPrgW.clear();
  b.ReservedEnd = 0;
  b.SrcFilePathChH[0] = '\0';
  b.PrgKazuInFile = 0;
  b.CurPrgN = 0;
  for (int k = 0; k < kMaxPrgN; ++k) {
    b.PrgNameN[k][0] = '\0';
    b.PrgCalledN[k] = 0;
    // A program with no name line holds -999. The maps are filled with the size of the other
    // table, which is not a valid index into it: LineAdrN gets kMaxMemoryN and AdrLineN gets
    // kMaxLineN.
    b.PrgNameLineN[k] = -999;
    b.StartLineN[k] = 0;
    b.EndLineN[k] = 0;
    b.PrgBaseN[k] = 0;
  }
  for (int i = 0; i < kMaxLineN; ++i) {
    b.SrcLineChH[i][0] = '\0';
    b.LineAdrN[i] = kMaxMemoryN;
  }
  for (int a = 0; a < kMaxMemoryN; ++a) b.AdrLineN[a] = kMaxLineN;
}
