/*
 * Fills a TCommonText with its dump-file names and the narrow and wide report words of both
 * languages, keeps its severity counters, and builds report heads from those words. WordText is
 * the single lookup: IsJapanese picks the Jpn or Enu member, and the template's character type
 * picks the char array or the wstring. SeverityWord, ReportHead and ConstReportHead build on it in
 * that order. Heads put the one-based number before the word in Japanese, and after it in English
 * followed by a colon. SrcPosStrA and its kin build location texts for internal reports.
 */
#include "common/common_text.h"

#include "common/globals.h"
#include "common/text_utils.h"

namespace {

// Copies at most size - 1 characters and always writes a closing NUL, so a longer text is cut;
// size must be at least 1, because field[i] is written even for an empty text.
void CopyField(char* field, size_t size, const char* text) {
  size_t i = 0;
  for (; text[i] != '\0' && i + 1 < size; ++i) field[i] = text[i];
  field[i] = '\0';
}

// Index + 1 as shown to the user; worked out in 64 bits so that no index overflows.
template <class CharT>
std::basic_string<CharT> OneBased(int32_t index) {
  // Example: index 4 gives "5"; index 2147483647 gives "2147483648", which no int32 could hold.
  std::string digits = std::to_string(static_cast<int64_t>(index) + 1);
  // Widens the digit text one char per unit, which keeps its meaning because digits are ASCII.
  return std::basic_string<CharT>(digits.begin(), digits.end());
}

template <class CharT>
std::basic_string<CharT> Lit(const char* ascii) {
  // Same unit-by-unit widening as OneBased, so only ASCII literals such as ": " belong here.
  return std::basic_string<CharT>(ascii, ascii + std::char_traits<char>::length(ascii));
}

}  // namespace

// Lang 0 makes IsJapanese true, so a new object reports in Japanese until Lang is set.
TCommonText::TCommonText() : Lang(0) {
  CopyField(AssembledFileName, sizeof AssembledFileName, "aaAssembledRegMry.txt");
  CopyField(ResultantFileName, sizeof ResultantFileName, "aaResultantRegMry.txt");
  CopyField(JpnError, sizeof JpnError, "エラー： ");
  CopyField(JpnWarning, sizeof JpnWarning, "警告： ");
  CopyField(JpnNote, sizeof JpnNote, "注意： ");
  CopyField(JpnMemo, sizeof JpnMemo, "メモ： ");
  CopyField(JpnLine, sizeof JpnLine, " 行目： ");
  CopyField(JpnConst, sizeof JpnConst, " 番目の定数： ");
  CopyField(EnuError, sizeof EnuError, "Error : ");
  CopyField(EnuWarning, sizeof EnuWarning, "Warning : ");
  CopyField(EnuNote, sizeof EnuNote, "Note : ");
  // In English a memo gets the same heading word as a note.
  CopyField(EnuMemo, sizeof EnuMemo, "Note : ");
  CopyField(EnuLine, sizeof EnuLine, "line ");
  CopyField(EnuConstNr, sizeof EnuConstNr, " Constant Nr=");
  JpnErrorW = L"エラー： ";
  JpnWarningW = L"警告： ";
  JpnNoteW = L"注意： ";
  JpnMemoW = L"メモ： ";
  JpnLineW = L" 行目： ";
  JpnConstW = L" 番目の定数： ";
  EnuErrorW = L"Error : ";
  EnuWarningW = L"Warning : ";
  EnuNoteW = L"Note : ";
  EnuMemoW = L"Note : ";
  EnuLineW = L"line ";
  EnuConstNrW = L" Constant Nr=";
  // Sets all six counters to 0, including the two reserved ones.
  ClearCounters();
  SetUserLocale();
}

TCommonText::~TCommonText() { ClearCounters(); }

void TCommonText::ClearCounters() {
  ErrorKazu = 0;
  WarningKazu = 0;
  NoteKazu = 0;
  MemoKazu = 0;
  ReservedKazu1 = 0;
  ReservedKazu2 = 0;
}

// A value outside the four named severities matches no case and changes no counter.
void TCommonText::Count(Severity severity) {
  switch (severity) {
    case Severity::Error: ++ErrorKazu; break;
    case Severity::Warning: ++WarningKazu; break;
    case Severity::Note: ++NoteKazu; break;
    case Severity::Memo: ++MemoKazu; break;
  }
}

