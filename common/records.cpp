/*
 * Gives TWordItem its locale-setting constructor, and gives both program records a getter that
 * reports a negative start address but returns it anyway.
 */
#include "common/records.h"

#include "common/text_utils.h"
#include "platform/console.h"

TWordItem::TWordItem() { SetUserLocale(); }

namespace {
int32_t CheckedStart(int32_t start) {
  if (start < 0) console::out << "Prg. Error: " << start << "=AbAdrAtStart < 0" << console::endl;
  return start;
}
}  // namespace

int32_t PrgDataA::GetAbAdrAtStart() const { return CheckedStart(AbAdrAtStart); }
int32_t PrgDataW::GetAbAdrAtStart() const { return CheckedStart(AbAdrAtStart); }
