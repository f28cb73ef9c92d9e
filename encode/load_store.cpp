/*
 * Encodes LD, ST and LAD lines for the five line models through enc::Encode, and shows the refusal
 * of a mnemonic that has no r1,r2 form. Only the wide-pointer (ModelWP) members look at the line
 * first: they check which buffers exist, and LD also whether its operands are empty. When such a
 * check fails they return their own code and do not encode. Every other member returns Encode's
 * result unchanged.
 */
#include "encode/load_store.h"

#include <string>

#include "common/correct_scode.h"
#include "common/text_model.h"
#include "encode/enc_line.h"
#include "encode/encoder_messages.h"
#include "encode/encoder_shape.h"

using enc::Insn;
using oprnd::ModelN;

namespace {

// Emits the refusal row shared by every instruction and model, with line i's slots and the
// mnemonic m; nothing is counted here and the result is always 0.
template <class CharT>
int SyntaxError(TCorrectScode& cs, int i, const std::basic_string<CharT>& m) {
  const auto* row = enc::Pick(enc::kEncMsgs, enc::EncMsg::Refusal, Insn::kAny, enc::kAllModels);
  lexmsg::Emit(cs, row->msg, enc::SlotsOf<CharT>(cs, i, {}, m));
  return 0;
}

// LD of the wide pointer pipeline checks its two operands itself first: a missing buffer ends
// the line silently, an empty operand with LD's own error.
int LdPresenceWP(TCorrectScode& cs, int i) {
  const enc::EncLine<ModelWP> line(cs, i);
  const int missing[2] = {-1, -2};
  const enc::EncMsg msg[2] = {enc::EncMsg::Oprnd1Missing, enc::EncMsg::Oprnd2Missing};
  // Field 0 is the operand-and-comment buffer; without it the result is -1, the same as a missing
  // operand 1, and nothing is shown.
  if (!line.Field(0).Exists()) return -1;
  for (int k = 1; k <= 2; ++k) {
    const auto field = line.Field(k);
    if (!field.Exists()) return missing[k - 1];
    // An empty operand shows LD's message for it and counts one error. So a good operand 1 and an
    // empty operand 2 give -2, and Encode never runs.
    if (field.Empty()) {
      const auto* row = enc::Pick(enc::kEncMsgs, msg[k - 1], Insn::LD, enc::kBitWP);
      lexmsg::Emit(cs, row->msg, enc::SlotsOf<wchar_t>(cs, i, {}, L"LD"));
      cs.Count(Severity::Error);
      return missing[k - 1];
    }
  }
  return 0;
}

}  // namespace

int ld2(TCorrectScode& cs, int i) { return enc::Encode<ModelN>(cs, i, Insn::LD); }
int ld2APCS(TCorrectScode& cs, int i) { return enc::Encode<ModelAP>(cs, i, Insn::LD); }
int ld2NACS(TCorrectScode& cs, int i) { return enc::Encode<ModelNA>(cs, i, Insn::LD); }
int ld2NWCS(TCorrectScode& cs, int i) { return enc::Encode<ModelNW>(cs, i, Insn::LD); }
int ld2NWPCS(TCorrectScode& cs, int i) {
  if (!enc::EncLine<ModelWP>(cs, i).Exists()) return 0;
  const int r = LdPresenceWP(cs, i);
  return r != 0 ? r : enc::Encode<ModelWP>(cs, i, Insn::LD);
}

int st2N(TCorrectScode& cs, int i) { return enc::Encode<ModelN>(cs, i, Insn::ST); }
int st2APCS(TCorrectScode& cs, int i) { return enc::Encode<ModelAP>(cs, i, Insn::ST); }
int st2NACS(TCorrectScode& cs, int i) { return enc::Encode<ModelNA>(cs, i, Insn::ST); }
int st2NWCS(TCorrectScode& cs, int i) { return enc::Encode<ModelNW>(cs, i, Insn::ST); }
int st2NWPCS(TCorrectScode& cs, int i) {
  const enc::EncLine<ModelWP> line(cs, i);
  if (line.Exists()) {
    // The first missing buffer decides the result, with no report: field 0 gives 1, field 1 gives
    // 2, field 2 gives 3. An absent line goes straight to Encode.
    for (int f = 0; f <= 2; ++f) {
      if (!line.Field(f).Exists()) return f + 1;
    }
  }
  return enc::Encode<ModelWP>(cs, i, Insn::ST);
}

int lad2N(TCorrectScode& cs, int i) { return enc::Encode<ModelN>(cs, i, Insn::LAD); }
int lad2APCS(TCorrectScode& cs, int i) { return enc::Encode<ModelAP>(cs, i, Insn::LAD); }
int lad2NACS(TCorrectScode& cs, int i) { return enc::Encode<ModelNA>(cs, i, Insn::LAD); }
int lad2NWCS(TCorrectScode& cs, int i) { return enc::Encode<ModelNW>(cs, i, Insn::LAD); }
// Only a missing operand-and-comment buffer ends the line silently; an empty text gets the
// first-operand check's error as in every pipeline.
int lad2NWPCS(TCorrectScode& cs, int i) {
  const enc::EncLine<ModelWP> line(cs, i);
  if (line.Exists() && !line.Field(0).Exists()) return 0;
  return enc::Encode<ModelWP>(cs, i, Insn::LAD);
}

int DspSyntaxErrorMsgAP(TCorrectScode& cs, int i, const std::string& m) { return SyntaxError(cs, i, m); }
int DspSyntaxErrorMsgWP(TCorrectScode& cs, int i, const std::wstring& m) { return SyntaxError(cs, i, m); }
