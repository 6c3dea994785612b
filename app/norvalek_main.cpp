// norvalek: the desktop program.
#include <cstdio>

int main() {
  std::puts(
      "Norvalek is built; its windows are not there yet. The engine's tests run with: ctest "
      "--test-dir build");
  return 0;
}
