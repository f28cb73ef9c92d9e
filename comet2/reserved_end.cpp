/*
 * Sets and reads the image end held in the TBasicData reached through pBasicData.
 */
#include "comet2/reserved_end.h"

#include "common/basic_data.h"
#include "common/globals.h"

void SetReservedEnd(uint32_t address) { pBasicData->ReservedEnd = address; }

int GetReservedEnd() { return static_cast<int>(pBasicData->ReservedEnd); }
