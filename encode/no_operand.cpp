/*
 * Reports the no-operand error for the five line models through one template. It decides on the
 * text passed in but fills the message from the line's own operand-1 field.
 */
#include "encode/no_operand.h"

#include <string>

#include "common/correct_scode.h"
#include "encode/enc_line.h"
#include "encode/enc_messages.h"
#include "lexcheck/oprnd_fields.h"

namespace {

// The operand quoted, the explanation after it, and the example line.
const lexmsg::Message kNoOperandMsg = {
    Severity::Error, lexmsg::Counted::Yes, lexmsg::kNotFiled,
    {{DUAL(MSG_HEAD MSG_QOPRND "オペランドをとらない命令（NOP, RET, END）の右のコメントには"
                               "必ず一個の空白とセミコロン（；）が必要。 " MSG_LINE
           "例： RET ;コメント (仕様２．１の（４）)   ")},
     {DUAL(MSG_HEAD MSG_QOPRND "NOP, RET, and END do not take any operand. "
                               "One space and a comment mark(;) are expected "
                               "between the instruction code and a comment description. " MSG_LINE
           "Good Example: RET ;Comment " "(Spec. of CASL2 2.1 (4)) ")}}};

template <class Model>
int NoOperand(TCorrectScode& cs, int i, const typename Model::Char* text) {
  using Char = typename Model::Char;
  const enc::EncLine<Model> line(cs, i);
  // An absent line, a null text or an empty text gives 0 with no report, so callers may pass
  // operand 1 without testing it first.
  if (!line.Exists() || text == nullptr || text[0] == Char(0)) return 0;
  // A line without an operand-1 field has nothing to show, so it also gives 0 even when the text
  // is not empty.
  if (!line.Field(1).Exists()) return 0;
  // The row is marked Counted::Yes, so each report adds one error to cs.
  lexmsg::Emit(cs, kNoOperandMsg, enc::SlotsOf(cs, i, line.Oprnd(1)));
  return 1;
}

}  // namespace

int OpNoOperand(TCorrectScode& cs, int i, const char* text) { return NoOperand<oprnd::ModelN>(cs, i, text); }
int OpNoOperandAPCS(TCorrectScode& cs, int i, const char* text) {
  return NoOperand<ModelAP>(cs, i, text);
}
int OpNoOperandNACS(TCorrectScode& cs, int i, const char* text) {
  return NoOperand<ModelNA>(cs, i, text);
}
int OpNoOperandNW(TCorrectScode& cs, int i, const wchar_t* text) {
  return NoOperand<ModelNW>(cs, i, text);
}
int OpNoOperandNWP(TCorrectScode& cs, int i, const wchar_t* text) {
  return NoOperand<ModelWP>(cs, i, text);
}
