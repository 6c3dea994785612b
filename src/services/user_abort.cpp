#include "services/user_abort.h"

namespace nvk {

bool UserAbort = false;

}  // namespace nvk
