// The heading of the line that follows a file the program could not write, before the system's
// reason: the runtime's error report ("Msg:: ") or its Japanese form. One row for the dumps and
// the settings file.
#pragma once
#include "common/text_model.h"

inline const TextRow<1> kSystemReason = {{DUAL("理由: ")}, {DUAL("Msg:: ")}};
