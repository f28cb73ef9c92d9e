// The 36 instruction words of CASL II and the kind of each. The instruction-word lookup and the
// blank normalisation both sort a line by the kind of its word.
#pragma once
#include <string>

enum class OpKind {
  GrAdr,        // LD ST LAD ADDA ADDL SUBA SUBL AND OR XOR SLA SRA SLL SRL CPA CPL
  Jump,         // JPL JMI JNZ JZE JOV JUMP
  CallPushSvc,  // CALL PUSH SVC
  Dc,           // DC
  PopDs,        // POP DS
  NoOprnd,      // RPUSH RPOP RET NOP END
  InOut,        // IN OUT
  Start,        // START
  Unknown       // any other text
};

// Exact, case-sensitive comparison with the whole word.
template <class CharT>
OpKind OpKindOf(const std::basic_string<CharT>& word);
