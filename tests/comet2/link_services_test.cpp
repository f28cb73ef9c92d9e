// The linking services the machine reads: the image end and the address-to-line table.
#include "link/adr_line_map.h"

#include "machine_fixture.h"

namespace {

SrcDataW Line(const wchar_t* op, uint32_t adr, int32_t words) {
  SrcDataW line;
  line.OpStr = op;
  line.AbsAdr = adr;
  line.word_kazu = words;
  return line;
}

TEST_F(MachineTest, ImageEndRoundTrips) {
  SetReservedEnd(1234);
  EXPECT_EQ(GetReservedEnd(), 1234);
  EXPECT_EQ(pBasicData->ReservedEnd, 1234u);
}

TEST_F(MachineTest, AdrLineMapGivesEachWordAndLiteralItsLine) {
  auto& lines = pBasicData->vecSrcW;
  lines.reserve(8);  // a copied line record starts without its literal
  lines.push_back(Line(L"START", 0, 1));
  lines.push_back(Line(L"LD", 1, 2));
  lines.back().vecLiteConst.emplace_back();
  lines.back().vecLiteConst.back().AbsAdr = 6;
  lines.push_back(Line(L"", 0, 0));  // a comment line is never placed
  lines.push_back(Line(L"LD", 3, 2));
  lines.back().vecLiteConst.emplace_back();
  for (uint32_t adr : {7u, 8u}) {
    TMoziWord item;
    item.Adr = adr;
    lines.back().vecLiteConst.back().vecMoziWord.push_back(item);
  }
  lines.push_back(Line(L"DS", 65030, 10));  // runs past the mapped area
  lines.push_back(Line(L"END", 0, 0));
  PrgDataW prg;
  prg.StartLine = 0;
  prg.EndLine = 5;
  pBasicData->vecPrgW.push_back(prg);

  SetAdrLineMap();
  const int32_t want[] = {0, 1, 1, 3, 3, -1, 1, 3, 3, -1};
  for (int32_t a = 0; a < 10; ++a) EXPECT_EQ(M().AdrLineMap[a], want[a]) << a;
  EXPECT_EQ(M().AdrLineMap[65035], 4);
  EXPECT_EQ(M().AdrLineMap[65036], -1);
  EXPECT_EQ(M().AdrLineMap[65039], -1);
}

}  // namespace
