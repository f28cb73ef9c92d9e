// Line records filled by hand, as the field split and the editing stages before the operand
// stages leave them, and the program records around them; for the wide and the narrow records.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "common/basic_data.h"
#include "common/globals.h"
#include "common/text_model.h"
#include "common/text_utils.h"
#include "stage_fixture.h"

namespace hand {

// Text of a model from wide test text (CP932 for the narrow records), and back.
template <class Model>
typename Model::Text To(const std::wstring& w) {
  if constexpr (Model::kWide) return w;
  else return WStrToStr(w);
}
template <class Model>
std::wstring Wide(const typename Model::Text& t) {
  if constexpr (Model::kWide) return t;
  else return StrToWstr(t);
}

// A line with its label, instruction word and operand-and-comment text; the text after the label
// is the word and the operand text, as the field split makes it.
template <class Model>
typename Model::Line& AddLineOf(const typename Model::Text& op, const typename Model::Text& oprndCom = {},
                                const typename Model::Text& label = {}) {
  using Text = typename Model::Text;
  auto& lines = Model::Lines();
  lines.emplace_back();
  auto& line = lines.back();
  line.LabelStr = label;
  line.OpStr = op;
  line.OprndComStr = oprndCom;
  line.AfterLabelStr = oprndCom.empty() ? op : op + Text(1, ' ') + oprndCom;
  line.WorkStr = oprndCom;
  line.SrcStr = label + Text(1, ' ') + line.AfterLabelStr;
  return line;
}

// A program from line `start` (START) to line `end` (END).
template <class Model>
void AddProgramOf(int start, int end) {
  auto& prgs = Model::Prgs();
  prgs.emplace_back();
  prgs.back().StartLine = start;
  prgs.back().EndLine = end;
}

// START, the given lines (word and operand text, as wide test text), END, as one more program.
template <class Model>
int AddStartProgramOf(const std::vector<std::pair<std::wstring, std::wstring>>& lines) {
  const int start = static_cast<int>(Model::Lines().size());
  AddLineOf<Model>(To<Model>(L"START"), {}, To<Model>(L"PRG"));
  for (const auto& l : lines) AddLineOf<Model>(To<Model>(l.first), To<Model>(l.second));
  AddLineOf<Model>(To<Model>(L"END"));
  AddProgramOf<Model>(start, static_cast<int>(Model::Lines().size()) - 1);
  return start;
}

// The wide forms most tests use.
inline SrcDataW& AddLine(const std::wstring& op, const std::wstring& oprndCom = L"", const std::wstring& label = L"") {
  return AddLineOf<ModelWP>(op, oprndCom, label);
}
inline void AddProgram(int start, int end) { AddProgramOf<ModelWP>(start, end); }
inline int AddStartProgram(std::initializer_list<std::pair<std::wstring, std::wstring>> lines) {
  return AddStartProgramOf<ModelWP>(lines);
}

// Calls fn(Model{}) for each record model.
template <class Fn>
void ForEachModel(Fn fn) {
  fn(ModelWP{});
  fn(ModelNW{});
  fn(ModelAP{});
  fn(ModelNA{});
}
template <class Model>
const char* NameOf() {
  if constexpr (std::is_same_v<Model, ModelWP>) return "WP";
  else if constexpr (std::is_same_v<Model, ModelNW>) return "NW";
  else if constexpr (std::is_same_v<Model, ModelAP>) return "AP";
  else return "NA";
}

class Fixture : public stage_test::StageFixture {};

}  // namespace hand
