/*
 * Checks the operands of the IN and OUT macro lines for five text models. Macro2 trims the commas
 * that separate the two operands, sets the word count and rejects any mnemonic other than IN or
 * OUT. Address3Ck then judges one operand as a label. Each public wrapper binds a model to a
 * member struct that chooses the message table, how the operand is shown and whether missing
 * buffers are tested first. Every row here is Counted::Yes, so Emit counts the reports itself.
 */
#include "encode/in_out_check.h"

#include <string>

#include "common/correct_scode.h"
#include "common/text_utils.h"
#include "encode/enc_line.h"
#include "encode/enc_messages.h"
#include "encode/line_access.h"
#include "lexcheck/char_class.h"
#include "source/edit_common.h"

namespace {

// Set for any existing line that passes the buffer guard, before any comma or mnemonic test.
inline constexpr int32_t kInOutWordKazu = 12;
inline constexpr size_t kMaxLabelLen = 8;

// ---- structure check ----

#define INOUT_ROW(sev, jpn, enu) {Severity::sev, lexmsg::Counted::Yes, lexmsg::kNotFiled, {{DUAL(jpn)}, {DUAL(enu)}}}

// One table per console ending: the char-array member leaves its lines open.
enum Macro2MsgId { kNoCommaAfter1st, kCommaAfter2nd, kNotMacro, kMacro2MsgCount };
// Builds three rows in Macro2MsgId order and appends end to every text. notMacroEnu varies only
// the English not-a-macro sentence.
#define MACRO2_ROWS(notMacroEnu, end)                                                                         \
  {INOUT_ROW(Error,                                                                                          \
             MSG_HEAD "マクロ命令の１番目のオペランドの右にコンマが必要です。　"                                  \
                      "IN と OUT のマクロ命令はオペランドを2つとる。" end,                                        \
             MSG_HEAD "A comma is expected at the right side of the first operand. "                             \
                      "Each of the IN and OUT macro instructions takes two operands. " end),                     \
   INOUT_ROW(Warning, MSG_WHEAD "二つ目のオペランドの右のコンマは不要です。空白が適切です。 " end,                \
             MSG_WHEAD "A comma at the right side of the second operand " "is of no use.  It should be deleted. " end), \
   INOUT_ROW(Error, MSG_HEAD "該当するマクロ命令がない。" end, MSG_HEAD MSG_TOKEN notMacroEnu end)}
const lexmsg::Message kMacro2Line[kMacro2MsgCount] = MACRO2_ROWS(" is not a macro instruction in casl2. ", );
const lexmsg::Message kMacro2Open[kMacro2MsgCount] = MACRO2_ROWS(" is not a macro instruction. ", MSG_OPEN);
#undef MACRO2_ROWS

struct Macro2Member {
  const lexmsg::Message* msgs;
  // Under guardBuffers, a missing buffer 0, 1 or 2 makes Macro2 return 1 without any report.
  bool guardBuffers;  // a line without its operand-and-comment buffer or buffer 1 or 2: 1, silently
};
// The char-array member uses the open table; the record members use the line-ending one.
const Macro2Member kMacro2N = {kMacro2Open, false};
const Macro2Member kMacro2Records = {kMacro2Line, false};
const Macro2Member kMacro2WP = {kMacro2Line, true};

// Console messages use OutChar, so WP's mnemonic is converted to wchar_t and the other models' to
// char.
template <class OutChar, class Model>
void ReportMacro2(TCorrectScode& cs, int i, Macro2MsgId id, const Macro2Member& m) {
  lexmsg::Slots<OutChar> slots(cs, i);
  slots.Set(MSG_TOKEN, encode::ToConsoleText<OutChar>(encode::OpWordOf<Model>(cs, i)));
  lexmsg::Emit(cs, m.msgs[id], slots);
}

// OutChar: the character type of the member's console.
template <class Model, class OutChar>
int Macro2(TCorrectScode& cs, int i, const Macro2Member& m) {
  using Char = typename Model::Char;
  enc::EncLine<Model> line(cs, i);
  // A line outside the store returns 1.
  if (!line.Exists()) return 1;
  if (m.guardBuffers && (!line.Field(0).Exists() || !line.Field(1).Exists() || !line.Field(2).Exists())) return 1;
  line.SetWordKazu(kInOutWordKazu);
  const typename Model::Text t = line.Oprnd(1);
  const size_t n = t.size();
  // Trims a trailing comma and the blank before it. For example, "BUF ," (n = 5) is cut at 3 and
  // "BUF," is cut at 3, both leaving "BUF". A missing comma is reported, but the check goes on.
  if (n >= 2 && t[n - 1] == Char(',') && IsBlankOrTab(t[n - 2])) {
    line.Field(1).CutAt(n - 2);
  } else if (n >= 1 && t[n - 1] == Char(',')) {
    line.Field(1).CutAt(n - 1);
  } else {
    ReportMacro2<OutChar, Model>(cs, i, kNoCommaAfter1st, m);
  }
  const typename Model::Text u = line.Oprnd(2);
  // A comma after operand 2 is cut and warned about. A trailing blank is cut instead, and operand
  // 3 is emptied as well.
  if (!u.empty() && u.back() == Char(',')) {
    line.Field(2).CutAt(u.size() - 1);
    ReportMacro2<OutChar, Model>(cs, i, kCommaAfter2nd, m);
  } else if (!u.empty() && IsBlankOrTab(u.back())) {
    line.Field(2).CutAt(u.size() - 1);
    line.Field(3).CutAt(0);
  }
  // The mnemonic is tested last, so commas are trimmed even on lines that are rejected here.
  if (edit::IsAnyWord(encode::OpWordOf<Model>(cs, i), {"IN", "OUT"})) return 0;
  ReportMacro2<OutChar, Model>(cs, i, kNotMacro, m);
  return 1;
}

// ---- label-form check ----

enum AdrCkMsgId { kNotAlnum, kTooLong, kRegister, kNotLabel, kNoOprnd, kAdrCkMsgCount };

#define ADRCK_NOT_LABEL_JPN "IN と OUT のオペランドはラベルで指定する。（仕様２・４）"
#define ADRCK_NOT_LABEL_ENU                                  \
  "An operand of IN must be a label in the program. (Spec. 2-4) " \
  "An operand of OUT must be a label in the program. (Spec. 2-4) "
// One console line per report.
#define ADRCK_LINE_ROWS(end)                                                                                  \
  {INOUT_ROW(Error, MSG_OPRND ": " MSG_HEAD "アドレス定数に英大文字と数字以外の文字がある。" end,               \
             MSG_OPRND ": " MSG_HEAD "There is non-capital and non-alphanumeric character "                      \
                                     "in the address constant. " end),                                          \
   INOUT_ROW(Error, MSG_HEAD "アドレス定数は８文字以内。" MSG_NR " 文字ある。" end,                               \
             MSG_HEAD "An address constant(or a label) must be written " "in eight letters or less. "            \
                      "There are " MSG_NR " characters in " MSG_SHOWN ". " end),                                 \
   INOUT_ROW(Error,                                                                                          \
             MSG_HEAD MSG_TOKEN " マクロ命令のオペランドに予約語( GR0 - GR7 )は使えない。"                          \
                                "ラベル で指定する。（仕様2-4）" end,                                            \
             MSG_HEAD MSG_TOKEN " ; " "Every reserved words (GR0-GR7) "                                           \
                                "cannot be used as an operand of the macro instruction. "                        \
                                "An operand of a macro must be a label in the program. " "(Spec. 2-4) " end),    \
   INOUT_ROW(Error, MSG_HEAD ADRCK_NOT_LABEL_JPN end, MSG_HEAD ADRCK_NOT_LABEL_ENU end),                                        \
   INOUT_ROW(Error, MSG_HEAD MSG_TOKEN " はオペランドを二つ必要とする。  " end, MSG_HEAD MSG_TOKEN " takes two operands. " end)}
// The same five rows in AdrCkMsgId order, built once ending the line and once left open.
const lexmsg::Message kAdrCkLine[kAdrCkMsgCount] = ADRCK_LINE_ROWS();
const lexmsg::Message kAdrCkOpen[kAdrCkMsgCount] = ADRCK_LINE_ROWS(MSG_OPEN);
#undef ADRCK_LINE_ROWS

// A heading line and text lines per report (wide records, heap buffers), filed without the head.
#define ADRCK_FILED(jpn, enu) \
  {Severity::Error, lexmsg::Counted::Yes, {kKindError, DUAL(MSG_QOPRND)}, {{DUAL(jpn)}, {DUAL(enu)}}}
// The WP table. Each report is filed under kKindError with the quoted operand as its heading, and
// its text spans several lines.
const lexmsg::Message kAdrCkLines[kAdrCkMsgCount] = {
    ADRCK_FILED(MSG_HEAD MSG_BODY MSG_QOPRND ": " "\n" "アドレス定数に英大文字と数字以外の文字がある。",
                MSG_HEAD MSG_BODY MSG_QOPRND ": " "\n"
                "There is non-capital and non-alphanumeric character in the address constant. "),
    ADRCK_FILED(MSG_HEAD MSG_BODY MSG_QOPRND "\n" "アドレス定数は８文字以内の制限がある。" "\n" MSG_NR " 文字ある。",
                MSG_HEAD "\n" MSG_BODY "An address constant(or a label) must be written in eight letters or less. "
                "\n" "There are " MSG_NR " characters in " MSG_QOPRND ". "),
    ADRCK_FILED(MSG_HEAD MSG_BODY MSG_TOKEN "\n" " マクロ命令のオペランドに予約語( GR0 - GR7 )は使えない。" "\n"
                "マクロ命令のオペランドはラベル で指定する。（CASL2の仕様 2-4）",
                MSG_HEAD MSG_BODY MSG_TOKEN "\n"
                "GR0-GR7 are reserved words.  They cannot be used as an operand of the macro instruction. " "\n"
                "Every operand of macro instructions must be a label in the program. (Spec. of CASL2  2-4) "),
    ADRCK_FILED(MSG_HEAD MSG_BODY ADRCK_NOT_LABEL_JPN, MSG_HEAD MSG_BODY ADRCK_NOT_LABEL_ENU),
    ADRCK_FILED(MSG_HEAD "\n" MSG_BODY MSG_TOKEN " はオペランドを二つ必要とする。  ",
                MSG_HEAD "\n" MSG_BODY MSG_TOKEN " takes two operands. "),
};
#undef ADRCK_FILED
#undef ADRCK_NOT_LABEL_JPN
#undef ADRCK_NOT_LABEL_ENU
#undef INOUT_ROW

struct AdrCkMember {
  const lexmsg::Message* msgs;
  bool quoteShown;    // names the operand quoted in running text
  // Returns are checked in order: buffer 0 first (-2), then buffer k (-1).
  bool guardBuffers;  // -2 without an operand-and-comment buffer, -1 without operand buffer k
};
const AdrCkMember kAdrCkN = {kAdrCkOpen, false, false};
const AdrCkMember kAdrCkNarrow = {kAdrCkLine, false, false};
const AdrCkMember kAdrCkNW = {kAdrCkLine, true, false};
const AdrCkMember kAdrCkWP = {kAdrCkLines, true, true};

// A constant starts at t[p]: '#', a digit, or a sign followed by a digit.
template <class CharT>
bool ConstantAt(const std::basic_string<CharT>& t, size_t p) {
  if (p >= t.size()) return false;
  if (t[p] == CharT('#') || lex::IsDigit09(t[p])) return true;
  return (t[p] == CharT('+') || t[p] == CharT('-')) && p + 1 < t.size() && lex::IsDigit09(t[p + 1]);
}

template <class Model>
int Address3Ck(TCorrectScode& cs, int i, int k, const AdrCkMember& m) {
  using Char = typename Model::Char;
  using Text = typename Model::Text;
  const enc::EncLine<Model> line(cs, i);
  if (!line.Exists()) return 1;
  if (m.guardBuffers) {
    if (!line.Field(0).Exists()) return -2;
    if (!line.Field(k).Exists()) return -1;
  }
  const Text t = line.Oprnd(k);
  // MacroSlots fills the operand slots, quoting the operand when quoteShown is set. MSG_NR carries
  // the operand's length for the length report.
  lexmsg::Slots<Char> slots = encode::MacroSlots<Model>(cs, i, t, m.quoteShown);
  slots.Set(MSG_NR, IntToText<Char>(static_cast<int32_t>(t.size())));
  auto report = [&](AdrCkMsgId id) {
    lexmsg::Emit(cs, m.msgs[id], slots);
    return 1;
  };
  // The path for names that start with a capital letter. The non-alphanumeric report does not end
  // the check, so the length and register tests still run. For example, "BUF_1" is reported, is 5
  // ≤ 8 characters long and is not a register, so the result is 0.
  if (!t.empty() && lex::IsCapital(t[0])) {
    if (lex::FirstNonAlnum(t) != Text::npos) report(kNotAlnum);
    // For example, "ABCDEFGHI" has 9 characters, so it gets kTooLong with MSG_NR set to 9.
    if (t.size() > kMaxLabelLen) return report(kTooLong);
    if (IsMacroRegister(t)) return report(kRegister);
    return 0;
  }
  if (ConstantAt(t, 0)) return report(kNotLabel);
  // Literals such as "=5", "=#0010" or "='A'" are refused as non-labels.
  if (t.size() >= 2 && t[0] == Char('=') && (ConstantAt(t, 1) || t[1] == Char('\''))) return report(kNotLabel);
  // An empty operand is reported only while cs.ErrorKazu is 0; otherwise it returns 1 without a
  // report.
  if (t.empty()) return cs.ErrorKazu > 0 ? 1 : report(kNoOprnd);
  // Any other start, such as a lower-case letter, passes with 0.
  return 0;
}

}  // namespace

