// Line records filled by hand, as the field split and the editing stages before the operand
// stages leave them, and the program records around them.
#pragma once
#include <string>

#include "common/basic_data.h"
#include "common/globals.h"
#include "stage_fixture.h"

namespace hand {

// A line with its label, instruction word and operand-and-comment text; the text after the label
// is the word and the operand text, as the field split makes it.
inline SrcDataW& AddLine(const std::wstring& op, const std::wstring& oprndCom = L"", const std::wstring& label = L"") {
  pBasicData->vecSrcW.emplace_back();
  SrcDataW& line = pBasicData->vecSrcW.back();
  line.LabelStr = label;
  line.OpStr = op;
  line.OprndComStr = oprndCom;
  line.AfterLabelStr = oprndCom.empty() ? op : op + L" " + oprndCom;
  line.WorkStr = oprndCom;
  line.SrcStr = label + L" " + line.AfterLabelStr;
  return line;
}

// A program from line `start` (START) to line `end` (END).
inline void AddProgram(int start, int end) {
  pBasicData->vecPrgW.emplace_back();
  pBasicData->vecPrgW.back().StartLine = start;
  pBasicData->vecPrgW.back().EndLine = end;
}

// START, the given lines, END, as one more program.
inline int AddStartProgram(std::initializer_list<std::pair<std::wstring, std::wstring>> lines) {
  const int start = static_cast<int>(pBasicData->vecSrcW.size());
  AddLine(L"START", L"", L"PRG");
  for (const auto& l : lines) AddLine(l.first, l.second);
  AddLine(L"END");
  AddProgram(start, static_cast<int>(pBasicData->vecSrcW.size()) - 1);
  return start;
}

class Fixture : public stage_test::StageFixture {};

}  // namespace hand
