// Base part of every large state object: language, dump-file names, the words that begin every
// fault report, and the four counters. Also the one form of a fault report's head and the
// location texts of internal-consistency reports.
#pragma once
#include <cstdint>
#include <string>

// Narrow words are CP932 at run time; the largest is 14 bytes, the fields hold 32 and a NUL.
inline constexpr int kWordField = 33;
inline constexpr int kFileNameField = 55;

enum class Severity { Error, Warning, Note, Memo };

class TCommonText {
 public:
  TCommonText();
  ~TCommonText();
  TCommonText(const TCommonText&) = default;
  TCommonText& operator=(const TCommonText&) = default;

  void ClearCounters();
  // Adds 1 to the counter of the severity.
  void Count(Severity severity);
  bool IsJapanese() const { return Lang == 0; }

  int32_t Lang;
  char AssembledFileName[kFileNameField];
  char ResultantFileName[kFileNameField];

  char JpnError[kWordField];
  char JpnWarning[kWordField];
  char JpnNote[kWordField];
  char JpnMemo[kWordField];
  char JpnLine[kWordField];
  char JpnConst[kWordField];
  char EnuError[kWordField];
  char EnuWarning[kWordField];
  char EnuNote[kWordField];
  char EnuMemo[kWordField];
  char EnuLine[kWordField];
  char EnuConstNr[kWordField];

  std::wstring JpnErrorW;
  std::wstring JpnWarningW;
  std::wstring JpnNoteW;
  std::wstring JpnMemoW;
  std::wstring JpnLineW;
  std::wstring JpnConstW;
  std::wstring EnuErrorW;
  std::wstring EnuWarningW;
  std::wstring EnuNoteW;
  std::wstring EnuMemoW;
  std::wstring EnuLineW;
  std::wstring EnuConstNrW;

  int32_t ErrorKazu;
  int32_t WarningKazu;
  int32_t NoteKazu;
  int32_t MemoKazu;
  int32_t ReservedKazu1;  // no report raises these two
  int32_t ReservedKazu2;
};

// The language argument of the collected records: 0 Japanese, 1 English.
inline int32_t LangOf(const TCommonText& obj) { return obj.IsJapanese() ? 0 : 1; }

// The twelve words by meaning; the object's language picks Jpn or Enu.
enum class ReportWord { Error, Warning, Note, Memo, Line, Const };
template <class CharT>
std::basic_string<CharT> WordText(const TCommonText& obj, ReportWord word);

// The severity's prefix word in the object's language ("エラー： ", "Error : ", ...).
template <class CharT>
std::basic_string<CharT> SeverityWord(const TCommonText& obj, Severity severity);

// Head of a report about line index i (shown as i + 1):
// Japanese «エラー： 5 行目： », English «Error : line 5: ».
template <class CharT>
std::basic_string<CharT> ReportHead(const TCommonText& obj, Severity severity, int32_t lineIndex);

// Head of a report about the k-th (0-based) constant of a DC line:
// «エラー： 5 行目： 2 番目の定数： », «Error : line 5:  Constant Nr=2: ».
template <class CharT>
std::basic_string<CharT> ConstReportHead(const TCommonText& obj, Severity severity, int32_t lineIndex,
                                         int32_t constIndex);

// Location texts of internal-consistency reports. The path is shown as its base name.
std::string SrcPosStrA(const char* path, int32_t line);
std::string SrcPosMsgStrA(const char* path, int32_t line, const char* text);
// Release forms: they take a location and give nothing.
void SrcPosStub(std::string path, int line);
std::string StrStubA(std::string text);
std::string SrcPosMsgStrStub(std::string path, int line, std::string name, std::string tag);
