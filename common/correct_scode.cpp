/*
 * Builds and resets the checker's working store and answers a few checked lookups on it. The
 * static-storage constructor writes only the nonzero starting values, while the default
 * constructor zeroes every table first; both end by setting the short words and register names.
 * InitCorrectScode is the full reset: program line ranges, label table, then ClearProgramWork's
 * per-program tables, the DC operand counts and the words again. ClearPrgTablesCS runs only the
 * per-program part, so labels and line ranges survive it. The getters report bad input or
 * oversized memory counts on the console and still return a value.
 */
#include "common/correct_scode.h"

#include <cstring>

#include "common/globals.h"
#include "common/text_utils.h"
#include "platform/console.h"

// On zero tables the full reset writes only these: the rest of it is zero already.
TCorrectScode::TCorrectScode(InStaticStorage) {
  SetUserLocale();
  // -99 is the no-value mark that InitCorrectScode and CopyLabel also use; -1 is the free-entry
  // mark that GetDcLine stops at.
  for (int i = 0; i < kMaxLineN; ++i) LabelValue[i] = -99;
  for (int d = 0; d < kDcLineN; ++d) DcLine[d] = -1;
  InitMsgAndRegNames(*this);
}

TCorrectScode::TCorrectScode() {
  // An instance outside static storage would start with indeterminate arrays, so every table
  // without a member initialiser is zeroed before InitCorrectScode writes the marks.
  std::memset(LabelChH, 0, sizeof LabelChH);
  std::memset(LabelValue, 0, sizeof LabelValue);
  std::memset(LabelUsedN, 0, sizeof LabelUsedN);
  std::memset(OpcodeChH, 0, sizeof OpcodeChH);
  std::memset(OprndChH, 0, sizeof OprndChH);
  std::memset(DcOprndChH, 0, sizeof DcOprndChH);
  std::memset(DcLine, 0, sizeof DcLine);
  std::memset(DcOprndKazu, 0, sizeof DcOprndKazu);
  std::memset(first_word, 0, sizeof first_word);
  std::memset(second_word, 0, sizeof second_word);
  std::memset(word_kazu, 0, sizeof word_kazu);
  std::memset(DcDsPool, 0, sizeof DcDsPool);
  std::memset(LiteralPool, 0, sizeof LiteralPool);
  std::memset(MacroWords, 0, sizeof MacroWords);
  SetUserLocale();
  InitCorrectScode(*this);
}

// The destructor runs the full reset, leaving marks and words as they were after construction.
TCorrectScode::~TCorrectScode() { InitCorrectScode(*this); }

namespace {

void SetWord(char* field, const char* text) { StrCpyRet(field, kWordField, text); }

// The per-program part shared by the full reset and the per-program reset.
void ClearProgramWork(TCorrectScode& c) {
  c.DcDsCursor = 0;
  c.LiteralIndex = 0;
  c.CodeWordKazu = 0;
  c.max_rl_memory_d = 0;
  c.max_rl_memory_l = 0;
  c.MacroWordCursor = 0;
  // Writing a NUL into the first char makes each text empty for NUL-ended readers; the remaining
  // bytes are left as they were.
  for (int i = 0; i < kMaxLineN; ++i) {
    c.OpcodeChH[i][0] = '\0';
    for (auto& field : c.OprndChH[i]) field[0] = '\0';
    c.first_word[i] = 0;
    c.second_word[i] = 0;
    c.word_kazu[i] = 0;
  }
  for (int d = 0; d < kDcLineN; ++d) {
    // Marking every DC entry free makes GetDcLine's search hand out entry 0 first again.
    c.DcLine[d] = -1;
    // Only the 20 used operand slots of each DC line are emptied; slot 21 is not touched.
    for (int j = 0; j < kDcOprndUsed; ++j) c.DcOprndChH[d][j][0] = '\0';
  }
  c.DcLineUsed = 0;
  std::memset(c.DcDsPool, 0, sizeof c.DcDsPool);
  std::memset(c.LiteralPool, 0, sizeof c.LiteralPool);
  std::memset(c.MacroWords, 0, sizeof c.MacroWords);
}

}  // namespace

void InitMsgAndRegNames(TCorrectScode& c) {
  // The null ninth entry ends RegNameChH as a list; the string arrays get only the eight names,
  // entries 8 and 9 are cleared, and entries 10 to 14 keep whatever they held.
  static const char* const kRegNames[9] = {"GR0", "GR1", "GR2", "GR3", "GR4", "GR5", "GR6", "GR7", nullptr};
  SetWord(c.ShortJpnError, "エラー ");
  SetWord(c.ShortJpnWarning, "警告 ");
  SetWord(c.ShortJpnLine, "行目 ");
  SetWord(c.ShortEnuError, "Error: ");
  SetWord(c.ShortEnuWarning, "Warning: ");
  SetWord(c.ShortEnuLine, "line= ");
  c.GRxCommaCheckOn = 1;
  c.MaxLabelLength = 8;
  for (int r = 0; r < 9; ++r) c.RegNameChH[r] = kRegNames[r];
  for (int r = 0; r < 8; ++r) {
    c.RegNameStr[r] = kRegNames[r];
    c.RegNameWStr[r] = StrToWstr(kRegNames[r]);
  }
  for (int r = 8; r < 10; ++r) {
    c.RegNameStr[r].clear();
    c.RegNameWStr[r].clear();
  }
}