// Each case sets both pointers, so either instantiation finds its text; the char form copies the
// NUL-ended field into a new string and the wchar_t form copies the wstring.
template <class CharT>
std::basic_string<CharT> WordText(const TCommonText& obj, ReportWord word) {
  const bool jpn = obj.IsJapanese();
  const char* narrow = nullptr;
  const std::wstring* wide = nullptr;
  switch (word) {
    case ReportWord::Error: narrow = jpn ? obj.JpnError : obj.EnuError; wide = jpn ? &obj.JpnErrorW : &obj.EnuErrorW; break;
    case ReportWord::Warning: narrow = jpn ? obj.JpnWarning : obj.EnuWarning; wide = jpn ? &obj.JpnWarningW : &obj.EnuWarningW; break;
    case ReportWord::Note: narrow = jpn ? obj.JpnNote : obj.EnuNote; wide = jpn ? &obj.JpnNoteW : &obj.EnuNoteW; break;
    case ReportWord::Memo: narrow = jpn ? obj.JpnMemo : obj.EnuMemo; wide = jpn ? &obj.JpnMemoW : &obj.EnuMemoW; break;
    case ReportWord::Line: narrow = jpn ? obj.JpnLine : obj.EnuLine; wide = jpn ? &obj.JpnLineW : &obj.EnuLineW; break;
    case ReportWord::Const: narrow = jpn ? obj.JpnConst : obj.EnuConstNr; wide = jpn ? &obj.JpnConstW : &obj.EnuConstNrW; break;
  }
  // if constexpr discards the branch for the other character type, so the char instantiation never
  // tries to return a wstring, and the reverse.
  if constexpr (std::is_same_v<CharT, char>) return narrow;
  else return *wide;
}

template <class CharT>
std::basic_string<CharT> SeverityWord(const TCommonText& obj, Severity severity) {
  switch (severity) {
    case Severity::Error: return WordText<CharT>(obj, ReportWord::Error);
    case Severity::Warning: return WordText<CharT>(obj, ReportWord::Warning);
    case Severity::Note: return WordText<CharT>(obj, ReportWord::Note);
    // Memo, and any value outside the enum, falls through to the memo word.
    case Severity::Memo: break;
  }
  return WordText<CharT>(obj, ReportWord::Memo);
}

template <class CharT>
std::basic_string<CharT> ReportHead(const TCommonText& obj, Severity severity, int32_t lineIndex) {
  std::basic_string<CharT> head = SeverityWord<CharT>(obj, severity);
  if (obj.IsJapanese()) {
    head += OneBased<CharT>(lineIndex);
    head += WordText<CharT>(obj, ReportWord::Line);
  } else {
    head += WordText<CharT>(obj, ReportWord::Line);
    head += OneBased<CharT>(lineIndex);
    head += Lit<CharT>(": ");
  }
  return head;
}

// Appends the constant part to a full ReportHead, so the line part always comes first and has the
// same form as a plain line report.
template <class CharT>
std::basic_string<CharT> ConstReportHead(const TCommonText& obj, Severity severity, int32_t lineIndex,
                                         int32_t constIndex) {
  std::basic_string<CharT> head = ReportHead<CharT>(obj, severity, lineIndex);
  if (obj.IsJapanese()) {
    head += OneBased<CharT>(constIndex);
    head += WordText<CharT>(obj, ReportWord::Const);
  } else {
    head += WordText<CharT>(obj, ReportWord::Const);
    head += OneBased<CharT>(constIndex);
    head += Lit<CharT>(": ");
  }
  return head;
}

// The templates are only declared in the header, so these lines emit the char and wchar_t forms of
// all four for other files to link against.
template std::string WordText<char>(const TCommonText&, ReportWord);
template std::wstring WordText<wchar_t>(const TCommonText&, ReportWord);
template std::string SeverityWord<char>(const TCommonText&, Severity);
template std::wstring SeverityWord<wchar_t>(const TCommonText&, Severity);
template std::string ReportHead<char>(const TCommonText&, Severity, int32_t);
template std::wstring ReportHead<wchar_t>(const TCommonText&, Severity, int32_t);
template std::string ConstReportHead<char>(const TCommonText&, Severity, int32_t, int32_t);
template std::wstring ConstReportHead<wchar_t>(const TCommonText&, Severity, int32_t, int32_t);

namespace {
// Internal reports name the reporting source file; the build machine's folders are not shown.
const char* BaseName(const char* path) {
  // A null path gives an empty name; both separators count, so "dir\\x.cpp" and "dir/x.cpp" both
  // give "x.cpp".
  if (path == nullptr) return "";
  const char* base = path;
  for (const char* p = path; *p; ++p) {
    if (*p == '/' || *p == '\\') base = p + 1;
  }
  return base;
}
}  // namespace

std::string SrcPosStrA(const char* path, int32_t line) {
  // Layout: base name, a space, "line=", the number text from IntToStrA, and a trailing space so a
  // message can follow directly.
  return std::string(BaseName(path)) + " " + "line=" + IntToStrA(line) + " ";
}

std::string SrcPosMsgStrA(const char* path, int32_t line, const char* text) {
  // A null text counts as empty.
  return SrcPosStrA(path, line) + (text ? text : "");
}

// These take their arguments by value and do nothing, returning an empty string where a string is
// due.
void SrcPosStub(std::string, int) {}

std::string StrStubA(std::string) { return std::string(); }

std::string SrcPosMsgStrStub(std::string, int, std::string, std::string) { return std::string(); }
