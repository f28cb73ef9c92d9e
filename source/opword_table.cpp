/*
 * Maps an instruction word to its group by a linear scan of a fixed table of 36 words, and gives
 * Unknown for any other word. It is instantiated for narrow and wide strings.
 */
#include "source/opword_table.h"

#include "source/edit_common.h"

namespace {

struct OpWordRow {
  const char* word;
  OpKind kind;
};

// In the order of the lookup.
constexpr OpWordRow kOpWords[] = {
    {"LD", OpKind::GrAdr},      {"ST", OpKind::GrAdr},      {"LAD", OpKind::GrAdr},
    {"ADDA", OpKind::GrAdr},    {"ADDL", OpKind::GrAdr},    {"SUBA", OpKind::GrAdr},
    {"SUBL", OpKind::GrAdr},    {"AND", OpKind::GrAdr},     {"OR", OpKind::GrAdr},
    {"XOR", OpKind::GrAdr},     {"SLA", OpKind::GrAdr},     {"SRA", OpKind::GrAdr},
    {"SLL", OpKind::GrAdr},     {"SRL", OpKind::GrAdr},     {"CPA", OpKind::GrAdr},
    {"CPL", OpKind::GrAdr},     {"JPL", OpKind::Jump},      {"JMI", OpKind::Jump},
    {"JNZ", OpKind::Jump},      {"JZE", OpKind::Jump},      {"JOV", OpKind::Jump},
    {"JUMP", OpKind::Jump},     {"CALL", OpKind::CallPushSvc}, {"PUSH", OpKind::CallPushSvc},
    {"SVC", OpKind::CallPushSvc}, {"DC", OpKind::Dc},       {"POP", OpKind::PopDs},
    {"DS", OpKind::PopDs},      {"RPUSH", OpKind::NoOprnd}, {"RPOP", OpKind::NoOprnd},
    {"RET", OpKind::NoOprnd},   {"NOP", OpKind::NoOprnd},   {"END", OpKind::NoOprnd},
    {"IN", OpKind::InOut},      {"OUT", OpKind::InOut},     {"START", OpKind::Start},
};

}  // namespace

template <class CharT>
OpKind OpKindOf(const std::basic_string<CharT>& word) {
  // Rows are tested with edit::IsWord in table order, and the first match decides the group.
  for (const OpWordRow& row : kOpWords) {
    if (edit::IsWord(word, row.word)) return row.kind;
  }
  return OpKind::Unknown;
}

// Explicit instantiations for std::string and std::wstring, so the template body can stay in this
// file.
template OpKind OpKindOf<char>(const std::string&);
template OpKind OpKindOf<wchar_t>(const std::wstring&);