void InitCorrectScode(TCorrectScode& c) {
  c.CurPrgStartLine = 0;
  c.CurPrgDataLine = 0;
  c.CurPrgEndLine = 0;
  for (int k = 0; k < kMaxPrgN; ++k) {
    c.PrgStartLine[k] = 0;
    c.PrgDataLine[k] = 0;
    c.PrgEndLine[k] = 0;
  }
  for (int i = 0; i < kMaxLineN; ++i) {
    c.LabelChH[i][0] = '\0';
    c.LabelValue[i] = -99;
    c.LabelUsedN[i] = 0;
  }
  ClearProgramWork(c);
  // DcOprndKazu is cleared here and not in ClearProgramWork, so the per-program reset keeps the
  // operand counts.
  for (int d = 0; d < kDcLineN; ++d) c.DcOprndKazu[d] = 0;
  InitMsgAndRegNames(c);
}

// Always returns 0.
int ClearPrgTablesCS(TCorrectScode& c) {
  ClearProgramWork(c);
  return 0;
}

int TCorrectScode::SetPrgKazuInFile() {
  int32_t kazu = pBasicData->GetPrgKazuInFile();
  // A negative count is only reported; nothing is stored, and 0 is returned either way.
  if (kazu < 0) {
    console::out << "PrgError: kazu is negative. kazu=" << kazu << "  TCorrectScode::SetPrgKazuInFile(int)"
                 << console::endl;
  }
  return 0;
}

int SetPrgEndLineN(int32_t k, int32_t line) {
  // An index outside the program table changes nothing and still returns 0.
  if (k < 0 || k >= kPrgTableN) return 0;
  // The end line is stored as both the end line and the data line, and also in TBasicData's table.
  pCorrectScode->PrgEndLine[k] = line;
  pCorrectScode->PrgDataLine[k] = line;
  pBasicData->EndLineN[k] = line;
  return 0;
}

int32_t TCorrectScode::GetDcLine(int32_t line) {
  int32_t d = 0;
  for (; d < kDcLineN; ++d) {
    if (DcLine[d] == line || DcLine[d] == -1) return d;
  }
  console::out << JpnError << (static_cast<int64_t>(line) + 1) << JpnLine << "An unknown error has happened in GetDcLine(i,b) \n"
               << "between dcdsWordKazu30 and dcdsMemoryIn.  " << console::endl;
  // Callers index the 55-entry DC tables with the result: hand back the last entry.
  return kDcLineN - 1;
}

void TCorrectScode::CountLabelKazuN() {
  int32_t n = 0;
  for (int i = 0; i < kMaxLineN; ++i) {
    // A label counts only if its first byte is an uppercase ASCII letter; the unsigned cast keeps
    // bytes above 127 out of the range test.
    auto c = static_cast<unsigned char>(LabelChH[i][0]);
    if (c >= 'A' && c <= 'Z') ++n;
  }
  LabelKazuInFile = n;
}

int32_t TCorrectScode::Get_first_word(int32_t line) {
  // Out-of-range lines are reported and clamped: above kMaxLineN the entry at kMaxLineN is read,
  // below 0 entry 0 is read.
  if (line > kMaxLineN) {
    console::out << "Prg Error: MaxLine < line Get_firs_word(int)\n"
                 << "line is Corrected to be Maxline." << console::endl;
    return first_word[kMaxLineN];
  }
  if (line < 0) {
    console::out << "PrgError: line < 0  Get_first_word(int)\nline should be positive. It is corrected to be line=0;"
                 << console::endl;
    return first_word[0];
  }
  return first_word[line];
}

int32_t TCorrectScode::Get_max_rl_memory_d() {
  // Each call made while the value exceeds the pool size prints the report and adds one more
  // error, yet still returns the value.
  if (max_rl_memory_d > kMaxMemoryDCDS) {
    ++ErrorKazu;
    console::out << "Prg Error: (MaxMemoryDCDS < max_rl_memory_d)" << console::endl;
    // An empty text makes this print just the base name and line of this check.
    console::out << SrcPosMsgStrA(__FILE__, __LINE__, "") << console::endl;
  }
  return max_rl_memory_d;
}

int32_t TCorrectScode::Get_max_rl_memory_l() {
  // Same check and counting as above, against the literal pool size.
  if (max_rl_memory_l > kMaxMemoryLiteral) {
    ++ErrorKazu;
    console::out << "Prg Error: (MaxMemoryLiteral < max_rl_memory_l)" << console::endl;
    console::out << SrcPosMsgStrA(__FILE__, __LINE__, "") << console::endl;
  }
  return max_rl_memory_l;
}