// Only WP's console takes wide characters, and only its member guards the buffers.
int macro2(TCorrectScode& cs, int i) { return Macro2<oprnd::ModelN, char>(cs, i, kMacro2N); }
int macro2APCS(TCorrectScode& cs, int i) { return Macro2<ModelAP, char>(cs, i, kMacro2Records); }
int macro2NACS(TCorrectScode& cs, int i) { return Macro2<ModelNA, char>(cs, i, kMacro2Records); }
int macro2NWCS(TCorrectScode& cs, int i) { return Macro2<ModelNW, char>(cs, i, kMacro2Records); }
int macro2NWPCS(TCorrectScode& cs, int i) { return Macro2<ModelWP, wchar_t>(cs, i, kMacro2WP); }

// k is the operand index given to Address3Ck. Only WP's member also returns -2 or -1 for missing
// buffers.
int address3_ckN(TCorrectScode& cs, int i, int k) { return Address3Ck<oprnd::ModelN>(cs, i, k, kAdrCkN); }
int address3_ckAP(TCorrectScode& cs, int i, int k) {
  return Address3Ck<ModelAP>(cs, i, k, kAdrCkNarrow);
}
int address3_ckNA(TCorrectScode& cs, int i, int k) {
  return Address3Ck<ModelNA>(cs, i, k, kAdrCkNarrow);
}
int address3_ckNW(TCorrectScode& cs, int i, int k) { return Address3Ck<ModelNW>(cs, i, k, kAdrCkNW); }
int address3_ckNWP(TCorrectScode& cs, int i, int k) {
  return Address3Ck<ModelWP>(cs, i, k, kAdrCkWP);
}
