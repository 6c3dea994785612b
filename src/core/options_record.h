// The options record now lives with its lowest users in services.
// FIXME: the windows still include it from here; switch them and drop this file.
#pragma once

#include "services/options_record.h"
