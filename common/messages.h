// The one body that emits the messages of every stage, and how a message is written down for
// it; every folder defines its messages as tables of rows (*_messages.h) and emits them here.
//
// A message is a row of data, defined once in its stage's table (*_messages.h) and emitted by
// name: its severity (the counter it raises and the word of a filed record), whether it raises
// it, how a wide member files it in the message list, and its text in both languages
// (TextRow, both character types). In a text the slot bytes below stand for what one
// report fills in (Slots), and three marks cut it up: MSG_LINE ends a console line and a line of
// the filed record; MSG_PART ends a line of the record only; MSG_BODY ends a head that is
// printed but not filed (after MSG_LINE: a whole head line). A console line also ends with the
// text. None of these bytes occurs inside a CP932 character. The byte values stay as they are:
// other folders fill texts of their own through Slots and use the slot bytes their texts leave
// free, 0x1b to 0x1f among them. MSG_OPEN at the end of a text leaves its last console line open
// for what is printed next.
#pragma once
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "common/common_text.h"
#include "common/correct_scode.h"
#include "common/globals.h"
#include "common/msg_list.h"
#include "common/text_model.h"
#include "common/text_utils.h"

#define MSG_TOKEN "\x01"     // what the report is about (a word, a mnemonic, a register)
#define MSG_NAME "\x02"      // the mnemonic's Japanese name or English gloss, by language
#define MSG_QOPRND "\x03"    // the operand examined, quoted
#define MSG_OPRND "\x04"     // the operand examined, as written
#define MSG_QNEXT "\x05"     // the operand after it, quoted
#define MSG_NEXT "\x06"      // the operand after it, as written
#define MSG_NR "\x07"        // the number of the operand examined
#define MSG_NR_NEXT "\x08"   // the number of the operand after it
#define MSG_HEAD "\x0e"      // the error head of the line ("エラー： 5 行目： ", "Error : line 5: ")
#define MSG_WHEAD "\x0f"     // the warning head of the line
#define MSG_ERRORW "\x10"    // the error word alone
#define MSG_LINEW "\x11"     // the line word alone
#define MSG_LINENR "\x12"    // the line number (index + 1)
#define MSG_QTOKEN "\x13"    // the token, quoted
#define MSG_POS "\x14"       // a position in the token
#define MSG_WARNINGW "\x15"  // the warning word alone
#define MSG_NHEAD "\x19"     // the note head of the line ("注意： 5 行目： ", "Note : line 5: ")
#define MSG_MHEAD "\x1a"     // the memo head of the line
#define MSG_PART "\x16"
#define MSG_BODY "\x17"
#define MSG_OPEN "\x18"
#define MSG_LINE "\n"

namespace lexmsg {

inline constexpr int kSlotEnd = 0x20;

// Whether the report raises its severity's counter, or explains one counted elsewhere.
enum class Counted : bool { No, Yes };

// The severity word of a filed record: that of the row's severity, that of the record's kind, or
// none. A filing may also give it as a bool: true for that of the kind.
enum class Word { OfRow, OfKind, None };
struct WordRule {
  constexpr WordRule(bool ofKind = false) : which(ofKind ? Word::OfKind : Word::OfRow) {}
  constexpr WordRule(Word w) : which(w) {}
  Word which;
};

// How a wide member files the report: the record's kind (0: not filed), its token (a text with
// slots), its severity word, and its lines where they are not the printed ones (a text with
// slots and marks, the same in both languages; DUAL("") files none).
struct Filing {
  int32_t kind;
  DualText token;
  WordRule word{};
  DualText lines{};
};
inline const Filing kNotFiled{0, DUAL("")};
inline const Filing kFiled{kKindError, DUAL("")};
inline const Filing kFiledQuoted{kKindError, DUAL(MSG_QTOKEN)};

struct Message {
  Severity severity;
  Counted counted;
  Filing filing;
  TextRow<1> text;
};

// The values of the slots of one report about line index i. The heads and words are those of the
// object's language; a member that shows other words sets them.
template <class CharT>
struct Slots {
  using Text = std::basic_string<CharT>;

  Slots(const TCommonText& obj, int i) : line(i) {
    Set(MSG_HEAD, ReportHead<CharT>(obj, Severity::Error, i));
    Set(MSG_WHEAD, ReportHead<CharT>(obj, Severity::Warning, i));
    Set(MSG_NHEAD, ReportHead<CharT>(obj, Severity::Note, i));
    Set(MSG_MHEAD, ReportHead<CharT>(obj, Severity::Memo, i));
    Set(MSG_ERRORW, SeverityWord<CharT>(obj, Severity::Error));
    Set(MSG_WARNINGW, SeverityWord<CharT>(obj, Severity::Warning));
    Set(MSG_LINEW, WordText<CharT>(obj, ReportWord::Line));
    Set(MSG_LINENR, IntToText<CharT>(i + 1));
  }
  Slots& Set(const char* slot, Text text) {
    value[static_cast<unsigned char>(slot[0])] = std::move(text);
    return *this;
  }
  static bool IsSlot(CharT c) {
    return c > CharT(0) && c < CharT(kSlotEnd) && !(c >= CharT('\t') && c <= CharT('\r')) &&
           !(c >= CharT(MSG_PART[0]) && c <= CharT(MSG_OPEN[0]));
  }

