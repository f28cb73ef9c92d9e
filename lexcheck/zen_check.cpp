#include "lexcheck/zen_check.h"

#include <type_traits>

#include "common/correct_scode.h"
#include "common/text_utils.h"
#include "lexcheck/char_class.h"
#include "lexcheck/zen_check_messages.h"
#include "platform/codec.h"

namespace {

constexpr size_t kNone = std::string::npos;

template <class CharT>
std::string Cp932Form(const std::basic_string<CharT>& word) {
  if constexpr (std::is_same_v<CharT, char>) return word;
  else return WStrToStr(word);  // a word CP932 cannot hold gives the empty text
}

struct ZenMoziFind {
  int result;
  size_t pos;  // byte offset of the full-width character in the CP932 text
};

// Walks the CP932 text: the first two-byte character ends the walk with a find; a lead byte
// without its second byte is no character of the text and ends it with nothing to report.
ZenMoziFind FindZenMozi(const std::string& t) {
  bool single = false;
  for (size_t i = 0; i < t.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(t[i]);
    if (codec::IsCp932Lead(c)) {
      const bool pair = i + 1 < t.size() && codec::IsCp932Trail(static_cast<unsigned char>(t[i + 1]));
      return pair ? ZenMoziFind{kZenMoziFound, i} : ZenMoziFind{kZenMoziNoText, kNone};
    }
    single = true;
  }
  return {single ? kZenMoziNone : kZenMoziNoText, kNone};
}

// The full-width character check on the word's CP932 form; the wide member that files its
// report gives the 1-based byte position of the find with it.
enum class Filing { None, Filed };

template <class CharT>
int ZenMozi(TCorrectScode& cs, const std::basic_string<CharT>& word, int line, const lex::Msg& msg,
            Filing filing = Filing::None) {
  const ZenMoziFind find = FindZenMozi(Cp932Form(word));
  if (find.result != kZenMoziFound) return find.result;
  const auto lines = lex::Explain<CharT>(cs, msg, {Severity::Error, line, 0, word});
  if constexpr (std::is_same_v<CharT, wchar_t>) {
    if (filing == Filing::Filed) {
      lex::FileReport(kKindWarning, cs, line, QuoteStr(word), lines, static_cast<int32_t>(find.pos + 1));
    }
  }
  cs.Count(Severity::Error);
  return kZenMoziFound;
}

bool IsZenSpaceAt(const std::string& t, size_t i) {
  return lex::CharLenAt(t, i) == 2 && static_cast<unsigned char>(t[i]) == 0x81 &&
         static_cast<unsigned char>(t[i + 1]) == 0x40;
}
bool IsZenSpaceAt(const std::wstring& t, size_t i) { return t[i] == L'\x3000'; }

// Offset of the first full-width blank, whole character by whole character; npos when none.
template <class CharT>
size_t FindZenSpace(const std::basic_string<CharT>& t) {
  for (size_t i = 0; i < t.size(); i += lex::CharLenAt(t, i)) {
    if (IsZenSpaceAt(t, i)) return i;
  }
  return kNone;
}

// The string members: one console line; the wide one files its report. Result: the 1-based
// position of the find, 0 when there is none.
template <class CharT>
int ZenSpaceStr(TCorrectScode& cs, const std::basic_string<CharT>& word, int line) {
  const size_t at = FindZenSpace(word);
  if (at == kNone) return 0;
  const auto lines = lex::Explain<CharT>(cs, lex::kZenSpaceStr, {Severity::Error, line, 0, word});
  if constexpr (std::is_same_v<CharT, wchar_t>) lex::FileReport(kKindError, cs, line, std::wstring(), lines, 0);
  cs.Count(Severity::Error);
  return static_cast<int>(at + 1);
}

// The text members, on the wide form of the word: a console line per text line, filed.
int ZenSpaceText(TCorrectScode& cs, const std::wstring& word, int line) {
  if (FindZenSpace(word) == kNone) return 0;
  const auto lines = lex::Explain<wchar_t>(cs, lex::kZenSpaceText, {Severity::Error, line, 0, word});
  lex::FileReport(kKindError, cs, line, QuoteStrW(word), lines, 0);
  cs.Count(Severity::Error);
  return 1;
}

}  // namespace

int AnalystZenKMoziA(TCorrectScode& cs, const char* word, int line) {
  return word == nullptr ? kZenMoziNoText : ZenMozi(cs, std::string(word), line, lex::kZenMoziNarrow);
}

int AnalystZenKakuMoziStrA(TCorrectScode& cs, const std::string& word, int line) {
  return ZenMozi(cs, word, line, lex::kZenMoziNarrow);
}

int AnalystZenKakuMoziStrW(TCorrectScode& cs, const std::wstring& word, int line) {
  return ZenMozi(cs, word, line, lex::kZenMoziWideStr);
}

int AnalystZenKMoziW(TCorrectScode& cs, const wchar_t* word, int line) {
  return word == nullptr ? kZenMoziNoText : ZenMozi(cs, std::wstring(word), line, lex::kZenMoziWideText, Filing::Filed);
}

int AnalystZenKSpace20(TCorrectScode& cs, const char* word, int line) {
  return word == nullptr ? 0 : ZenSpaceText(cs, StrToWstr(word), line);
}

int AnalystZenKSpace20W(TCorrectScode& cs, const wchar_t* word, int line) {
  return word == nullptr ? 0 : ZenSpaceText(cs, word, line);
}

int AnalystZenKSpace20NA(TCorrectScode& cs, const std::string& word, int line) { return ZenSpaceStr(cs, word, line); }
int AnalystZenKSpace20NW(TCorrectScode& cs, const std::wstring& word, int line) { return ZenSpaceStr(cs, word, line); }
int AnalystZenKSpace20ValNW(TCorrectScode& cs, std::wstring word, int line) {
  return AnalystZenKSpace20NW(cs, word, line);
}
