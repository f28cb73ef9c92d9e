// The message model under the name that the constant and encoder reports include.
#pragma once
#include "lexcheck/messages.h"
