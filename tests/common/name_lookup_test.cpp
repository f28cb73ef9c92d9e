/*
 * Checks lookup::PrgNamed and lookup::LabelledLine. Each returns the first program or line in file
 * order whose name matches, or -1. The answers must be the same whether or not a
 * lookup::NamesFixed scope is open, since such a scope allows an index for the kinds it names. The
 * second test checks that an index lives only as long as the outermost scope, follows a store that
 * grows, and is not used for labels unless kLabels is named.
 */
#include "common/name_lookup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using lookup::LabelForm;

// Builds programs that differ only in PrgName.
std::vector<PrgDataW> ProgramsNamed(const std::vector<std::wstring>& names) {
  std::vector<PrgDataW> prgs(names.size());
  for (size_t k = 0; k < names.size(); ++k) prgs[k].PrgName = names[k];
  return prgs;
}

// Builds lines that differ only in LabelStr.
std::vector<SrcDataW> LinesLabelled(const std::vector<std::wstring>& labels) {
  std::vector<SrcDataW> lines(labels.size());
  for (size_t i = 0; i < labels.size(); ++i) lines[i].LabelStr = labels[i];
  return lines;
}

// Each answer is the first match in file order, with and without the index of a scope.
TEST(NameLookup, FirstMatchInFileOrderWithOrWithoutAnIndex) {
  // PrgNamed skips the program at index self. "A" from self 0 finds 2, and from self 2 finds 0.
  // "B" exists only at its own index, so it gives -1. An empty name matches program 4, whose name
  // is empty.
  const std::vector<PrgDataW> prgs = ProgramsNamed({L"A", L"B", L"A", L"C", L""});
  struct PrgCase {
    const wchar_t* name;
    int self;
    int found;
  };
  const PrgCase prgCases[] = {
      {L"A", -1, 0}, {L"A", 0, 2}, {L"A", 2, 0}, {L"B", 1, -1}, {L"C", 0, 3}, {L"X", -1, -1}, {L"", -1, 4},
  };
  const std::vector<SrcDataW> lines = LinesLabelled({L"", L"L1", L" L2\t", L"L1", L"L2", L""});
  struct LabelCase {
    const wchar_t* label;
    size_t first;
    size_t end;
    LabelForm form;
    int64_t found;
  };
  const LabelCase labelCases[] = {
      {L"L1", 0, 6, LabelForm::AsStored, 1}, {L"L1", 2, 6, LabelForm::AsStored, 3},
      {L"L1", 2, 3, LabelForm::AsStored, -1}, {L"L2", 0, 6, LabelForm::AsStored, 4},
      {L"L2", 0, 6, LabelForm::Trimmed, 2},  {L"L2", 3, 99, LabelForm::Trimmed, 4},
      {L"", 0, 6, LabelForm::AsStored, -1},  {L"", 0, 6, LabelForm::Trimmed, -1},
  };
  // The same cases run once by plain scanning and once with an index scope open. Both passes must
  // agree.
  for (bool indexed : {false, true}) {
    SCOPED_TRACE(indexed ? "indexed" : "scanned");
    std::unique_ptr<lookup::NamesFixed> fixed;
    if (indexed) fixed = std::make_unique<lookup::NamesFixed>(lookup::kPrgNames | lookup::kLabels);
    for (const PrgCase& c : prgCases) {
      EXPECT_EQ(lookup::PrgNamed(prgs, c.name, c.self), c.found) << c.name << " " << c.self;
    }
    for (const LabelCase& c : labelCases) {
      EXPECT_EQ(lookup::LabelledLine(lines, c.first, c.end, c.label, c.form), c.found) << c.label << " " << c.first;
    }
  }
  std::vector<PrgDataA> narrow(2);
  narrow[1].PrgName = "SUB";
  // The narrow program records use the same lookup under an index scope.
  const lookup::NamesFixed fixed(lookup::kPrgNames);
  EXPECT_EQ(lookup::PrgNamed(narrow, "SUB", 0), 1);
}

// An index lives as long as the outermost scope that fixes what it holds, and follows a store
// that grows.
TEST(NameLookup, AnIndexEndsWithItsScope) {
  std::vector<PrgDataW> prgs = ProgramsNamed({L"MAIN", L"SUB"});
  {
    const lookup::NamesFixed loop(lookup::kPrgNames);
    {
      const lookup::NamesFixed pass(lookup::kPrgNames | lookup::kLabels);
      EXPECT_EQ(lookup::PrgNamed(prgs, L"SUB", 0), 1);
    }
    // A program appended while the outer scope is still open is found at its new index, 2.
    prgs.emplace_back().PrgName = L"OTHER";
    EXPECT_EQ(lookup::PrgNamed(prgs, L"OTHER", 0), 2);
  }
  // Once every scope has closed, a rename is seen at once.
  prgs[1].PrgName = L"RENAMED";
  EXPECT_EQ(lookup::PrgNamed(prgs, L"SUB", 0), -1);
  EXPECT_EQ(lookup::PrgNamed(prgs, L"RENAMED", 0), 1);

  std::vector<SrcDataW> lines = LinesLabelled({L"A", L"B"});
  {
    const lookup::NamesFixed loop(lookup::kPrgNames);  // labels may change: no index
    EXPECT_EQ(lookup::LabelledLine(lines, 0, 2, L"B", LabelForm::AsStored), 1);
    // Without kLabels the label edit is seen by the very next lookup.
    lines[0].LabelStr = L"B";
    EXPECT_EQ(lookup::LabelledLine(lines, 0, 2, L"B", LabelForm::AsStored), 0);
  }
}

}  // namespace
