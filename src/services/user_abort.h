// The user's request to stop a long operation, set by a progress window's Cancel.
#pragma once

namespace nvk {

extern bool UserAbort;

}  // namespace nvk
