#include "platform/ui_seam.h"

namespace nvk {

namespace {
UiSeam nullUi;
UiSeam* current = &nullUi;
}  // namespace

UiSeam& Ui() { return *current; }
void SetUi(UiSeam* ui) { current = ui ? ui : &nullUi; }

}  // namespace nvk
