// Operand splitting of the char tables: the driver walks the table rows of one program itself,
// then cuts each row with the shared cutter.
#include "common/basic_data.h"
#include "common/correct_scode.h"
#include "source/edit_common.h"
#include "source/oprnd_split.h"

namespace {

void SplitRowN(TCorrectScode& cs, int row) {
  static const size_t kRoom[5] = {kLineTextN, kLineTextN, kLineTextN, kLineTextN, kLineTextN};
  auto& fields = cs.OprndChH[row];
  char* const texts[5] = {fields[0], fields[1], fields[2], fields[3], fields[4]};
  if (!oprnd_cut::FieldsHoldText(cs, static_cast<size_t>(row), texts, kRoom)) return;
  const oprnd_cut::LineCut cut = oprnd_cut::CutLine(cs, static_cast<unsigned>(row), texts, oprnd_cut::Cutter::N);
  if (cut.k <= 3) {
    for (int j = cut.k; j <= 4; ++j) texts[j][0] = '\0';
  }
}

}  // namespace

int SplitOprndFieldChH(TCorrectScode& cs, int k) {
  const edit::RowRange rows = edit::PrgRowsN(cs, k);
  for (int i = rows.start; i < rows.data; ++i) SplitRowN(cs, i);  // the DC/DS block is skipped
  if (rows.endRow >= 0) SplitRowN(cs, rows.endRow);
  return 0;
}