  int32_t line;
  int32_t line2 = 0;     // LineIndex2 of a filed record
  int32_t filedPos = 0;  // ExtraNum[0] of a filed record
  Text value[kSlotEnd];
};

// A text with its slots filled in, cut at its marks: each piece with the mark that ends it (0 at
// the end of the text).
template <class CharT>
struct Piece {
  std::basic_string<CharT> text;
  CharT end = CharT(0);
};

template <class CharT>
std::vector<Piece<CharT>> FillPieces(const CharT* text, const Slots<CharT>& slots) {
  std::vector<Piece<CharT>> pieces(1);
  for (const CharT* p = text; *p != CharT(0); ++p) {
    if (Slots<CharT>::IsSlot(*p)) {
      pieces.back().text += slots.value[static_cast<size_t>(*p)];
    } else if (*p == CharT(MSG_LINE[0]) || *p == CharT(MSG_PART[0]) || *p == CharT(MSG_BODY[0])) {
      pieces.back().end = *p;
      pieces.emplace_back();
    } else {
      pieces.back().text += *p;
    }
  }
  return pieces;
}

// The console lines of a text with its slots filled in.
template <class CharT>
std::vector<std::basic_string<CharT>> FillSlots(const CharT* text, const Slots<CharT>& slots) {
  std::vector<std::basic_string<CharT>> lines(1);
  for (const Piece<CharT>& piece : FillPieces(text, slots)) {
    lines.back() += piece.text;
    if (piece.end == CharT(MSG_LINE[0])) lines.emplace_back();
  }
  return lines;
}

inline int32_t KindOf(Severity severity) {
  switch (severity) {
    case Severity::Error: return kKindError;
    case Severity::Warning: return kKindWarning;
    case Severity::Note: return kKindNote;
    case Severity::Memo: break;
  }
  return kKindMemo;
}

// The lines that a record files of a text cut into pieces: what a MSG_BODY ends is left out.
template <class CharT>
std::vector<std::basic_string<CharT>> RecordLines(std::vector<Piece<CharT>> pieces) {
  std::vector<std::basic_string<CharT>> lines;
  for (Piece<CharT>& piece : pieces) {
    if (piece.end == CharT(MSG_BODY[0])) lines.clear();
    else lines.push_back(std::move(piece.text));
  }
  return lines;
}

// Emits message m about line slots.line: prints it in the language of `speaker` on the console
// of the character type, files it when the member is wide and the row is filed, and raises the
// counter of its severity in `counter` when the row counts.
template <class CharT>
void Emit(const TCommonText& speaker, TCommonText& counter, const Message& m, const Slots<CharT>& slots) {
  auto& out = ConsoleOf<CharT>();
  std::basic_string<CharT> text = m.text.Piece<CharT>(speaker, 0);
  const bool open = !text.empty() && text.back() == CharT(MSG_OPEN[0]);
  if (open) text.pop_back();
  std::vector<Piece<CharT>> pieces = FillPieces(text.c_str(), slots);
  for (const Piece<CharT>& piece : pieces) {
    out << piece.text;
    if ((piece.end == CharT(0) && !open) || piece.end == CharT(MSG_LINE[0])) out << console::endl;
  }
  if (open) out << console::flush;
  if constexpr (std::is_same_v<CharT, wchar_t>) {
    const Filing& f = m.filing;
    if (f.kind != 0) {
      const int32_t lang = LangOf(speaker);
      if (f.lines.wide != nullptr) pieces = FillPieces(f.lines.wide, slots);
      CollectMsgW(f.kind, slots.line, lang, FillSlots(f.token.wide, slots).front(), RecordLines(std::move(pieces)));
      TMsgRecW& rec = pMsgList->MsgListW.back();
      // The record's severity word is the row's, whatever kind it is filed as, unless the row
      // says otherwise.
      if (f.word.which == Word::None) rec.SevWord.clear();
      else rec.SevWord = pMsgList->SevWordOf(f.word.which == Word::OfKind ? f.kind : KindOf(m.severity), lang);
      rec.LineIndex2 = slots.line2;
      rec.ExtraNum[0] = slots.filedPos;
    }
  }
  if (m.counted == Counted::Yes) counter.Count(m.severity);
}

// The same, spoken and counted by one object (the checker, or another state object).
template <class CharT>
void Emit(TCommonText& cs, const Message& m, const Slots<CharT>& slots) {
  Emit(cs, cs, m, slots);
}

}  // namespace lexmsg
