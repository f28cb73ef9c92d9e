// The explanations of the character, full-width and register-name checks as data: a message is
// a list of text lines per language, each line a list of pieces. A piece is a text in both
// character types or a slot that the report fills in (the line head, the line number, a
// position, the word as given or quoted). One body prints every message and gives the lines that
// a collected record holds.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "common/common_text.h"
#include "common/globals.h"
#include "common/msg_list.h"
#include "common/text_model.h"
#include "common/text_utils.h"

namespace lex {

enum class Slot : uint8_t {
  Text,    // the piece's own text
  Head,    // head of the report's line in the object's words ("エラー： 5 行目： ", "Error : line 5: ")
  Num,     // the line number (index + 1)
  Pos,     // the position given to the report
  Quoted,  // the word, quoted
  Word,    // the word as it stands
};

struct Piece {
  DualText text{nullptr, nullptr};
  Slot slot = Slot::Text;
};
inline constexpr Piece kHead{{nullptr, nullptr}, Slot::Head};
inline constexpr Piece kNum{{nullptr, nullptr}, Slot::Num};
inline constexpr Piece kPos{{nullptr, nullptr}, Slot::Pos};
inline constexpr Piece kQuoted{{nullptr, nullptr}, Slot::Quoted};
inline constexpr Piece kWord{{nullptr, nullptr}, Slot::Word};

inline constexpr int kMaxPieces = 10;
inline constexpr int kMaxLines = 6;

// One text line. `more`: the console line goes on with the next text line. `filed`: a collected
// record holds the line (a head printed before the record's text does not belong to it).
struct MsgLine {
  Piece pieces[kMaxPieces];
  bool more = false;
  bool filed = true;
};

struct MsgLines {
  MsgLine lines[kMaxLines];
  int count;
};

struct Msg {
  MsgLines jpn;
  MsgLines enu;
};

// What fills the slots of one report.
template <class CharT>
struct Fill {
  Severity severity;
  int32_t line;                   // 0-based line index
  int32_t pos;                    // shown as given
  std::basic_string<CharT> word;  // the word the report is about
};

template <class CharT>
std::basic_string<CharT> ComposeLine(const TCommonText& obj, const MsgLine& line, const Fill<CharT>& fill) {
  std::basic_string<CharT> text;
  for (const Piece& p : line.pieces) {
    switch (p.slot) {
      case Slot::Text:
        if (p.text.narrow == nullptr) return text;
        text += p.text.Get<CharT>();
        break;
      case Slot::Head: text += ReportHead<CharT>(obj, fill.severity, fill.line); break;
      case Slot::Num: text += IntToText<CharT>(fill.line + 1); break;
      case Slot::Pos: text += IntToText<CharT>(fill.pos); break;
      case Slot::Quoted: text += QuoteStr(fill.word); break;
      case Slot::Word: text += fill.word; break;
    }
  }
  return text;
}

// Prints the message in the object's language on the console of the character type, and gives
// the text lines that a collected record holds.
template <class CharT>
std::vector<std::basic_string<CharT>> Explain(const TCommonText& obj, const Msg& msg, const Fill<CharT>& fill) {
  const MsgLines& m = obj.IsJapanese() ? msg.jpn : msg.enu;
  auto& out = ConsoleOf<CharT>();
  std::vector<std::basic_string<CharT>> filed;
  for (int k = 0; k < m.count; ++k) {
    std::basic_string<CharT> text = ComposeLine(obj, m.lines[k], fill);
    out << text;
    if (!m.lines[k].more) out << console::endl;
    if (m.lines[k].filed) filed.push_back(std::move(text));
  }
  return filed;
}

// Files a wide report as these checks do: its kind, the line, the error severity word whatever
// the kind, the token, the text lines and a position (kept in ExtraNum[0]).
inline void FileReport(int32_t kind, const TCommonText& obj, int32_t line, const std::wstring& token,
                       const std::vector<std::wstring>& lines, int32_t position) {
  const int32_t lang = obj.IsJapanese() ? 0 : 1;
  CollectMsgW(kind, line, lang, token, lines);
  TMsgRecW& rec = pMsgList->MsgListW.back();
  rec.SevWord = pMsgList->SevWordOf(kKindError, lang);
  rec.ExtraNum[0] = position;
}

}  // namespace lex
