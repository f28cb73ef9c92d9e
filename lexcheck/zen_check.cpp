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
  else return WStrToStr(word);  // a character CP932 cannot hold is a '?', a single-byte one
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

// The full-width character check on the word's CP932 form. The record of a filed report holds
// the 1-based byte position of the find.
template <class CharT>
int ZenMozi(TCorrectScode& cs, const std::basic_string<CharT>& word, int line, const lexmsg::Message& msg) {
  const ZenMoziFind find = FindZenMozi(Cp932Form(word));
  if (find.result != kZenMoziFound) return find.result;
  lexmsg::Slots<CharT> slots(cs, line);
  slots.filedPos = static_cast<int32_t>(find.pos + 1);
  lexmsg::Emit(cs, msg, slots.Set(MSG_QTOKEN, QuoteStr(word)));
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

// Reports the first full-width blank of the word, if any; its offset, npos when there is none.
template <class CharT>
size_t ZenSpace(TCorrectScode& cs, const std::basic_string<CharT>& word, int line, const lexmsg::Message& msg) {
  const size_t at = FindZenSpace(word);
  if (at != kNone) lexmsg::Emit(cs, msg, lexmsg::Slots<CharT>(cs, line).Set(MSG_QTOKEN, QuoteStr(word)));
  return at;
}

// The string members answer the 1-based position of the find, the text members 1; both 0 when
// there is none.
template <class CharT>
int ZenSpaceStr(TCorrectScode& cs, const std::basic_string<CharT>& word, int line) {
  const size_t at = ZenSpace(cs, word, line, lexmsg::kZenSpaceStr);
  return at == kNone ? 0 : static_cast<int>(at + 1);
}

int ZenSpaceText(TCorrectScode& cs, const std::wstring& word, int line) {
  return ZenSpace(cs, word, line, lexmsg::kZenSpaceText) == kNone ? 0 : 1;
}

}  // namespace

int AnalystZenKMoziA(TCorrectScode& cs, const char* word, int line) {
  return word == nullptr ? kZenMoziNoText : ZenMozi(cs, std::string(word), line, lexmsg::kZenMoziNarrow);
}

int AnalystZenKakuMoziStrA(TCorrectScode& cs, const std::string& word, int line) {
  return ZenMozi(cs, word, line, lexmsg::kZenMoziNarrow);
}

int AnalystZenKakuMoziStrW(TCorrectScode& cs, const std::wstring& word, int line) {
  return ZenMozi(cs, word, line, lexmsg::kZenMoziWideStr);
}

int AnalystZenKMoziW(TCorrectScode& cs, const wchar_t* word, int line) {
  return word == nullptr ? kZenMoziNoText : ZenMozi(cs, std::wstring(word), line, lexmsg::kZenMoziWideText);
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
